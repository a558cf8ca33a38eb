// Runs a batch of charts on a number of threads, each thread taking every
// n-th chart, and prints the sum of the Moon's longitudes (a check that both
// programs computed the same charts; it also keeps the work from being
// optimised away).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "batch_moments.h"

namespace orvano::bench {

// Arguments: CHARTS THREADS. chart(moment) returns the Moon's sidereal longitude.
inline int RunBatch(int argc, char** argv, const std::function<double(const BatchMoment&)>& chart) {
  const int count = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int threads = argc > 2 ? std::atoi(argv[2]) : 1;
  if (count <= 0 || threads <= 0 || threads > 64) {
    std::fprintf(stderr, "usage: %s CHARTS THREADS\n", argv[0]);
    return 2;
  }
  const std::vector<BatchMoment> moments = BatchMoments(count);
  std::vector<double> sums(static_cast<std::size_t>(threads), 0.0);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = t; i < count; i += threads) sums[static_cast<std::size_t>(t)] += chart(moments[static_cast<std::size_t>(i)]);
    });
  }
  for (std::thread& worker : workers) worker.join();
  double sum = 0.0;
  for (double part : sums) sum += part;
  std::printf("%d charts on %d threads, sum of Moon longitudes %.3f\n", count, threads, sum);
  return 0;
}

}  // namespace orvano::bench

// One precise calculation (ComputePrecise: the twelve bodies at a moment and
// an hour later, ayanamsa, obliquity, sidereal time) on varied requests:
// dates 1850-2100, every ayanamsa, both nodes, places on every continent;
// on one thread and on two at once (libnova's per-body locks shared). And a
// whole chart with the precise ephemeris, as the window and orvano-cli
// calculate it (Full: Ashtakavarga and dasa included).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ephemeris/precise_positions.h"
#include "horoscope/horos_vcl.h"
#include "varied_births.h"

namespace {

using orvano::ephemeris::ComputePrecise;
using orvano::ephemeris::NodeKind;
using orvano::ephemeris::PreciseAyanamsa;
using orvano::ephemeris::PreciseRequest;

std::vector<PreciseRequest> VariedRequests(int count) {
  std::vector<PreciseRequest> requests;
  for (int i = 0; i < count; ++i) {
    PreciseRequest request;
    request.JulianDayUT = 2396758.5 + std::fmod(i * 8929.37, 91311.0);  // 1850..2100
    request.LatitudeDegrees = -60.0 + (i * 17) % 120 + 0.25;
    request.LongitudeDegrees = -180.0 + (i * 29) % 360 + 0.5;
    request.Ayanamsa = static_cast<PreciseAyanamsa>(i % 7);
    request.Node = i % 2 == 0 ? NodeKind::Mean : NodeKind::True;
    requests.push_back(request);
  }
  return requests;
}

void PreciseChart(benchmark::State& state) {
  const std::vector<PreciseRequest> requests = VariedRequests(256);
  std::size_t next = static_cast<std::size_t>(state.thread_index()) * 128;
  for (auto _ : state) {
    auto positions = ComputePrecise(requests[next]);
    benchmark::DoNotOptimize(positions);
    next = (next + 1) % requests.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PreciseChart)->Unit(benchmark::kMicrosecond);
BENCHMARK(PreciseChart)->Unit(benchmark::kMicrosecond)->Threads(2)->UseRealTime();

void PreciseFullChart(benchmark::State& state) {
  const std::vector<orvano::horoscope::BirthData> births = orvano::bench::VariedBirths(256);
  std::size_t next = 0;
  for (auto _ : state) {
    orvano::horoscope::CalculationSettings settings;
    settings.Ephemeris = orvano::horoscope::EphemerisKind::Precise;
    settings.Ayanamsa = static_cast<PreciseAyanamsa>(next % 7);
    settings.Node = next % 2 == 0 ? NodeKind::Mean : NodeKind::True;
    orvano::horoscope::THorosVCL horoscope;
    horoscope.Calculate(births[next], true, settings);
    benchmark::DoNotOptimize(horoscope.Calculated);
    benchmark::ClobberMemory();
    next = (next + 1) % births.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PreciseFullChart)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

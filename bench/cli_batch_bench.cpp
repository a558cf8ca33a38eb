// The command line's share of a batch run: formatting one chart as JSON or
// text, reading one input line, and whole batches through the batch runner
// with two threads into a sink that discards everything.
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "cli/batch_input.h"
#include "cli/batch_runner.h"
#include "cli/chart_json.h"
#include "cli/chart_text.h"
#include "horoscope/horos_vcl.h"

namespace {

using orvano::horoscope::THorosVCL;

std::string BatchLine(int i) {
  return R"({"Day":)" + std::to_string(1 + (i * 7) % 28) + R"(,"Month":)" +
         std::to_string(1 + (i * 5) % 12) + R"(,"Year":)" + std::to_string(1900 + (i * 37) % 200) +
         R"(,"Hour":)" + std::to_string((i * 11) % 24) + R"(,"Minute":)" +
         std::to_string((i * 13) % 60) + R"(,"Latitude":)" + std::to_string((i * 17) % 120 - 60) +
         R"(.25,"Longitude":)" + std::to_string((i * 29) % 360 - 180) + R"(.5,"Zone":)" +
         std::to_string((i % 25) * 0.5 - 6.0) + R"(,"Ayanamsa":)" + std::to_string(i % 5) + "}";
}

const THorosVCL& SampleChart() {
  static const THorosVCL horoscope = [] {
    THorosVCL h;
    h.Calculate({15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, orvano::horoscope::taLahiri}, true);
    return h;
  }();
  return horoscope;
}

void ChartJson(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    out.clear();
    orvano::cli::AppendChartJson(SampleChart(), out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(out.size()));
}
BENCHMARK(ChartJson);

void ChartText(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    out.clear();
    orvano::cli::AppendChartText(SampleChart(), out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(ChartText);

void ReadBatchLine(benchmark::State& state) {
  const std::string line = BatchLine(3);
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(orvano::cli::ReadBatchLine(line, error));
}
BENCHMARK(ReadBatchLine);

class NullBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char* /*text*/, std::streamsize count) override { return count; }
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// Whole batches of range(0) charts; items per second is charts per second.
void BatchTwoThreads(benchmark::State& state) {
  std::string input;
  for (int i = 0; i < state.range(0); ++i) input += BatchLine(i) + "\n";
  NullBuffer sink;
  std::ostream out(&sink);
  orvano::cli::BatchOptions options;
  options.threads = 2;
  for (auto _ : state) {
    std::istringstream in(input);
    benchmark::DoNotOptimize(orvano::cli::RunBatch(in, out, options));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BatchTwoThreads)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

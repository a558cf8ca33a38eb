// The birth-time sensitivity map of one chart for two hours either side of
// its stated time, on varied births, and the running dasa at a date.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/running_dasa.h"
#include "analysis/sensitivity.h"
#include "horoscope/horos_vcl.h"
#include "varied_births.h"

namespace {

using orvano::bench::VariedBirths;
using orvano::horoscope::BirthData;

void SensitivityMapTwoHours(benchmark::State& state) {
  const std::vector<BirthData> births = VariedBirths(64);
  std::size_t next = 0;
  long long calculations = 0;
  for (auto _ : state) {
    const auto map = orvano::analysis::MapSensitivity(births[next], 2 * 3600);
    benchmark::DoNotOptimize(map);
    if (map) calculations += map->calculations;
    next = (next + 1) % births.size();
  }
  state.counters["calculations"] =
      benchmark::Counter(static_cast<double>(calculations) / static_cast<double>(state.iterations()));
}
BENCHMARK(SensitivityMapTwoHours)->Unit(benchmark::kMillisecond);

void RunningDasaAtADate(benchmark::State& state) {
  orvano::horoscope::THorosVCL natal;
  natal.Calculate(BirthData{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, orvano::horoscope::taLahiri}, false);
  int day = 0;
  for (auto _ : state) {
    const auto dasa = orvano::analysis::RunningDasaOn(natal, 1950 + day % 70, 1 + day % 12, 1 + day % 28);
    benchmark::DoNotOptimize(dasa);
    ++day;
  }
}
BENCHMARK(RunningDasaAtADate);

}  // namespace

BENCHMARK_MAIN();

// The birth-time sensitivity map of one chart for two hours either side of
// its stated time, on varied births (dates over two centuries, all five
// ayanamsas, latitudes -60..60), and the running dasa at a date.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/running_dasa.h"
#include "analysis/sensitivity.h"
#include "horoscope/horos_vcl.h"

namespace {

using orvano::horoscope::BirthData;
using orvano::horoscope::TAyanType;

std::vector<BirthData> VariedBirths(int count) {
  std::vector<BirthData> births;
  for (int i = 0; i < count; ++i) {
    BirthData b;
    b.Day = 1 + (i * 7) % 28;
    b.Month = 1 + (i * 5) % 12;
    b.Year = 1900 + (i * 37) % 200;
    b.Hour = (i * 11) % 24;
    b.Minute = (i * 13) % 60;
    b.Latitude = -60.0 + (i * 17) % 120 + 0.25;
    b.Longitude = -180.0 + (i * 29) % 360 + 0.5;
    b.Zone = (i % 25) * 0.5 - 6.0;
    b.Ayanamsa = static_cast<TAyanType>(i % 5);
    births.push_back(b);
  }
  return births;
}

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

// One full calculation (Full true: Ashtakavarga and dasa included) on varied
// birth data: dates over two centuries, all five ayanamsas, places on every
// continent.
#include <benchmark/benchmark.h>

#include <vector>

#include "horoscope/horos_vcl.h"

namespace {

using orvano::horoscope::BirthData;
using orvano::horoscope::THorosVCL;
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

void FullCalculation(benchmark::State& state) {
  const std::vector<BirthData> births = VariedBirths(1024);
  std::size_t next = 0;
  for (auto _ : state) {
    THorosVCL horoscope;
    horoscope.Calculate(births[next], true);
    benchmark::DoNotOptimize(horoscope.Calculated);
    benchmark::ClobberMemory();
    next = (next + 1) % births.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FullCalculation);

void CalculationWithoutFull(benchmark::State& state) {
  const std::vector<BirthData> births = VariedBirths(1024);
  std::size_t next = 0;
  for (auto _ : state) {
    THorosVCL horoscope;
    horoscope.Calculate(births[next], false);
    benchmark::DoNotOptimize(horoscope.Calculated);
    benchmark::ClobberMemory();
    next = (next + 1) % births.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CalculationWithoutFull);

// A new object without a calculation: the part of the above that is only
// constructing and destroying the result tables.
void EmptyHoroscope(benchmark::State& state) {
  for (auto _ : state) {
    THorosVCL horoscope;
    benchmark::DoNotOptimize(horoscope.Calculated);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(EmptyHoroscope);

}  // namespace

BENCHMARK_MAIN();

// One full calculation (Full true: Ashtakavarga and dasa included) on varied
// birth data: dates over two centuries, all five ayanamsas, places on every
// continent.
#include <benchmark/benchmark.h>

#include <vector>

#include "horoscope/horos_vcl.h"
#include "varied_births.h"

namespace {

using orvano::bench::VariedBirths;
using orvano::horoscope::BirthData;
using orvano::horoscope::THorosVCL;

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

// The analysis tables of one chart: the sixteen-division varga table with
// Vimsopaka, all seven house systems, the KP tables, and a full chart with
// everything on, as `orvano-cli chart --houses placidus` computes it
// (calculation with Full, varga table, Vimsopaka, Placidus cusps, KP cusps,
// bodies, significators and ruling planets).
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/kp_tables.h"
#include "analysis/vimsopaka.h"
#include "horoscope/horos_vcl.h"

namespace {

using namespace orvano;
using horoscope::BirthData;
using horoscope::THorosVCL;

// Varied charts between 60°S and 60°N, where every house system is defined.
std::vector<THorosVCL> VariedCharts(int count) {
  std::vector<THorosVCL> charts(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const BirthData b{1 + (i * 7) % 28, 1 + (i * 5) % 12, 1900 + (i * 37) % 200, (i * 11) % 24, (i * 13) % 60,
                      -60.0 + (i * 17) % 120 + 0.25, -180.0 + (i * 29) % 360 + 0.5, (i % 25) * 0.5 - 6.0,
                      static_cast<horoscope::TAyanType>(i % 5)};
    charts[static_cast<std::size_t>(i)].Calculate(b, true);
  }
  return charts;
}

// Runs work on one chart after the other of a varied set.
template <typename Work>
void OverCharts(benchmark::State& state, Work work) {
  const auto charts = VariedCharts(256);
  std::size_t next = 0;
  for (auto _ : state) {
    work(charts[next]);
    next = (next + 1) % charts.size();
  }
}

void KpTablesOf(const THorosVCL& h, const analysis::HouseCusps& houses) {
  benchmark::DoNotOptimize(analysis::KpCuspsOf(houses));
  benchmark::DoNotOptimize(analysis::KpBodiesOf(h));
  benchmark::DoNotOptimize(analysis::SignificatorsOf(h, houses));
  benchmark::DoNotOptimize(analysis::RulingPlanetsOf(h));
}

void VargaTableWithVimsopaka(benchmark::State& state) {
  OverCharts(state, [](const THorosVCL& h) {
    benchmark::DoNotOptimize(analysis::VimsopakaOf(analysis::VargaTableOf(h)));
  });
}
BENCHMARK(VargaTableWithVimsopaka);

void AllHouseSystems(benchmark::State& state) {
  OverCharts(state, [](const THorosVCL& h) {
    for (int s = 0; s < analysis::kHouseSystemCount; ++s)
      benchmark::DoNotOptimize(analysis::HouseCuspsOf(h, static_cast<analysis::HouseSystem>(s)));
  });
}
BENCHMARK(AllHouseSystems);

void KpTables(benchmark::State& state) {
  OverCharts(state, [](const THorosVCL& h) {
    KpTablesOf(h, analysis::HouseCuspsOf(h, analysis::HouseSystem::Placidus));
  });
}
BENCHMARK(KpTables);

void FullChartEverythingOn(benchmark::State& state) {
  OverCharts(state, [](const THorosVCL& chart) {
    THorosVCL h;
    h.Calculate(chart.Input(), true);
    benchmark::DoNotOptimize(analysis::VimsopakaOf(analysis::VargaTableOf(h)));
    KpTablesOf(h, analysis::HouseCuspsOf(h, analysis::HouseSystem::Placidus));
  });
}
BENCHMARK(FullChartEverythingOn);

}  // namespace

BENCHMARK_MAIN();

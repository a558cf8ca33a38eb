// The dasa framework: every system the program offers, each to three levels
// (maha, antar, pratyantar), for one chart; each system on its own; the
// running periods at a moment to all five levels; the Jaimini tables.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/dasa/dasa_catalogue.h"
#include "analysis/dasa/jaimini.h"
#include "horoscope/horos_vcl.h"

namespace {

using namespace orvano;
namespace dasa = analysis::dasa;

std::vector<dasa::ChartFacts> VariedFacts(int count) {
  std::vector<dasa::ChartFacts> facts;
  for (int i = 0; i < count; ++i) {
    const horoscope::BirthData b{1 + (i * 7) % 28, 1 + (i * 5) % 12, 1900 + (i * 37) % 200, (i * 11) % 24,
                                 (i * 13) % 60, -60.0 + (i * 17) % 120 + 0.25, -180.0 + (i * 29) % 360 + 0.5,
                                 (i % 25) * 0.5 - 6.0, static_cast<horoscope::TAyanType>(i % 5)};
    horoscope::THorosVCL h;
    h.Calculate(b, false);
    facts.push_back(dasa::FactsOf(h));
  }
  return facts;
}

template <typename Work>
void OverCharts(benchmark::State& state, Work work) {
  const auto charts = VariedFacts(256);
  std::size_t next = 0;
  for (auto _ : state) {
    work(charts[next]);
    next = (next + 1) % charts.size();
  }
}

void EverySystemToThreeLevels(benchmark::State& state) {
  OverCharts(state, [](const dasa::ChartFacts& facts) {
    for (const dasa::DasaSystem* system : dasa::AllDasaSystems())
      benchmark::DoNotOptimize(dasa::BuildDasaTree(*system, facts, 3));
  });
}
BENCHMARK(EverySystemToThreeLevels)->Unit(benchmark::kMicrosecond);

void OneSystemToThreeLevels(benchmark::State& state) {
  const dasa::DasaSystem& system = *dasa::AllDasaSystems().at(static_cast<std::size_t>(state.range(0)));
  state.SetLabel(std::string(system.Id()));
  OverCharts(state, [&](const dasa::ChartFacts& facts) { benchmark::DoNotOptimize(dasa::BuildDasaTree(system, facts, 3)); });
}
BENCHMARK(OneSystemToThreeLevels)->DenseRange(0, 14)->Unit(benchmark::kMicrosecond);

void RunningToFiveLevelsEverySystem(benchmark::State& state) {
  OverCharts(state, [](const dasa::ChartFacts& facts) {
    for (const dasa::DasaSystem* system : dasa::AllDasaSystems())
      benchmark::DoNotOptimize(dasa::RunningDasa(*system, facts, 5, 47.3));
  });
}
BENCHMARK(RunningToFiveLevelsEverySystem)->Unit(benchmark::kMicrosecond);

void JaiminiTables(benchmark::State& state) {
  OverCharts(state, [](const dasa::ChartFacts& facts) {
    benchmark::DoNotOptimize(dasa::CharaKarakas(facts));
    benchmark::DoNotOptimize(dasa::HouseArudhas(facts));
    benchmark::DoNotOptimize(dasa::PlanetArudhas(facts));
    benchmark::DoNotOptimize(dasa::ArgalaOn(facts, dasa::SignOf(facts.longitude[0])));
  });
}
BENCHMARK(JaiminiTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

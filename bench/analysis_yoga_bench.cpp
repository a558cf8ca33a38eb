// The yoga catalogue on one chart: the chart's facts worked out and every
// shipped entry evaluated, as each GO and `orvano-cli yogas` do; and the
// evaluation alone on facts already worked out. The catalogue is read once,
// before timing, as the program reads it once per run.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/yoga/yoga_catalogue.h"
#include "analysis/yoga/yoga_evaluator.h"
#include "horoscope/horos_vcl.h"

namespace {

using namespace orvano;
using namespace orvano::analysis::yoga;

std::vector<horoscope::THorosVCL> VariedCharts(int count) {
  std::vector<horoscope::THorosVCL> charts(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const horoscope::BirthData b{1 + (i * 7) % 28, 1 + (i * 5) % 12, 1900 + (i * 37) % 200, (i * 11) % 24,
                                 (i * 13) % 60, -60.0 + (i * 17) % 120 + 0.25, -180.0 + (i * 29) % 360 + 0.5,
                                 (i % 25) * 0.5 - 6.0, horoscope::taLahiri};
    charts[static_cast<std::size_t>(i)].Calculate(b, false);
  }
  return charts;
}

void AllEntriesOnOneChart(benchmark::State& state) {
  const ParsedRules& catalogue = ShippedCatalogue();
  const auto charts = VariedCharts(256);
  std::size_t next = 0;
  std::size_t present = 0;
  for (auto _ : state) {
    const auto findings = EvaluateYogas(catalogue.entries, FactsOf(charts[next]));
    present += findings.size();
    benchmark::DoNotOptimize(findings.data());
    next = (next + 1) % charts.size();
  }
  state.counters["entries"] = static_cast<double>(catalogue.entries.size());
  state.counters["present_per_chart"] = static_cast<double>(present) / static_cast<double>(state.iterations());
}
BENCHMARK(AllEntriesOnOneChart)->Unit(benchmark::kMicrosecond);

void EvaluationOnly(benchmark::State& state) {
  const ParsedRules& catalogue = ShippedCatalogue();
  std::vector<ChartFacts> facts;
  for (const auto& chart : VariedCharts(256)) facts.push_back(FactsOf(chart));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(EvaluateYogas(catalogue.entries, facts[next]));
    next = (next + 1) % facts.size();
  }
}
BENCHMARK(EvaluationOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

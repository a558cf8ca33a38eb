// The strengths of one chart: everything the strength page and
// `orvano-cli strength` compute once the chart and its Vedic day are known
// (Shadbala, Ishta and Kashta, Bhava Bala, the Ashtakavarga reductions, the
// upagrahas), Shadbala alone, and the Vedic day itself (one precise Sun).
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/strength/strength_report.h"
#include "varied_births.h"

namespace {

using namespace orvano;

struct ChartAndDay {
  horoscope::THorosVCL chart;
  analysis::VedicDay day;
};

std::vector<ChartAndDay> VariedChartsAndDays(int count) {
  std::vector<ChartAndDay> charts(static_cast<std::size_t>(count));
  const auto births = bench::VariedBirths(count);
  for (std::size_t i = 0; i < charts.size(); ++i) {
    charts[i].chart.Calculate(births[i], true);
    charts[i].day = analysis::VedicDayOf(charts[i].chart);
  }
  return charts;
}

void BM_StrengthOfOneChart(benchmark::State& state) {
  const auto charts = VariedChartsAndDays(128);
  const analysis::StrengthOptions options;
  std::size_t next = 0;
  for (auto _ : state) {
    const ChartAndDay& one = charts[next];
    benchmark::DoNotOptimize(analysis::StrengthReportOf(one.chart, one.day, options));
    next = (next + 1) % charts.size();
  }
}
BENCHMARK(BM_StrengthOfOneChart);

void BM_ShadbalaOnly(benchmark::State& state) {
  const auto charts = VariedChartsAndDays(128);
  std::vector<analysis::StrengthInput> inputs;
  for (const ChartAndDay& one : charts)
    inputs.push_back(analysis::StrengthInputOf(
        one.chart, analysis::HouseCuspsOf(one.chart, analysis::HouseSystem::Porphyry), one.day));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(analysis::ShadbalaOf(inputs[next]));
    next = (next + 1) % inputs.size();
  }
}
BENCHMARK(BM_ShadbalaOnly);

void BM_VedicDay(benchmark::State& state) {
  const auto charts = VariedChartsAndDays(32);
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(analysis::VedicDayOf(charts[next].chart));
    next = (next + 1) % charts.size();
  }
}
BENCHMARK(BM_VedicDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

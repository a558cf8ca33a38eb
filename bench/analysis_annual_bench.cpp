// One Tajaka annual chart with all its tables (CastAnnual: the natal Sun and
// the year's start and the next year's by the precise ephemeris, the annual
// chart, muntha, office-bearers, strengths, sahams, yogas, Mudda and
// Patyayini dasas), over varied natal charts and ages, with the classic and
// the precise chart settings.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/annual/annual_chart.h"
#include "horoscope/horos_vcl.h"

namespace {

using namespace orvano;
using horoscope::BirthData;
using horoscope::THorosVCL;

std::vector<THorosVCL> VariedNatalCharts(int count, const horoscope::CalculationSettings& settings) {
  std::vector<THorosVCL> charts(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const BirthData b{1 + (i * 7) % 28, 1 + (i * 5) % 12, 1900 + (i * 37) % 100, (i * 11) % 24, (i * 13) % 60,
                      -60.0 + (i * 17) % 120 + 0.25, -180.0 + (i * 29) % 360 + 0.5, (i % 25) * 0.5 - 6.0,
                      static_cast<horoscope::TAyanType>(1 + i % 4)};
    charts[static_cast<std::size_t>(i)].Calculate(b, true, settings);
  }
  return charts;
}

void Annual(benchmark::State& state, const horoscope::CalculationSettings& settings) {
  const auto charts = VariedNatalCharts(64, settings);
  std::size_t next = 0;
  std::string error;
  for (auto _ : state) {
    analysis::annual::AnnualRequest request;
    request.age = static_cast<int>(next % 80);
    benchmark::DoNotOptimize(analysis::annual::CastAnnual(charts[next], request, error));
    next = (next + 1) % charts.size();
  }
}

void AnnualChartClassicSettings(benchmark::State& state) { Annual(state, {}); }

void AnnualChartPreciseSettings(benchmark::State& state) {
  horoscope::CalculationSettings precise;
  precise.Ephemeris = horoscope::EphemerisKind::Precise;
  Annual(state, precise);
}

BENCHMARK(AnnualChartClassicSettings)->Unit(benchmark::kMillisecond);
BENCHMARK(AnnualChartPreciseSettings)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

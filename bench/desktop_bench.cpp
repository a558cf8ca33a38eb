// The desktop conveniences: writing a chart to PNG, SVG and PDF (the atlas
// has its own benchmarks in atlas_bench.cpp).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "chart/chart_export.h"
#include "chart/font_setup.h"
#include "chart/rashi.h"

namespace {

using namespace orvano;

QApplication& OffscreenApplication() {
  static int argc = 3;
  static char name[] = "desktop_bench";
  static char option[] = "-platform";
  static char platform[] = "offscreen";
  static char* argv[] = {name, option, platform, nullptr};
  static QApplication* const application = new QApplication(argc, argv);
  return *application;
}

void BM_ExportChart(benchmark::State& state) {
  OffscreenApplication();
  chart::UseMetricCompatibleFonts();
  chart::TRashi rashi;
  rashi.SetSize(353, 249);
  rashi.SetShowNumbers(true);
  rashi.SetShowPlanets(true);
  rashi.SetStyle(chart::tdSouth);
  rashi.CalcChart(15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, false);
  const auto format = static_cast<chart::ExportFormat>(state.range(0));
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("chart"));
  for (auto _ : state) benchmark::DoNotOptimize(chart::WriteChartFile(rashi, QPalette(), path, format));
}
BENCHMARK(BM_ExportChart)
    ->Arg(static_cast<int>(chart::ExportFormat::Png))
    ->Arg(static_cast<int>(chart::ExportFormat::Svg))
    ->Arg(static_cast<int>(chart::ExportFormat::Pdf))
    ->ArgName("png0_svg1_pdf2")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The desktop conveniences: the atlas look-up that runs on every keystroke in
// the address box, the zone offsets at a birth moment, and writing a chart
// to PNG, SVG and PDF.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "atlas/geonames_atlas.h"
#include "atlas/place_list_model.h"
#include "atlas/zone_at_birth.h"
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

// One keystroke in the address box: the list refilled for the text typed so
// far ("D", "De", ... "Delhi").
void BM_AtlasKeystroke(benchmark::State& state) {
  const atlas::GeonamesAtlas finder;
  atlas::PlaceListModel places(finder);
  const QString typed = QStringLiteral("Delhi").left(state.range(0));
  for (auto _ : state) {
    places.SetTyped(typed);
    benchmark::DoNotOptimize(places.rowCount());
  }
}
BENCHMARK(BM_AtlasKeystroke)->DenseRange(1, 5)->ArgName("letters")->Unit(benchmark::kMillisecond);

void BM_ZoneOffsetsAt(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(atlas::ZoneOffsetsAt(QStringLiteral("America/New_York"), {1955, 7, 4}, {9, 30}));
}
BENCHMARK(BM_ZoneOffsetsAt)->Unit(benchmark::kMicrosecond);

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
  for (auto _ : state) benchmark::DoNotOptimize(chart::ExportChart(rashi, QPalette(), path, format));
}
BENCHMARK(BM_ExportChart)
    ->Arg(static_cast<int>(chart::ExportFormat::Png))
    ->Arg(static_cast<int>(chart::ExportFormat::Svg))
    ->Arg(static_cast<int>(chart::ExportFormat::Pdf))
    ->ArgName("png0_svg1_pdf2")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

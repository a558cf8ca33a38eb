// What a user of the window feels: building and first painting the window,
// one GO until every view is filled, and drawing one chart at the window's
// size and at 4K. Runs on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "chart/clock.h"
#include "app/window/main_window.h"
#include "app/platform/message_box.h"
#include "chart/font_setup.h"
#include "chart/qt_canvas.h"
#include "app/widgets/radio_group.h"
#include "chart/rashi.h"

namespace {

using orvano::app::FormServices;
using orvano::app::MessageKind;
using orvano::app::TFormOrvano;

class SilentMessages final : public orvano::app::MessageBox {
 public:
  void Show(const QString&, MessageKind) override {}
};

// The ephemeris choice is read from and written to a file of its own, never
// the user's settings.
struct Services {
  orvano::chart::SystemClock clock;
  SilentMessages messages;
  QTemporaryDir settingsFolder;
  QSettings settings{settingsFolder.filePath(QStringLiteral("orvano.ini")), QSettings::IniFormat};
  FormServices form{clock, messages, nullptr, nullptr, nullptr, &settings};
};

// The 1947-08-15 00:00 example at 28.6 N 77.2 E, zone 5.5, the disclaimer accepted.
void EnterExample(TFormOrvano& form) {
  form.Data.EditLat->setText(QStringLiteral("28.6"));
  form.Data.EditLng->setText(QStringLiteral("77.2"));
  form.Data.EditYear->setText(QStringLiteral("1947"));
  form.Data.EditMonth->setText(QStringLiteral("8"));
  form.Data.EditDay->setText(QStringLiteral("15"));
  form.Data.EditHour->setText(QStringLiteral("0"));
  form.Data.EditMin->setText(QStringLiteral("0"));
  form.Data.EditTZ->setText(QStringLiteral("5.5"));
  form.Data.EditCorr->setText(QStringLiteral("0"));
  form.Data.cbAgree->setChecked(true);
}

// GO pressed again and again on the example, after `choose` has set the Data page's choices.
void GoUntilViewsFilled(benchmark::State& state, void (*choose)(TFormOrvano&)) {
  Services services;
  TFormOrvano form(services.form);
  form.show();
  EnterExample(form);
  choose(form);
  for (auto _ : state) {
    form.BtnGoClick();
    QApplication::processEvents();  // the repaints that GO requested
  }
}

void BM_WindowToFirstPaint(benchmark::State& state) {
  Services services;
  for (auto _ : state) {
    TFormOrvano form(services.form);
    form.show();
    benchmark::DoNotOptimize(form.grab());
  }
}
BENCHMARK(BM_WindowToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_GoUntilViewsFilled(benchmark::State& state) {
  GoUntilViewsFilled(state, [](TFormOrvano&) {});
}
BENCHMARK(BM_GoUntilViewsFilled)->Unit(benchmark::kMillisecond);

// The same with the Precise ephemeris, Lahiri, mean node: the natal and the
// transit chart are precise (the divisional chart shows the natal one), the
// Compare page adds a classic chart.
void BM_GoPreciseUntilViewsFilled(benchmark::State& state) {
  GoUntilViewsFilled(state, [](TFormOrvano& form) {
    form.Data.rgAyanamsa->SetItemIndex(2);
    form.Data.Ephemeris.rgEphemeris->SetItemIndex(1);
  });
}
BENCHMARK(BM_GoPreciseUntilViewsFilled)->Unit(benchmark::kMillisecond);

// Resident memory in kilobytes, from /proc/self/statm.
double ResidentKilobytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toDouble() * 4 : 0;  // pages of 4 KiB
}

// GO pressed 1,000 times in a row: memory after the first hundred presses
// and after all of them, and the growth between the two.
void BM_GoThousandTimesMemory(benchmark::State& state) {
  Services services;
  TFormOrvano form(services.form);
  form.show();
  form.Data.cbAgree->setChecked(true);
  for (auto _ : state) {
    double afterHundred = 0;
    for (int press = 1; press <= 1000; ++press) {
      form.BtnGoClick();
      QApplication::processEvents();
      if (press == 100) afterHundred = ResidentKilobytes();
    }
    const double afterThousand = ResidentKilobytes();
    state.counters["rss_after_100_kb"] = afterHundred;
    state.counters["rss_after_1000_kb"] = afterThousand;
    state.counters["growth_kb"] = afterThousand - afterHundred;
  }
}
BENCHMARK(BM_GoThousandTimesMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DrawChart(benchmark::State& state) {
  orvano::chart::TRashi rashi;
  rashi.SetSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  rashi.SetLineColor(0x000000);
  rashi.SetColorLo(0xFFFFFF);
  rashi.SetColorHi(0xFFFFFF);
  rashi.SetShowNumbers(true);
  rashi.SetShowPlanets(true);
  rashi.SetStyle(static_cast<orvano::chart::TDispStyle>(state.range(2)));
  rashi.CalcChart(15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, true);
  QImage image(rashi.Width(), rashi.Height(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    orvano::chart::QtCanvas canvas(painter);
    rashi.PaintChart(canvas);
  }
}
BENCHMARK(BM_DrawChart)
    ->ArgNames({"width", "height", "style"})
    ->Args({353, 249, 0})->Args({353, 249, 1})->Args({353, 249, 2})
    ->Args({3840, 2160, 0})->Args({3840, 2160, 1})->Args({3840, 2160, 2})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  orvano::chart::UseMetricCompatibleFonts();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

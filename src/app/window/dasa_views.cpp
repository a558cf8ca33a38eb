// The window's side of the "Dasas" page: the page is added beside the others,
// follows the Data page's chart after every GO, and reads its moment from the
// Charts page's transit date and time.
#include <QDateEdit>
#include <QTabWidget>
#include <QTimeEdit>

#include "app/pages/dasas/dasas_part.h"
#include "app/window/main_window.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

// The moment of the Charts page's transit edits, moved from the transit
// chart's zone onto the birth's clock.
analysis::ClockTime TransitMoment(const TransitsPart& transits, const chart::RashiWidget& transitChart,
                                  double birthZone) {
  const QDate date = transits.EditTransitDate->date();
  const QTime time = transits.EditTransitTime->time();
  const analysis::ClockTime onTransitClock{date.year(), date.month(), date.day(), time.hour(), time.minute(), 0};
  const auto& transit = transitChart.Rashi().Horoscope();
  const double transitZone = transit ? transit->Input().Zone : birthZone;
  return analysis::Shifted(onTransitClock, analysis::ZoneShiftSeconds(transitZone, birthZone));
}

}  // namespace

void TFormOrvano::AddDasasPage(QWidget& sheet) {
  Dasas = new DasasPart(sheet);
  for (auto* edit : {static_cast<QDateTimeEdit*>(Transits->EditTransitDate),
                     static_cast<QDateTimeEdit*>(Transits->EditTransitTime)}) {
    connect(edit, &QDateTimeEdit::dateTimeChanged, Dasas, [this] {
      const auto& natal = Charts.Main().Horoscope();
      if (natal && natal->Calculated)
        Dasas->SetMoment(TransitMoment(*Transits, *Charts.RashiTransit, natal->Input().Zone));
    });
  }
}

void TFormOrvano::ShowDasaViews() {
  const auto& natal = Charts.Main().Horoscope();
  if (!Dasas || !natal || !natal->Calculated) return;
  const double birthZone = natal->Input().Zone;
  const long long nowSeconds =
      std::chrono::duration_cast<std::chrono::seconds>(chartClock_->NowUtc().time_since_epoch()).count();
  const analysis::ClockTime today =
      analysis::Shifted({1970, 1, 1, 0, 0, 0}, nowSeconds + analysis::ZoneShiftSeconds(0.0, birthZone));
  Dasas->Show(*natal, today, TransitMoment(*Transits, *Charts.RashiTransit, birthZone));
}

}  // namespace orvano::app

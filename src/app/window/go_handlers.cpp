// The disclaimer box, the disclaimer button and GO.
#include <optional>

#include <QCoreApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/pages/data/entry_boxes.h"
#include "app/birth_data/entry_check.h"
#include "app/platform/main_title.h"
#include "app/window/main_window.h"
#include "app/widgets/radio_group.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

// The texts of this file, in the "GoHandlers" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(GoHandlers)
};

}  // namespace

// Runs whenever the box's state changes: by a click, the keyboard or an
// assistive tool's toggle action. Once accepted, the disclaimer stays
// accepted: unticking keeps GO enabled.
void TFormOrvano::cbAgreeClick() {
  if (Data.cbAgree->isChecked()) Data.BtnGo->setEnabled(true);
}

void TFormOrvano::BtnDisclaimerClick() { PageControlMain->setCurrentWidget(TabSheetAbout); }

void TFormOrvano::BtnGoClick() {
  const QString name = Data.EditName->text();
  setWindowTitle(MainTitle + " : " + (name.isEmpty() ? PageText::tr("Unknown") : name));

  const OrvBoxTexts b = ReadBoxes(Data);
  const EntryCheck check =
      CheckEntry({b.Lat, b.Lng, b.Year, b.Month, b.Day, b.Hour, b.Min, b.TZ, b.Corr});
  if (!check.Refusal.isEmpty()) {
    services_.messages.Show(check.Refusal, MessageKind::Information);
    return;
  }
  const EntryValues& v = check.Values;
  const horoscope::TAyanType ayanamsa = AyanamsaOfItem(Data.rgAyanamsa->ItemIndex());
  const std::optional<horoscope::CalculationSettings> settings = Data.Ephemeris.SettingsFor(ayanamsa);
  if (!settings) {
    services_.messages.Show(kPreciseLacksStandardAyanamsa, MessageKind::Information);
    return;
  }

  chart::TRashi& main = Charts.Main();
  main.SetAyanamsa(ayanamsa);
  // The natal chart's three views and the transits of its page share the ephemeris.
  for (chart::TRashi* rashi : {&main, &Charts.Divisional(), &Charts.Transit()})
    rashi->SetCalculationSettings(*settings);

  // The checks above keep every value within the range of the chart's fields.
  const auto day = static_cast<std::uint16_t>(v.Day);
  const auto month = static_cast<std::uint16_t>(v.Month);
  const auto year = static_cast<std::uint16_t>(v.Year);
  const auto hour = static_cast<std::uint16_t>(v.Hour);
  const auto minute = static_cast<std::uint16_t>(v.Minute);
  main.CalcChart(day, month, year, hour, minute, v.Latitude, v.Longitude, v.Zone, true);
  Charts.RashiMain->update();
  chart::TRashi& divisional = Charts.Divisional();
  if (settings->Ephemeris == horoscope::EphemerisKind::Precise) {
    // The same birth, settings and ayanamsa as the natal chart: its horoscope
    // serves, and GO stays within a frame with one precise calculation less.
    divisional.SetHoroscope(main.Horoscope());
    divisional.CopySigns(false);
  } else {
    divisional.CalcChart(day, month, year, hour, minute, v.Latitude, v.Longitude, v.Zone, true);
  }
  Charts.RashiDivisional->update();

  chart::TRashi& transit = Charts.Transit();
  transit.CalcNow();
  transit.SetDoTransits(true);
  transit.SetTransitLagna(main.ZLagna());
  Charts.RashiTransit->update();

  FillAllViews();
  PageControlMain->setCurrentIndex(kPageCharts);
}

}  // namespace orvano::app

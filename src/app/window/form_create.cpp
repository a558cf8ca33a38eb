// FormCreate: the window opens on the chart of the present moment at the
// default place, every view filled, GO waiting for the disclaimer.
#include "app/window/form_create.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/platform/main_title.h"
#include "app/widgets/radio_group.h"
#include "app/window/main_window.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "FormCreate" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(FormCreate)
};

}  // namespace


QString NowLabelText(const FixedZoneTime& now) {
  return PageText::tr("Now - Lat:40.68, Lng:-73.95, ") +
         QString::asprintf("%4.4d-%2.2d-%2.2d %2.2d:%2.2d", now.Wall.year, now.Wall.month, now.Wall.day,
                           now.Wall.hour, now.Wall.minute) +
         PageText::tr("TZ: -5.0, DST: ") + QString::number(now.Daylight ? 1 : 0);
}

void TFormOrvano::FormCreate() {
  setWindowTitle(MainTitle);
  Data.EditName->clear();
  Data.EditAddress->clear();
  Data.EditLat->setText(QStringLiteral("40.68"));
  Data.EditLng->setText(QStringLiteral("-73.95"));
  Data.BtnGo->setEnabled(false);

  const FixedZoneTime now = FixedZoneNow(services_.clock);
  Data.EditYear->setText(QString::number(now.Wall.year));
  Data.EditMonth->setText(QString::number(now.Wall.month));
  Data.EditDay->setText(QString::number(now.Wall.day));
  Data.EditHour->setText(QString::number(now.Wall.hour));
  Data.EditMin->setText(QString::number(now.Wall.minute));
  Data.EditTZ->setText(QStringLiteral("-5.0"));
  Data.EditCorr->setText(QStringLiteral("0.0"));
  Data.LabelNow->setText(NowLabelText(now));

  chart::TRashi& main = Charts.Main();
  // The chart of now follows the remembered ephemeris, node and ayanamsa, as GO does.
  const horoscope::TAyanType ayanamsa = AyanamsaOfItem(Data.rgAyanamsa->ItemIndex());
  if (const auto settings = Data.Ephemeris.SettingsFor(ayanamsa)) {
    main.SetAyanamsa(ayanamsa);
    for (chart::TRashi* rashi : {&main, &Charts.Divisional(), &Charts.Transit()}) rashi->SetCalculationSettings(*settings);
  }
  main.CalcChart(static_cast<std::uint16_t>(now.Wall.day), static_cast<std::uint16_t>(now.Wall.month),
                 static_cast<std::uint16_t>(now.Wall.year), static_cast<std::uint16_t>(now.Wall.hour),
                 static_cast<std::uint16_t>(now.Wall.minute), chart::kDefaultLatitude,
                 chart::kDefaultLongitude, chart::kDefaultZone, true);
  main.SetShowNumbers(true);
  main.SetShowPlanets(true);

  chart::TRashi& transit = Charts.Transit();
  transit.CalcNow();
  transit.SetShowNumbers(true);
  transit.SetShowPlanets(true);
  transit.SetTransitLagna(main.ZLagna());
  Charts.RashiTransit->update();

  chart::TRashi& divisional = Charts.Divisional();
  divisional.SetHoroscope(main.Horoscope());
  divisional.SetChart(chart::tcD9);
  divisional.SetShowNumbers(true);
  divisional.SetShowPlanets(true);
  Charts.RashiDivisional->update();

  chart::TRashi& front = Data.Front();
  front.SetShowNumbers(true);
  front.SetShowPlanets(true);
  front.SetHoroscope(main.Horoscope());
  Data.RashiFront->update();

  FillAllViews();
}

}  // namespace orvano::app

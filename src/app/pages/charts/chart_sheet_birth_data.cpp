#include "app/pages/charts/chart_sheet_birth_data.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "chart/rashi.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "ChartSheetBirthData" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(ChartSheetBirthData)
};

}  // namespace
namespace {

const QString kGap = QStringLiteral("    ");

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

QString UtcOffsetText(double hours) {
  // A zone beyond a day is no offset a clock uses: shown as the bare number.
  if (!(std::abs(hours) <= 24.0)) return QStringLiteral("%1 h").arg(hours);
  const int minutes = static_cast<int>(std::lround(std::abs(hours) * 60.0));
  const QLatin1Char sign(hours < 0.0 && minutes > 0 ? '-' : '+');
  return QStringLiteral("UTC") + sign + TwoDigits(minutes / 60) + u':' + TwoDigits(minutes % 60);
}

QString CoordinateText(double degrees, char positive, char negative) {
  return QLocale::c().toString(std::abs(degrees), 'f', QLocale::FloatingPointShortest) +
         u' ' + QLatin1Char(degrees < 0.0 ? negative : positive);
}

QStringList BirthDataLines(const chart::TRashi& chart, const QString& place,
                           const QString& ayanamsaName) {
  const QString date = QStringLiteral("%1-%2-%3")
                           .arg(chart.HYear(), 4, 10, QLatin1Char('0'))
                           .arg(TwoDigits(chart.HMonth()), TwoDigits(chart.HDay()));
  const QString time = TwoDigits(chart.HHour()) + u':' + TwoDigits(chart.HMin());
  QStringList placeFields;
  if (!place.isEmpty()) placeFields << PageText::tr("Place: ") + place;
  placeFields << PageText::tr("Latitude: ") + CoordinateText(chart.HLatitude(), 'N', 'S')
              << PageText::tr("Longitude: ") + CoordinateText(chart.HLongitude(), 'E', 'W');
  return {QStringList{PageText::tr("Date: ") + date, PageText::tr("Time: ") + time,
                      PageText::tr("Zone: ") + UtcOffsetText(chart.HZone()),
                      PageText::tr("Ayanamsa: ") + ayanamsaName}
              .join(kGap),
          placeFields.join(kGap)};
}

}  // namespace orvano::app

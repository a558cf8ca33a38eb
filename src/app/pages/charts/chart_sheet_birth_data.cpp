#include "app/pages/charts/chart_sheet_birth_data.h"

#include <QLocale>
#include <cmath>

#include "chart/rashi.h"

namespace orvano::app {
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
  if (!place.isEmpty()) placeFields << QStringLiteral("Place: ") + place;
  placeFields << QStringLiteral("Latitude: ") + CoordinateText(chart.HLatitude(), 'N', 'S')
              << QStringLiteral("Longitude: ") + CoordinateText(chart.HLongitude(), 'E', 'W');
  return {QStringList{QStringLiteral("Date: ") + date, QStringLiteral("Time: ") + time,
                      QStringLiteral("Zone: ") + UtcOffsetText(chart.HZone()),
                      QStringLiteral("Ayanamsa: ") + ayanamsaName}
              .join(kGap),
          placeFields.join(kGap)};
}

}  // namespace orvano::app

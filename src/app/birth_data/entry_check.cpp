#include "app/birth_data/entry_check.h"

#include <QDate>
#include <initializer_list>
#include <string>

#include "app/widgets/numeric_text.h"

namespace orvano::app {
namespace {

const QString kNotNumeric = QStringLiteral(
    "Please check the latitude, longitude, date, timezone values. Apparently what you entered "
    "is not numeric.");
const QString kYearRange = QStringLiteral("Please check the year value. Range is 1850-2100. ");
const QString kMonthRange = QStringLiteral("Please check the month value. Range is 1-12. ");
const QString kDayRange = QStringLiteral("Please check the day value. Range is 1-[28..31]. ");
const QString kHourRange = QStringLiteral("Please check the hour value. Range is 0-24. ");
const QString kMinuteRange = QStringLiteral("Please check the minute value. Range is 0-59. ");
const QString kZoneRange = QStringLiteral("Please check the TZ value. Range is -12.0 to 12.0 ");
const QString kCorrectionRange =
    QStringLiteral("Please check the correction value. Range is -2 to 2. ");
const QString kNoSuchDate = QStringLiteral("Please check the date. %1 does not exist. ");
const QString kLatitudeRange =
    QStringLiteral("Please check the latitude value. Range is -90 to 90. ");
const QString kLongitudeRange =
    QStringLiteral("Please check the longitude value. Range is -180 to 180. ");

template <typename Number>
bool Outside(Number value, Number low, Number high) {
  return value < low || value > high;
}

EntryCheck Refuse(const QString& message) { return EntryCheck{message, {}}; }

// Converts a box's text; a text that does not convert is reported with the
// box's name, so the person knows which box to look at.
template <typename Convert>
auto ConvertBox(Convert convert, const QString& text, const char* box) {
  try {
    return convert(text);
  } catch (const ConvertError& e) {
    throw ConvertError("Please check the " + std::string(box) + " value. " + e.what() + ".");
  }
}

int WholeNumber(const QString& text, const char* box) { return ConvertBox(StrToInt, text, box); }
double RealNumber(const QString& text, const char* box) {
  return ConvertBox(StrToFloat, text, box);
}

}  // namespace

EntryCheck CheckEntry(const EntryTexts& t) {
  for (const QString* box : {&t.Lat, &t.Lng, &t.Year, &t.Month, &t.Day, &t.Hour, &t.Min, &t.TZ,
                             &t.Corr}) {
    if (!IsNumericText(*box)) return Refuse(kNotNumeric);
  }

  EntryValues v;
  v.Year = WholeNumber(t.Year, "year");
  if (Outside(v.Year, 1850, 2100)) return Refuse(kYearRange);
  v.Month = WholeNumber(t.Month, "month");
  if (Outside(v.Month, 1, 12)) return Refuse(kMonthRange);
  v.Day = WholeNumber(t.Day, "day");
  if (Outside(v.Day, 1, 31)) return Refuse(kDayRange);
  v.Hour = WholeNumber(t.Hour, "hour");
  if (Outside(v.Hour, 0, 24)) return Refuse(kHourRange);
  v.Minute = WholeNumber(t.Min, "minute");
  if (Outside(v.Minute, 0, 59)) return Refuse(kMinuteRange);
  const double zone = RealNumber(t.TZ, "TZ");
  if (Outside(zone, -12.0, 12.0)) return Refuse(kZoneRange);
  const double correction = RealNumber(t.Corr, "correction");
  if (Outside(correction, -2.0, 2.0)) return Refuse(kCorrectionRange);
  v.Zone = zone + correction;

  // 30 February or 31 April passes the day's range but is no date at all.
  const QDate date(v.Year, v.Month, v.Day);
  if (!date.isValid())
    return Refuse(kNoSuchDate.arg(QStringLiteral("%1-%2-%3")
                                      .arg(v.Year)
                                      .arg(v.Month, 2, 10, QLatin1Char('0'))
                                      .arg(v.Day, 2, 10, QLatin1Char('0'))));
  v.Latitude = RealNumber(t.Lat, "latitude");
  if (Outside(v.Latitude, -90.0, 90.0)) return Refuse(kLatitudeRange);
  v.Longitude = RealNumber(t.Lng, "longitude");
  if (Outside(v.Longitude, -180.0, 180.0)) return Refuse(kLongitudeRange);
  return EntryCheck{QString(), v};
}

}  // namespace orvano::app

#include "app/entry_check.h"

#include <initializer_list>

#include "app/numeric_text.h"

namespace orvano::app {
namespace {

const QString kNotNumeric = QStringLiteral(
    "Please check the latitude, longitude, date, timezone values. Apparently what you entered "
    "is not numeric.");
const QString kYearRange = QStringLiteral("Please check the year value. Range is 1850-2100. ");
const QString kMonthRange = QStringLiteral("Please check the month value. Range is 1-12. ");
const QString kDayRange = QStringLiteral("Please check the day value. Range is 1-[28..31]. ");
// Hour 0 is accepted (the start-up fill writes the clock's 0..23); the
// message keeps its traditional wording.
const QString kHourRange = QStringLiteral("Please check the hour value. Range is 1-24. ");
const QString kMinuteRange = QStringLiteral("Please check the minute value. Range is 0-59. ");
const QString kZoneRange = QStringLiteral("Please check the TZ value. Range is -12.0 to 12.0 ");
const QString kCorrectionRange =
    QStringLiteral("Please check the correction value. Range is -2 to 2. ");

template <typename Number>
bool Outside(Number value, Number low, Number high) {
  return value < low || value > high;
}

EntryCheck Refuse(const QString& message) { return EntryCheck{message, {}}; }

}  // namespace

EntryCheck CheckEntry(const EntryTexts& t) {
  for (const QString* box : {&t.Lat, &t.Lng, &t.Year, &t.Month, &t.Day, &t.Hour, &t.Min, &t.TZ,
                             &t.Corr}) {
    if (!IsNumericText(*box)) return Refuse(kNotNumeric);
  }

  EntryValues v;
  v.Year = StrToInt(t.Year);
  if (Outside(v.Year, 1850, 2100)) return Refuse(kYearRange);
  v.Month = StrToInt(t.Month);
  if (Outside(v.Month, 1, 12)) return Refuse(kMonthRange);
  v.Day = StrToInt(t.Day);
  if (Outside(v.Day, 1, 31)) return Refuse(kDayRange);
  v.Hour = StrToInt(t.Hour);
  if (Outside(v.Hour, 0, 24)) return Refuse(kHourRange);
  v.Minute = StrToInt(t.Min);
  if (Outside(v.Minute, 0, 59)) return Refuse(kMinuteRange);
  const double zone = StrToFloat(t.TZ);
  if (Outside(zone, -12.0, 12.0)) return Refuse(kZoneRange);
  const double correction = StrToFloat(t.Corr);
  if (Outside(correction, -2.0, 2.0)) return Refuse(kCorrectionRange);
  v.Zone = zone + correction;
  return EntryCheck{QString(), v};
}

}  // namespace orvano::app

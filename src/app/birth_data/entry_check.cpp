#include "app/birth_data/entry_check.h"

#include <QCoreApplication>
#include <QDate>
#include <initializer_list>
#include <string>

#include "app/widgets/numeric_text.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "EntryCheck" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(EntryCheck)
};

}  // namespace

namespace {

const char* const kNotNumeric = QT_TRANSLATE_NOOP("EntryCheck", 
    "Please check the latitude, longitude, date, timezone values. Apparently what you entered "
    "is not numeric.");
const char* const kYearRange = QT_TRANSLATE_NOOP("EntryCheck", "Please check the year value. Range is 1850-2100. ");
const char* const kMonthRange = QT_TRANSLATE_NOOP("EntryCheck", "Please check the month value. Range is 1-12. ");
const char* const kDayRange = QT_TRANSLATE_NOOP("EntryCheck", "Please check the day value. Range is 1-[28..31]. ");
const char* const kHourRange = QT_TRANSLATE_NOOP("EntryCheck", "Please check the hour value. Range is 0-24. ");
const char* const kMinuteRange = QT_TRANSLATE_NOOP("EntryCheck", "Please check the minute value. Range is 0-59. ");
const char* const kZoneRange = QT_TRANSLATE_NOOP("EntryCheck", "Please check the TZ value. Range is -12.0 to 12.0 ");
const char* const kCorrectionRange =
    QT_TRANSLATE_NOOP("EntryCheck", "Please check the correction value. Range is -2 to 2. ");
const char* const kNoSuchDate = QT_TRANSLATE_NOOP("EntryCheck", "Please check the date. %1 does not exist. ");
const char* const kLatitudeRange =
    QT_TRANSLATE_NOOP("EntryCheck", "Please check the latitude value. Range is -90 to 90. ");
const char* const kLongitudeRange =
    QT_TRANSLATE_NOOP("EntryCheck", "Please check the longitude value. Range is -180 to 180. ");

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
    if (!IsNumericText(*box)) return Refuse(PageText::tr(kNotNumeric));
  }

  EntryValues v;
  v.Year = WholeNumber(t.Year, "year");
  if (Outside(v.Year, 1850, 2100)) return Refuse(PageText::tr(kYearRange));
  v.Month = WholeNumber(t.Month, "month");
  if (Outside(v.Month, 1, 12)) return Refuse(PageText::tr(kMonthRange));
  v.Day = WholeNumber(t.Day, "day");
  if (Outside(v.Day, 1, 31)) return Refuse(PageText::tr(kDayRange));
  v.Hour = WholeNumber(t.Hour, "hour");
  if (Outside(v.Hour, 0, 24)) return Refuse(PageText::tr(kHourRange));
  v.Minute = WholeNumber(t.Min, "minute");
  if (Outside(v.Minute, 0, 59)) return Refuse(PageText::tr(kMinuteRange));
  const double zone = RealNumber(t.TZ, "TZ");
  if (Outside(zone, -12.0, 12.0)) return Refuse(PageText::tr(kZoneRange));
  const double correction = RealNumber(t.Corr, "correction");
  if (Outside(correction, -2.0, 2.0)) return Refuse(PageText::tr(kCorrectionRange));
  v.Zone = zone + correction;

  // 30 February or 31 April passes the day's range but is no date at all.
  const QDate date(v.Year, v.Month, v.Day);
  if (!date.isValid())
    return Refuse(PageText::tr(kNoSuchDate).arg(QStringLiteral("%1-%2-%3")
                                      .arg(v.Year)
                                      .arg(v.Month, 2, 10, QLatin1Char('0'))
                                      .arg(v.Day, 2, 10, QLatin1Char('0'))));
  v.Latitude = RealNumber(t.Lat, "latitude");
  if (Outside(v.Latitude, -90.0, 90.0)) return Refuse(PageText::tr(kLatitudeRange));
  v.Longitude = RealNumber(t.Lng, "longitude");
  if (Outside(v.Longitude, -180.0, 180.0)) return Refuse(PageText::tr(kLongitudeRange));
  return EntryCheck{QString(), v};
}

}  // namespace orvano::app

#include "cli/option_reading.h"

#include <regex>

#include "cli/number_text.h"

namespace orvano::cli {

bool ReadWholeOption(std::string_view option, std::string_view what, const std::string& text,
                     WholeRange range, int& field, std::string& error) {
  const auto value = ParseWholeNumber(text);
  if (!value) return FailNaming(error, option, std::string(what) + " '" + text + "' is not a whole number");
  if (!range.Contains(*value))
    return FailNaming(error, option, std::string(what) + " " + OutsideRangeMessage(text, range));
  field = static_cast<int>(*value);
  return true;
}

bool ReadMomentOption(std::string_view option, const std::string& text, analysis::ClockTime& at,
                      std::string& error) {
  static const std::regex kMomentPattern("([+-]?[0-9]+)-([0-9]{1,2})-([0-9]{1,2})T([0-9]{1,2}):([0-9]{1,2})");
  std::smatch match;
  if (!std::regex_match(text, match, kMomentPattern))
    return FailNaming(error, option, "'" + text + "' is not a moment of the form YYYY-MM-DDTHH:MM");
  int year = 0;
  if (!ReadWholeOption(option, "year", match[1].str(), kYearRange, year, error) ||
      !ReadWholeOption(option, "month", match[2].str(), kMonthRange, at.month, error) ||
      !ReadWholeOption(option, "day", match[3].str(), kDayRange, at.day, error) ||
      !ReadWholeOption(option, "hour", match[4].str(), kHourRange, at.hour, error) ||
      !ReadWholeOption(option, "minute", match[5].str(), kMinuteRange, at.minute, error))
    return false;
  at.year = year;
  at.second = 0;
  return true;
}

}  // namespace orvano::cli

#include "cli/batch_input.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace orvano::cli {
namespace {

using nlohmann::json;
using horoscope::BirthData;

struct WholeField {
  std::string_view key;
  WholeRange range;
  int BirthData::*field;
};

constexpr std::array<WholeField, 5> kWholeFields = {{
    {"Day", kDayRange, &BirthData::Day},
    {"Month", kMonthRange, &BirthData::Month},
    {"Year", kYearRange, &BirthData::Year},
    {"Hour", kHourRange, &BirthData::Hour},
    {"Minute", kMinuteRange, &BirthData::Minute},
}};

struct RealField {
  std::string_view key;
  double BirthData::*field;
};

constexpr std::array<RealField, 3> kRealFields = {{
    {"Latitude", &BirthData::Latitude},
    {"Longitude", &BirthData::Longitude},
    {"Zone", &BirthData::Zone},
}};

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr std::string_view kAyanamsaKey = "Ayanamsa";
constexpr std::string_view kFullKey = "Full";
constexpr std::string_view kHousesKey = "Houses";
constexpr std::string_view kExtrasKey = "Extras";

bool ReadWhole(const json& value, std::string_view key, WholeRange range, long long& whole,
               std::string& error) {
  // Every integer outside the range stays outside it as a double, so one
  // comparison serves integers, unsigned integers and whole reals alike.
  const double number = value.is_number() ? value.get<double>() : kNotANumber;
  if (!(std::trunc(number) == number)) return FailNaming(error, key, "must be a whole number");
  if (number < static_cast<double>(range.min) || number > static_cast<double>(range.max))
    return FailNaming(error, key, OutsideRangeMessage(value.dump(), range));
  whole = static_cast<long long>(number);
  return true;
}

const json* Member(const json& object, std::string_view key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

bool ReadRequired(const json& object, BirthData& birth, std::string& error) {
  for (const WholeField& field : kWholeFields) {
    const json* value = Member(object, field.key);
    long long whole = 0;
    if (value == nullptr) return FailNaming(error, field.key, "missing");
    if (!ReadWhole(*value, field.key, field.range, whole, error)) return false;
    birth.*field.field = static_cast<int>(whole);
  }
  for (const RealField& field : kRealFields) {
    const json* value = Member(object, field.key);
    if (value == nullptr) return FailNaming(error, field.key, "missing");
    const double number = value->is_number() ? value->get<double>() : kNotANumber;
    if (!std::isfinite(number)) return FailNaming(error, field.key, "must be a finite number");
    birth.*field.field = number;
  }
  return true;
}

bool ReadAyanamsa(const json& object, BirthData& birth, std::string& error) {
  const json* value = Member(object, kAyanamsaKey);
  if (value == nullptr) return true;
  std::optional<horoscope::TAyanType> ayanamsa;
  if (value->is_string()) {
    ayanamsa = AyanamsaFromText(value->get_ref<const std::string&>());
  } else if (value->is_number()) {
    long long code = 0;
    if (!ReadWhole(*value, kAyanamsaKey, kAyanamsaCodeRange, code, error)) return false;
    ayanamsa = AyanamsaFromCode(code);
  }
  if (!ayanamsa)
    return FailNaming(error, kAyanamsaKey, "must be one of " + std::string(kAyanamsaChoices));
  birth.Ayanamsa = *ayanamsa;
  return true;
}

bool ReadFull(const json& object, bool& full, std::string& error) {
  const json* value = Member(object, kFullKey);
  if (value == nullptr) return true;
  if (!value->is_boolean()) return FailNaming(error, kFullKey, "must be true or false");
  full = value->get<bool>();
  return true;
}

// "Houses" picks a house system and "Extras": true asks for the analysis
// tables; either adds them to the line's result.
bool ReadAnalysis(const json& object, AnalysisRequest& analysis, std::string& error) {
  if (const json* extras = Member(object, kExtrasKey)) {
    if (!extras->is_boolean()) return FailNaming(error, kExtrasKey, "must be true or false");
    analysis.wanted = extras->get<bool>();
  }
  if (const json* houses = Member(object, kHousesKey)) {
    const auto system = houses->is_string() ? analysis::HouseSystemFromText(houses->get_ref<const std::string&>())
                                            : std::nullopt;
    if (!system)
      return FailNaming(error, kHousesKey, "must be one of " + std::string(analysis::kHouseSystemChoices));
    analysis.houses = *system;
    analysis.wanted = true;
  }
  return true;
}

bool IsKnownKey(std::string_view key) {
  for (const WholeField& field : kWholeFields)
    if (key == field.key) return true;
  for (const RealField& field : kRealFields)
    if (key == field.key) return true;
  return key == kAyanamsaKey || key == kFullKey || key == kHousesKey || key == kExtrasKey;
}

// A misspelt optional key would silently take its default, so every key must
// be known.
bool CheckKeys(const json& object, std::string& error) {
  for (const auto& member : object.items())
    if (!IsKnownKey(member.key())) return FailNaming(error, member.key(), "unknown key");
  return true;
}

}  // namespace

std::optional<ChartInput> ReadBatchLine(std::string_view line, std::string& error) {
  json object;
  try {
    object = json::parse(line);
  } catch (const json::parse_error& e) {
    error = "not valid JSON (error at byte " + std::to_string(e.byte) + ")";
    return std::nullopt;
  } catch (const json::out_of_range&) {
    error = "not valid JSON (a number beyond the range of a double)";
    return std::nullopt;
  }
  if (!object.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  ChartInput input;
  if (!ReadRequired(object, input.birth, error) || !ReadAyanamsa(object, input.birth, error) ||
      !ReadFull(object, input.full, error) || !ReadAnalysis(object, input.analysis, error) ||
      !CheckKeys(object, error))
    return std::nullopt;
  return input;
}

}  // namespace orvano::cli

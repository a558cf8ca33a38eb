#include "cli/batch_input.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "analysis/yoga/yoga_catalogue.h"
#include "cli/plain_batch_line.h"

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
constexpr std::string_view kYogasKey = "Yogas";
constexpr std::string_view kStrengthKey = "Strength";
constexpr std::string_view kEphemerisKey = "Ephemeris";
constexpr std::string_view kNodeKey = "Node";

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

// Ephemeris and Node, both optional: Classic with the mean node by default.
bool ReadSettings(const json& object, horoscope::CalculationSettings& settings, std::string& error) {
  const auto text = [](const json* value) {
    return value->is_string() ? std::string_view(value->get_ref<const std::string&>()) : std::string_view();
  };
  if (const json* value = Member(object, kEphemerisKey)) {
    const auto ephemeris = EphemerisFromText(text(value));
    if (!ephemeris) return FailNaming(error, kEphemerisKey, "must be \"classic\" or \"precise\"");
    settings.Ephemeris = *ephemeris;
  }
  if (const json* value = Member(object, kNodeKey)) {
    const auto node = NodeFromText(text(value));
    if (!node) return FailNaming(error, kNodeKey, "must be \"mean\" or \"true\"");
    if (*node == ephemeris::NodeKind::True && settings.Ephemeris == horoscope::EphemerisKind::Classic)
      return FailNaming(error, kNodeKey, "the true node needs \"Ephemeris\": \"precise\"");
    settings.Node = *node;
  }
  return true;
}

bool ReadClassicAyanamsa(const json& object, BirthData& birth, std::string& error) {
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

// The precise ephemeris's ayanamsa by name or code 1..7; Lahiri when absent.
bool ReadPreciseAyanamsa(const json& object, horoscope::CalculationSettings& settings, std::string& error) {
  const json* value = Member(object, kAyanamsaKey);
  if (value == nullptr) return true;
  std::optional<ephemeris::PreciseAyanamsa> ayanamsa;
  if (value->is_string()) {
    const std::string& text = value->get_ref<const std::string&>();
    ayanamsa = PreciseAyanamsaFromText(text);
    if (!ayanamsa) return FailNaming(error, kAyanamsaKey, PreciseAyanamsaRefusal(text));
  } else if (value->is_number()) {
    long long code = 0;
    if (!ReadWhole(*value, kAyanamsaKey, {0, kPreciseAyanamsaCodeRange.max}, code, error)) return false;
    ayanamsa = PreciseAyanamsaFromCode(code);
    if (!ayanamsa) return FailNaming(error, kAyanamsaKey, PreciseAyanamsaRefusal(std::to_string(code)));
  } else {
    return FailNaming(error, kAyanamsaKey, "must be one of " + std::string(kPreciseAyanamsaChoices));
  }
  settings.Ayanamsa = *ayanamsa;
  return true;
}

bool ReadAyanamsa(const json& object, ChartInput& input, std::string& error) {
  if (input.settings.Ephemeris == horoscope::EphemerisKind::Precise)
    return ReadPreciseAyanamsa(object, input.settings, error);
  return ReadClassicAyanamsa(object, input.birth, error);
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
  if (const json* yogas = Member(object, kYogasKey)) {
    if (!yogas->is_boolean()) return FailNaming(error, kYogasKey, "must be true or false");
    if (yogas->get<bool>()) analysis.yogas = &analysis::yoga::ShippedCatalogue();
  }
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
  if (const json* strength = Member(object, kStrengthKey)) {
    if (!strength->is_boolean()) return FailNaming(error, kStrengthKey, "must be true or false");
    analysis.strength = strength->get<bool>();
  }
  return true;
}

// A misspelt optional key would silently take its default, so every key must
// be known.
bool CheckKeys(const json& object, std::string& error) {
  for (const auto& member : object.items())
    if (!IsBatchKey(member.key())) return FailNaming(error, member.key(), "unknown key");
  return true;
}

}  // namespace

bool IsBatchKey(std::string_view key) {
  for (const WholeField& field : kWholeFields)
    if (key == field.key) return true;
  for (const RealField& field : kRealFields)
    if (key == field.key) return true;
  return key == kAyanamsaKey || key == kFullKey || key == kHousesKey || key == kExtrasKey || key == kYogasKey ||
         key == kEphemerisKey || key == kNodeKey || key == kStrengthKey;
}

std::optional<json> ParseBatchObject(std::string_view line, std::string& error) {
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
  return object;
}

std::optional<ChartInput> ReadBatchObject(const json& object, std::string& error) {
  if (!object.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  ChartInput input;
  if (!ReadRequired(object, input.birth, error) || !ReadSettings(object, input.settings, error) ||
      !ReadAyanamsa(object, input, error) || !ReadFull(object, input.full, error) ||
      !ReadAnalysis(object, input.analysis, error) || !CheckKeys(object, error))
    return std::nullopt;
  return input;
}

std::optional<ChartInput> ReadBatchLine(std::string_view line, std::string& error) {
  // Most lines are plain charts; the general parse below reads the rest and
  // words every error.
  if (auto plain = ReadPlainBatchLine(line)) return plain;
  const auto object = ParseBatchObject(line, error);
  if (!object) return std::nullopt;
  return ReadBatchObject(*object, error);
}

}  // namespace orvano::cli

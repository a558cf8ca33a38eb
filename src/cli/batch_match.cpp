// Match lines of the batch command: the two persons read as ordinary chart lines, then matched.
#include "cli/batch_match.h"

#include <array>
#include <exception>
#include <nlohmann/json.hpp>

#include "cli/batch_input.h"
#include "cli/match_json.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {
namespace {

using nlohmann::json;

constexpr std::string_view kBrideKey = "A";
constexpr std::string_view kGroomKey = "B";

// Only a line whose text holds one of the two person keys is a match line;
// an ordinary chart line, which may not, goes on untouched.
bool MayBeMatchLine(std::string_view line) {
  return line.find("\"A\"") != std::string_view::npos || line.find("\"B\"") != std::string_view::npos;
}

// Whether a person's object (checked to be one) holds a key.
bool Holds(const json& person, std::string_view key) { return person.find(key) != person.end(); }

// Keys of a chart line that a match has no place for: it writes no house or
// analysis tables.
constexpr std::array<std::string_view, 2> kChartOnlyKeys = {"Houses", "Extras"};

std::optional<ChartInput> ReadPerson(const json& object, std::string_view key, std::string& error) {
  const auto found = object.find(key);
  if (found == object.end()) {
    error = std::string(key) + ": missing; a match line holds A (the bride) and B (the groom)";
    return std::nullopt;
  }
  const json& person = *found;
  auto input = ReadBatchObject(person, error);
  if (!input) {
    error = std::string(key) + ": " + error;
    return std::nullopt;
  }
  for (const std::string_view chartOnly : kChartOnlyKeys) {
    if (Holds(person, chartOnly)) {
      error = std::string(key) + ": " + std::string(chartOnly) +
              ": not taken in a match line, which has no house or analysis tables";
      return std::nullopt;
    }
  }
  // The match reads positions only: no Ashtakavarga, no dasa, unless asked.
  if (!Holds(person, "Full")) input->full = false;
  return input;
}

bool CheckMatchKeys(const json& object, std::string& error) {
  for (const auto& member : object.items()) {
    if (member.key() != kBrideKey && member.key() != kGroomKey) {
      error = member.key() + ": unknown key; a match line holds A (the bride) and B (the groom)";
      return false;
    }
  }
  return true;
}

LineOutcome AppendMatch(const ChartInput& brideInput, const ChartInput& groomInput, std::string& out) {
  const std::size_t start = out.size();
  try {
    horoscope::THorosVCL bride;
    horoscope::THorosVCL groom;
    bride.Calculate(brideInput.birth, brideInput.full, brideInput.settings);
    groom.Calculate(groomInput.birth, groomInput.full, groomInput.settings);
    AppendMatchJson({bride, {}}, {groom, {}}, out);
    out += '\n';
    return bride.Calculated && groom.Calculated ? LineOutcome::Calculated : LineOutcome::NotCalculated;
  } catch (const std::exception& e) {
    // As for a chart line: one failing match must not end a run over many.
    out.resize(start);
    return AppendBatchError(std::string("calculation failed: ") + e.what(), out);
  }
}

}  // namespace

std::optional<LineOutcome> AppendMatchLineResult(std::string_view line, const json& object, std::string& out) {
  if (!MayBeMatchLine(line) || (!object.contains(kBrideKey) && !object.contains(kGroomKey))) return std::nullopt;
  std::string error;
  if (!CheckMatchKeys(object, error)) return AppendBatchError(error, out);
  const auto bride = ReadPerson(object, kBrideKey, error);
  const auto groom = bride ? ReadPerson(object, kGroomKey, error) : std::nullopt;
  if (!bride || !groom) return AppendBatchError(error, out);
  return AppendMatch(*bride, *groom, out);
}

}  // namespace orvano::cli

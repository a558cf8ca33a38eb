// Dasa lines of the batch command: the chart keys read as an ordinary chart
// line, the dasa keys as the dasa command's options.
#include "cli/dasa_batch.h"

#include <nlohmann/json.hpp>

#include "cli/batch_input.h"
#include "cli/dasa_command.h"
#include "cli/dasa_output.h"
#include "cli/option_reading.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {
namespace {

using nlohmann::json;

constexpr std::string_view kDasaKey = "Dasa", kLevelsKey = "Levels", kAtKey = "At", kYearLengthKey = "YearLength";

bool ReadText(const json& object, std::string_view key, std::string& text, std::string& error) {
  const auto found = object.find(key);
  if (found == object.end()) return true;
  if (!found->is_string()) return FailNaming(error, key, "must be a text");
  text = found->get<std::string>();
  return true;
}

bool ReadChoice(const json& object, DasaChoice& choice, std::string& error) {
  std::string system, yearLength, at, levels = "2";
  if (!ReadText(object, kDasaKey, system, error) || !ReadText(object, kYearLengthKey, yearLength, error) ||
      !ReadText(object, kAtKey, at, error))
    return false;
  if (const auto found = object.find(kLevelsKey); found != object.end()) {
    if (!found->is_number_integer()) return FailNaming(error, kLevelsKey, "must be a whole number 1..5");
    levels = std::to_string(found->get<long long>());
  }
  if (!ReadDasaChoice(system, levels, yearLength, choice, error, {kDasaKey, kLevelsKey, kYearLengthKey}))
    return false;
  if (!at.empty()) {
    analysis::ClockTime moment;
    if (!ReadMomentOption(kAtKey, at, moment, error)) return false;
    choice.at = analysis::Normalized(moment);
  }
  return true;
}

}  // namespace

std::optional<LineOutcome> AppendDasaLineResult(const json& line, std::string& out) {
  if (!line.contains(kDasaKey)) return std::nullopt;
  std::string error;
  DasaChoice choice;
  if (!ReadChoice(line, choice, error)) return AppendBatchError(error, out);
  json chart = line;
  for (const std::string_view key : {kDasaKey, kLevelsKey, kAtKey, kYearLengthKey}) chart.erase(std::string(key));
  const auto input = ReadBatchObject(chart, error);
  if (!input) return AppendBatchError(error, out);
  return AppendGuarded(out, [&] {
    horoscope::THorosVCL natal;
    natal.Calculate(input->birth, false, input->settings);
    if (!natal.Calculated) {
      AppendBatchError("calculation failed (arithmetic failure)", out);
      return LineOutcome::NotCalculated;
    }
    AppendDasaJson(MakeDasaReport(natal, choice), natal, out);
    out += '\n';
    return LineOutcome::Calculated;
  });
}

}  // namespace orvano::cli

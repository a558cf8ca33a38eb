// Options and run of the sensitivity command.
#include "cli/sensitivity_command.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "analysis/sensitivity.h"
#include "cli/analysis_options.h"
#include "cli/number_text.h"
#include "cli/sensitivity_output.h"

namespace orvano::cli {
namespace {

bool ReadWindow(const std::string& text, long long& seconds, std::string& error) {
  const auto hours = ParseFiniteNumber(text);
  if (!hours) return FailNaming(error, "--window", "'" + text + "' is not a finite number of hours");
  if (!(*hours > 0 && *hours <= analysis::kMaxSensitivityHours))
    return FailNaming(error, "--window", "'" + text + "' hours is outside 0 < HOURS <= 24");
  seconds = std::llround(*hours * 3600);
  if (seconds < 1) return FailNaming(error, "--window", "'" + text + "' hours is less than one second");
  return true;
}

}  // namespace

void AddSensitivityOptions(CLI::App& command, SensitivityArgs& args) {
  AddBirthOptions(command, args.birth);
  command.add_option("--window", args.window, "hours before and after the stated time, up to 24 (default 2)")
      ->type_name("HOURS");
  command.add_option("--houses", args.houses,
                     "house system of the cusp sub lords: " + std::string(analysis::kHouseSystemChoices) +
                         " (default placidus)")
      ->type_name("SYSTEM");
  command.add_flag("--json", args.json, "write one JSON object instead of text");
}

std::optional<SensitivityRequest> BuildSensitivityRequest(const SensitivityArgs& args, std::string& error) {
  SensitivityRequest request;
  const auto birth = ReadBirthOptions(args.birth, error);
  if (!birth || !ReadWindow(args.window, request.windowSeconds, error) ||
      (args.houses && !ReadHousesOption(*args.houses, request.cuspSystem, error)))
    return std::nullopt;
  request.birth = *birth;
  request.json = args.json;
  return request;
}

int RunSensitivityCommand(const SensitivityRequest& request, std::ostream& out, std::ostream& err) {
  horoscope::THorosVCL stated;
  stated.Calculate(request.birth, true);
  const auto map = analysis::MapSensitivity(request.birth, request.windowSeconds, request.cuspSystem);
  std::string text;
  if (!map) {
    if (!request.json) {
      err << "orvano-cli: the calculation failed for this birth data within the window (arithmetic failure)\n";
      return 1;
    }
    AppendSensitivityJson(stated, nullptr, text);
    out << text << '\n';
    return 1;
  }
  if (request.json) {
    AppendSensitivityJson(stated, &*map, text);
    text += '\n';
  } else {
    AppendSensitivityText(stated, *map, text);
  }
  out << text;
  return out.flush() ? 0 : 1;
}

}  // namespace orvano::cli

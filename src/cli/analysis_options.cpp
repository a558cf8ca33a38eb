#include "cli/analysis_options.h"

#include <CLI/CLI.hpp>

#include "cli/chart_input.h"

namespace orvano::cli {

void AddAnalysisOptions(CLI::App& command, AnalysisArgs& args) {
  command.add_option("--houses", args.houses,
                     "house system of the analysis tables: " + std::string(analysis::kHouseSystemChoices) +
                         " (implies --extras)")
      ->type_name("SYSTEM");
  command.add_flag("--extras", args.extras,
                   "add the sixteen divisions, Vimsopaka, house cusps and KP tables (houses: porphyry)");
}

bool ReadHousesOption(const std::string& text, analysis::HouseSystem& system, std::string& error) {
  const auto chosen = analysis::HouseSystemFromText(text);
  if (!chosen)
    return FailNaming(error, "--houses", "'" + text + "' is not one of " + std::string(analysis::kHouseSystemChoices));
  system = *chosen;
  return true;
}

bool ReadAnalysisRequest(const AnalysisArgs& args, AnalysisRequest& request, std::string& error) {
  request.wanted = args.extras || args.houses.has_value();
  return !args.houses || ReadHousesOption(*args.houses, request.houses, error);
}

}  // namespace orvano::cli

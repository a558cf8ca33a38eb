// The chart command's options for the analysis tables: --extras turns them
// on, --houses SYSTEM picks the house system and turns them on too.
#pragma once

#include <optional>
#include <string>

#include "cli/analysis_request.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct AnalysisArgs {
  std::optional<std::string> houses;
  bool extras = false;
};

void AddAnalysisOptions(CLI::App& command, AnalysisArgs& args);

// The system named by --houses; false, with error naming the option, when it
// is unknown.
bool ReadHousesOption(const std::string& text, analysis::HouseSystem& system, std::string& error);

// False, with error naming --houses, when the system is unknown.
bool ReadAnalysisRequest(const AnalysisArgs& args, AnalysisRequest& request, std::string& error);

}  // namespace orvano::cli

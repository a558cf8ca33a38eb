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

// False, with error naming --houses, when the system is unknown.
bool ReadAnalysisRequest(const AnalysisArgs& args, AnalysisRequest& request, std::string& error);

}  // namespace orvano::cli

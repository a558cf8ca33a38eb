// The sensitivity command: for the birth options and a window of hours around
// the stated time, every second at which a factor of the chart changes;
// --houses SYSTEM picks the house system of the cusp sub lords (Placidus
// unless chosen).
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/sensitivity_factors.h"
#include "cli/chart_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct SensitivityArgs {
  ChartArgs birth;
  std::string window = "2";
  std::optional<std::string> houses;
  bool json = false;
};

struct SensitivityRequest {
  horoscope::BirthData birth;
  long long windowSeconds = 0;
  analysis::HouseSystem cuspSystem = analysis::kKpHouseSystem;
  bool json = false;
};

void AddSensitivityOptions(CLI::App& command, SensitivityArgs& args);

// Nothing on bad input; error then names the option and the reason.
std::optional<SensitivityRequest> BuildSensitivityRequest(const SensitivityArgs& args, std::string& error);

// Exit status: 0 done, 1 when a calculation inside the window failed.
int RunSensitivityCommand(const SensitivityRequest& request, std::ostream& out, std::ostream& err);

}  // namespace orvano::cli

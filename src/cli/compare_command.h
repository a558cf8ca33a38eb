// The compare command: one birth calculated twice, side A with --ephemeris,
// --ayanamsa and --node (classic, lahiri and mean unless given) and side B
// with A's choice changed by --versus-ephemeris, --versus-ayanamsa and
// --versus-node; without any of these, B is A under the other ephemeris.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/chart_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct CompareArgs {
  ChartArgs birth;  // with side A's ephemeris and node in birth.calculation
  std::string versusEphemeris;
  std::string versusAyanamsa;
  std::string versusNode;
  bool json = false;
};

struct CompareRequest {
  ChartInput a;
  ChartInput b;
  bool json = false;
};

void AddCompareOptions(CLI::App& command, CompareArgs& args);

// Nothing on bad input; error then names the option and the reason.
std::optional<CompareRequest> BuildCompareRequest(const CompareArgs& args, std::string& error);

// Exit status: 0 done, 1 when a calculation failed.
int RunCompareCommand(const CompareRequest& request, std::ostream& out, std::ostream& err);

}  // namespace orvano::cli

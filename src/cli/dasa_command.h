// The dasa command: the periods of one dasa system for the chart of the
// birth options, to up to five levels, with the periods running at --at;
// `dasa --list` names every system.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/chart_options.h"
#include "cli/dasa_output.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct DasaArgs {
  ChartArgs natal;
  std::string system = "vimsottari";
  std::string levels = "2";
  std::string at;
  std::string yearLength;
  bool json = false;
  bool list = false;
};

struct DasaRequest {
  horoscope::BirthData natal;
  DasaChoice choice;
  bool json = false;
  bool list = false;
};

void AddDasaOptions(CLI::App& command, DasaArgs& args);

// Nothing on bad input; error then names the option and the reason.
std::optional<DasaRequest> BuildDasaRequest(const DasaArgs& args, std::string& error);

// Exit status: 0 done, 1 when the calculation failed.
int RunDasaCommand(const DasaRequest& request, std::ostream& out, std::ostream& err);

// The system, levels and year length of a dasa request from their texts, for
// the command and the batch alike; `names` gives the option or key names used in messages.
struct DasaChoiceNames {
  std::string_view system = "--system", levels = "--levels", yearLength = "--year-length";
};
bool ReadDasaChoice(const std::string& system, const std::string& levels, const std::string& yearLength,
                    DasaChoice& choice, std::string& error, const DasaChoiceNames& names = {});

}  // namespace orvano::cli

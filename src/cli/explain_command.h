// The explain command: the longitudes another program shows for a birth, in
// a file or on standard input, and the settings that reproduce them, in plain
// words with what is left over per body.
#pragma once

#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "cli/chart_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct ExplainArgs {
  ChartArgs chart;     // the birth and this chart's own settings
  std::string values;  // the file of values; empty for standard input
  bool json = false;
};

void AddExplainOptions(CLI::App& command, ExplainArgs& args);

// Exit status: 0 explained, 1 not explained (said so), 2 bad input.
int RunExplainCommand(const ExplainArgs& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace orvano::cli

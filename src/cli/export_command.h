// The export command: many charts from birth files (".orv", ".jhd", CSV, or
// a folder of them) written as one CSV file, a row a chart with its main
// results. Its first columns are the entry boxes, so the file reads back as
// the same charts with `chart --file` and `batch --csv`.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/calculation_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct ExportArgs {
  std::vector<std::string> paths;
  std::string ayanamsa = "standard";
  bool ayanamsaGiven = false;
  CalculationArgs calculation;
};

void AddExportOptions(CLI::App& command, ExportArgs& args);

// Exit status: 0 when every chart was written, 1 when a file or a chart was
// bad (each named on err; the others are still written), 2 on bad options.
int RunExportCommand(const ExportArgs& args, std::ostream& out, std::ostream& err);

}  // namespace orvano::cli

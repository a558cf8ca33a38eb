// The yogas command: the chart of the birth options (those of `chart`) read
// against the yoga catalogue, as text or JSON (the chart's JSON with "Yogas"
// added); --rules adds a file of the user's own rules; --list prints the whole
// catalogue with its sources and needs no birth options.
#pragma once

#include <ostream>
#include <string>

#include "cli/chart_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

class YogaCommand {
 public:
  // Adds the subcommand to `app`; the object must stay where it is while the
  // command line is parsed, as the options write into it.
  explicit YogaCommand(CLI::App& app);
  YogaCommand(const YogaCommand&) = delete;
  YogaCommand& operator=(const YogaCommand&) = delete;

  bool Parsed() const;
  // Exit status: 0 done, 1 when the calculation failed, 2 on bad input. Rules
  // that do not parse are reported on `err` by file and line and skipped.
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  CLI::App* command_ = nullptr;
  ChartArgs chart_;
  std::string rulesFile_;
  bool list_ = false;
};

}  // namespace orvano::cli

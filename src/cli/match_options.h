// The options of the match command: the bride's birth data with the prefix
// --a- (or her birth-data file, --a-file), the groom's with --b-, and --json;
// and their conversion into one checked match request.
#pragma once

#include <optional>
#include <string>

#include "cli/chart_input.h"
#include "cli/chart_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct MatchArgs {
  ChartArgs a;  // the bride
  ChartArgs b;  // the groom
  std::string aFile;
  std::string bFile;
  bool json = false;
};

struct MatchPersonInput {
  ChartInput chart;
  std::string name;  // UTF-8, from a birth-data file; empty otherwise
};

struct MatchRequest {
  MatchPersonInput bride;
  MatchPersonInput groom;
  bool json = false;
};

void AddMatchOptions(CLI::App& command, MatchArgs& args);

// Nothing on bad input; error then holds one line naming the option and the
// reason, such as "--b-date: month 13 is outside 1..12".
std::optional<MatchRequest> BuildMatchRequest(const MatchArgs& args, std::string& error);

}  // namespace orvano::cli

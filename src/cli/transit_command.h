// The transit command: a natal chart from the birth options and the transit
// chart of one moment (--at, on the birth's own clock unless --at-zone names
// another zone), read against it: houses from the natal Lagna and Moon, the
// natal bindus of each sign occupied, sade sati and the dasa running then.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/clock_time.h"
#include "cli/chart_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct TransitArgs {
  ChartArgs natal;
  std::string at;
  std::string atZone;
  bool json = false;
};

struct TransitRequest {
  horoscope::BirthData natal;
  analysis::ClockTime at;
  double atZone = 0.0;
  bool json = false;
};

void AddTransitOptions(CLI::App& command, TransitArgs& args);

// Nothing on bad input; error then names the option and the reason.
std::optional<TransitRequest> BuildTransitRequest(const TransitArgs& args, std::string& error);

// Exit status: 0 done, 1 when a calculation failed.
int RunTransitCommand(const TransitRequest& request, std::ostream& out, std::ostream& err);

}  // namespace orvano::cli

// The annual command: the Tajaka chart of one year of a birth (the chart
// command's options with --age), of one of its months, or its Tithi
// Pravesha, at the birth place or at a place of residence.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/annual/annual_chart.h"
#include "cli/chart_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct AnnualArgs {
  ChartArgs chart;
  std::string age;
  std::string month;
  bool tithiPravesha = false;
  std::string atLatitude;
  std::string atLongitude;
  std::string atZone;
};

struct AnnualCommandRequest {
  ChartRequest chart;
  analysis::annual::AnnualRequest annual;
};

void AddAnnualOptions(CLI::App& command, AnnualArgs& args);

// Nothing on bad input; error then names the option and the reason.
std::optional<AnnualCommandRequest> BuildAnnualRequest(const AnnualArgs& args, std::string& error);

// Exit status: 0 done, 1 when a calculation failed or the image could not be written.
int RunAnnualCommand(const AnnualCommandRequest& request, std::ostream& out, std::ostream& err);

}  // namespace orvano::cli

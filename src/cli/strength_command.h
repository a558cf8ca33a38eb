// The strength command: the chart options, and the strengths of that chart
// as text or JSON (strength_text.h, strength_json.h), with the choices where
// the schools differ as options.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "analysis/strength/strength_report.h"
#include "cli/chart_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct StrengthArgs {
  ChartArgs chart;
  std::optional<std::string> houses;
  std::string sunrise = "upper-limb";
  std::string hora = "equal";
  std::string nodeAspects = "excluded";
  std::string gulika = "start";
  std::string mandi = "middle";
};

struct StrengthRequest {
  ChartInput input;
  analysis::StrengthOptions options;
  bool json = false;
};

void AddStrengthOptions(CLI::App& command, StrengthArgs& args);

// Nothing on bad input; error then names the option and the reason.
std::optional<StrengthRequest> BuildStrengthRequest(const StrengthArgs& args, std::string& error);

// Exit status: 0 done, 1 when the chart's calculation failed.
int RunStrengthCommand(const StrengthRequest& request, std::ostream& out, std::ostream& err);

// The command on the application, its options bound to this object (which
// therefore stays where it was made): whether it was given, and its run
// (2 on bad input, with the message on err).
class StrengthCommand {
 public:
  explicit StrengthCommand(CLI::App& app);
  StrengthCommand(const StrengthCommand&) = delete;
  StrengthCommand& operator=(const StrengthCommand&) = delete;
  bool Parsed() const;
  int Run(std::ostream& out, std::ostream& err) const;

 private:
  StrengthArgs args_;
  CLI::App* command_;
};

}  // namespace orvano::cli

#include "cli/yoga_command.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "analysis/yoga/yoga_catalogue.h"
#include "cli/chart_json.h"
#include "cli/yoga_text.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {
namespace {

constexpr int kBadInput = 2;

// The birth options are needed unless only the catalogue is listed, so the
// command checks them itself instead of CLI11.
const char* MissingBirthOption(const ChartArgs& args) {
  if (args.date.empty()) return "--date";
  if (args.time.empty()) return "--time";
  if (args.zone.empty()) return "--zone";
  if (args.latitude.empty()) return "--lat";
  if (args.longitude.empty()) return "--lon";
  return nullptr;
}

}  // namespace

YogaCommand::YogaCommand(CLI::App& app) {
  command_ = app.add_subcommand(
      "yogas", "Read one chart against the yoga catalogue: the yogas and doshas present, the bodies and houses "
               "that make them, their cancellations and sources.");
  AddChartOptions(*command_, chart_);
  for (CLI::Option* option : command_->get_options()) option->required(false);
  command_->add_option("--rules", rulesFile_, "a file of further rules in the catalogue's format")->type_name("FILE");
  command_->add_flag("--list", list_, "print the whole catalogue with its sources instead of reading a chart");
}

bool YogaCommand::Parsed() const { return command_->parsed(); }

int YogaCommand::Run(std::ostream& out, std::ostream& err) const {
  analysis::yoga::ParsedRules rules = analysis::yoga::ShippedCatalogue();
  if (!rulesFile_.empty()) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(rulesFile_, error)) {
      err << "orvano-cli: --rules: '" << rulesFile_ << "' is not a readable file\n";
      return kBadInput;
    }
    analysis::yoga::LoadRuleFile(rulesFile_, rules);
  }
  for (const auto& problem : rules.problems) err << "orvano-cli: yogas: " << problem.Text() << " (entry skipped)\n";

  std::string text;
  if (list_) {
    AppendCatalogueText(rules, text);
    out << text;
    return out.flush() ? 0 : 1;
  }
  if (const char* missing = MissingBirthOption(chart_)) {
    err << "orvano-cli: " << missing << " is required (or give --list)\n";
    return kBadInput;
  }
  std::string error;
  auto request = BuildChartRequest(chart_, error);
  if (!request) {
    err << "orvano-cli: " << error << '\n';
    return kBadInput;
  }
  request->input.analysis.yogas = &rules;

  horoscope::THorosVCL horoscope;
  horoscope.Calculate(request->input.birth, request->input.full, request->input.settings);
  if (!horoscope.Calculated && !request->json) {
    err << "orvano-cli: the calculation failed for this birth data (arithmetic failure)\n";
    return 1;
  }
  if (request->json) {
    AppendChartJson(horoscope, text, request->input.analysis);
    text += '\n';
  } else {
    AppendYogasText(horoscope, rules, text);
  }
  out << text;
  if (!horoscope.Calculated) return 1;
  return out.flush() ? 0 : 1;
}

}  // namespace orvano::cli

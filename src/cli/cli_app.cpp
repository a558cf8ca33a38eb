#include "cli/cli_app.h"

#include <algorithm>
#include <string>
#include <vector>

// GCC 12 sees a "potential null pointer dereference" in CLI11's inlined
// string splitting, a known false alarm of its vector reallocation analysis.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "cli/annual_command.h"
#include "cli/batch_runner.h"
#include "cli/chart_command.h"
#include "cli/chart_options.h"
#include "cli/compare_command.h"
#include "cli/dasa_command.h"
#include "cli/explain_command.h"
#include "cli/export_command.h"
#include "cli/match_command.h"
#include "cli/match_options.h"
#include "cli/option_reading.h"
#include "cli/profile_expansion.h"
#include "cli/sensitivity_command.h"
#include "cli/strength_command.h"
#include "cli/transit_command.h"
#include "cli/yoga_command.h"

namespace orvano::cli {
namespace {

constexpr int kBadInput = 2;
constexpr const char* kCommandList = "chart, batch, match, transit, sensitivity, strength, dasa, yogas, annual, compare, export or explain";
constexpr WholeRange kThreadRange{1, kMaxBatchThreads};

int ReportBadInput(std::ostream& err, const std::string& message) {
  err << "orvano-cli: " << message << '\n';
  return kBadInput;
}

// A command's request built from its parsed options, then run; bad input
// stops before anything is calculated.
template <typename Build, typename Run, typename Args>
int RunParsed(Build build, Run run, const Args& args, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto request = build(args, error);
  if (!request) return ReportBadInput(err, error);
  return run(*request, out, err);
}

int RunBatchCommand(const std::string& threadsText, bool csv, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  BatchOptions options;
  options.threads = DefaultBatchThreads();
  options.csv = csv;
  std::string error;
  if (!threadsText.empty() &&
      !ReadWholeOption("--threads", "thread count", threadsText, kThreadRange, options.threads,
                       error))
    return ReportBadInput(err, error);
  const BatchSummary summary = RunBatch(in, out, options);
  if (summary.readFailed) err << "orvano-cli: batch: reading standard input failed\n";
  if (summary.writeFailed) err << "orvano-cli: batch: writing standard output failed\n";
  return summary.AllCalculated() ? 0 : 1;
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::istream& in, std::ostream& out,
           std::ostream& err) {
  CLI::App app{"Sidereal horoscopes without a window.", "orvano-cli"};
  app.require_subcommand(0, 1);

  ChartArgs chartArgs;
  CLI::App* chart = app.add_subcommand("chart", "Calculate one chart and print it as text or JSON.");
  AddChartOptions(*chart, chartArgs);

  MatchArgs matchArgs;
  CLI::App* match = app.add_subcommand(
      "match", "Match two charts: A the bride, B the groom; the eight kutas, the ten poruthams and "
               "the Mars check.");
  AddMatchOptions(*match, matchArgs);

  CompareArgs compareArgs;
  CLI::App* compare = app.add_subcommand(
      "compare", "Calculate one birth twice (classic and precise ephemeris, or two ayanamsas) and show the "
                 "longitudes side by side with every derived value that differs.");
  AddCompareOptions(*compare, compareArgs);

  std::string threadsText;
  CLI::App* batch = app.add_subcommand(
      "batch", "Read one JSON chart object per line on standard input and write one JSON result "
               "per line, in input order.");
  batch->add_option("--threads", threadsText,
                    "worker threads, 1.." + std::to_string(kMaxBatchThreads) + " (default: one per hardware thread)")
      ->type_name("N");
  bool batchCsv = false;
  batch->add_flag("--csv", batchCsv,
                  "read a CSV file of charts instead: a header row naming the columns (Year, Month, Day, Hour, "
                  "Minute, Latitude, Longitude, Zone, optional Correction and any batch key), one chart a row");

  ExportArgs exportArgs;
  CLI::App* exportCommand = app.add_subcommand(
      "export", "Write the charts of birth files (.orv, .jhd, CSV, or folders of them) as one CSV file with "
                "their main results; it reads back with chart --file and batch --csv.");
  AddExportOptions(*exportCommand, exportArgs);

  ExplainArgs explainArgs;
  CLI::App* explainCommand = app.add_subcommand(
      "explain", "Find the settings that reproduce the longitudes another program shows for this birth, and "
                 "say in words what explains each difference.");
  AddExplainOptions(*explainCommand, explainArgs);

  TransitArgs transitArgs;
  CLI::App* transit = app.add_subcommand(
      "transit", "Read the transit of one moment against a natal chart: houses, bindus, sade sati, running dasa.");
  AddTransitOptions(*transit, transitArgs);

  SensitivityArgs sensitivityArgs;
  CLI::App* sensitivity = app.add_subcommand(
      "sensitivity", "List the times, to the second, at which the chart's factors change around the birth time.");
  AddSensitivityOptions(*sensitivity, sensitivityArgs);

  AnnualArgs annualArgs;
  CLI::App* annual = app.add_subcommand("annual", "Cast the Tajaka annual chart of one year of a birth, with its tables.");
  AddAnnualOptions(*annual, annualArgs);
  DasaArgs dasaArgs;
  CLI::App* dasa = app.add_subcommand("dasa", "List the periods of a dasa system for one chart, to five levels; --list names every system.");
  AddDasaOptions(*dasa, dasaArgs);
  YogaCommand yogas(app);
  const StrengthCommand strength(app);

  // Stray words come back from parsing, for a message clearer than CLI11's.
  app.allow_extras();
  std::string profileError;
  const auto expanded = ExpandProfile(app, std::vector<std::string>(argv + std::min(argc, 1), argv + argc), profileError);
  if (!expanded) return ReportBadInput(err, profileError);
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(expanded->rbegin(), expanded->rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return app.exit(e, out, err);  // --help
    return ReportBadInput(err, e.what());
  }
  if (!app.remaining().empty())
    return ReportBadInput(err, "'" + app.remaining().front() +
                                   "' is not a command or option; the commands are " + std::string(kCommandList));

  if (chart->parsed()) return RunParsed(BuildChartRequest, RunChartCommand, chartArgs, out, err);
  if (match->parsed()) return RunParsed(BuildMatchRequest, RunMatchCommand, matchArgs, out, err);
  if (transit->parsed())
    return RunParsed(BuildTransitRequest, RunTransitCommand, transitArgs, out, err);
  if (sensitivity->parsed())
    return RunParsed(BuildSensitivityRequest, RunSensitivityCommand, sensitivityArgs, out, err);
  if (compare->parsed())
    return RunParsed(BuildCompareRequest, RunCompareCommand, compareArgs, out, err);
  if (annual->parsed()) return RunParsed(BuildAnnualRequest, RunAnnualCommand, annualArgs, out, err);
  if (dasa->parsed()) return RunParsed(BuildDasaRequest, RunDasaCommand, dasaArgs, out, err);
  if (yogas.Parsed()) return yogas.Run(out, err);
  if (strength.Parsed()) return strength.Run(out, err);
  if (explainCommand->parsed()) return RunExplainCommand(explainArgs, in, out, err);
  if (exportCommand->parsed()) return RunExportCommand(exportArgs, out, err);
  if (batch->parsed()) return RunBatchCommand(threadsText, batchCsv, in, out, err);
  return ReportBadInput(err, "a command is needed: " + std::string(kCommandList) + " (see --help)");
}

}  // namespace orvano::cli

// Options and run of the compare command.
#include "cli/compare_command.h"

#include <CLI/CLI.hpp>

#include "analysis/compare.h"
#include "cli/compare_output.h"

namespace orvano::cli {
namespace {

constexpr CalculationOptionNames kVersusNames{"--versus-ephemeris", "--versus-node", "--versus-ayanamsa"};

// Side B: A's texts with the versus options put in; with none of them the
// other ephemeris (and the mean node when that is the classic one).
CalculationArgs VersusCalculation(const CompareArgs& args) {
  CalculationArgs versus = args.birth.calculation;
  if (args.versusEphemeris.empty() && args.versusAyanamsa.empty() && args.versusNode.empty()) {
    const auto ephemeris = EphemerisFromText(versus.ephemeris);
    const bool toPrecise = ephemeris != horoscope::EphemerisKind::Precise;
    versus.ephemeris = toPrecise ? "precise" : "classic";
    if (!toPrecise) versus.node = "mean";
    return versus;
  }
  if (!args.versusEphemeris.empty()) versus.ephemeris = args.versusEphemeris;
  if (!args.versusNode.empty()) versus.node = args.versusNode;
  return versus;
}

}  // namespace

void AddCompareOptions(CLI::App& command, CompareArgs& args) {
  args.birth.ayanamsa = "lahiri";
  AddBirthOptions(command, args.birth);
  AddEphemerisOptions(command, args.birth.calculation);
  command.add_option(std::string(kVersusNames.ephemeris), args.versusEphemeris, "side B's ephemeris")
      ->type_name("classic|precise");
  command.add_option(std::string(kVersusNames.ayanamsa), args.versusAyanamsa, "side B's ayanamsa")
      ->type_name("NAME|CODE");
  command.add_option(std::string(kVersusNames.node), args.versusNode, "side B's lunar node")
      ->type_name("mean|true");
  command.add_flag("--json", args.json, "write one JSON object instead of text");
}

std::optional<CompareRequest> BuildCompareRequest(const CompareArgs& args, std::string& error) {
  CompareRequest request;
  const auto a = ReadChartInput(args.birth, args.birth.calculation, {args.birth.ayanamsa, true}, error,
                                CalculationOptionNames{});
  if (!a) return std::nullopt;
  const bool versusAyanamsa = !args.versusAyanamsa.empty();
  const auto b = ReadChartInput(args.birth, VersusCalculation(args),
                                {versusAyanamsa ? args.versusAyanamsa : args.birth.ayanamsa, true}, error,
                                kVersusNames);
  if (!b) return std::nullopt;
  request.a = *a;
  request.b = *b;
  request.json = args.json;
  return request;
}

int RunCompareCommand(const CompareRequest& request, std::ostream& out, std::ostream& err) {
  horoscope::THorosVCL a;
  horoscope::THorosVCL b;
  a.Calculate(request.a.birth, true, request.a.settings);
  b.Calculate(request.b.birth, true, request.b.settings);

  std::string text;
  if (!a.Calculated || !b.Calculated) {
    if (request.json) {
      AppendCompareFailureJson(request, a, b, text);
      out << text << '\n';
    }
    for (const auto* side : {&a, &b}) {
      if (!side->Calculated)
        err << "orvano-cli: compare: chart " << (side == &a ? 'A' : 'B') << " not calculated: "
            << side->FailureReason << '\n';
    }
    return 1;
  }
  const analysis::ChartComparison comparison = analysis::CompareCharts(a, b);
  if (request.json) {
    AppendCompareJson(request, comparison, text);
    text += '\n';
  } else {
    AppendCompareText(request, comparison, text);
  }
  out << text;
  return out.flush() ? 0 : 1;
}

}  // namespace orvano::cli

// Options and run of the strength command.
#include "cli/strength_command.h"


#include <CLI/CLI.hpp>
#include <array>
#include <string_view>
#include <utility>

#include "cli/chart_command.h"
#include "cli/chart_json.h"
#include "cli/json_writer.h"
#include "cli/strength_json.h"
#include "cli/strength_text.h"

namespace orvano::cli {
namespace {

using namespace analysis;

template <typename Choice, std::size_t N>
bool ReadChoice(std::string_view option, const std::string& text, const std::array<std::pair<std::string_view, Choice>, N>& choices,
                Choice& chosen, std::string& error) {
  std::string names;
  for (const auto& [name, value] : choices) {
    if (text == name) {
      chosen = value;
      return true;
    }
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  return FailNaming(error, option, "'" + text + "' is not one of " + names);
}

constexpr std::array<std::pair<std::string_view, SunriseDefinition>, 3> kSunrises = {{
    {"upper-limb", SunriseDefinition::UpperLimb},
    {"centre", SunriseDefinition::CentreRefracted},
    {"centre-geometric", SunriseDefinition::CentreGeometric},
}};
constexpr std::array<std::pair<std::string_view, HoraLength>, 2> kHoras = {{
    {"equal", HoraLength::EqualHours},
    {"twelfths", HoraLength::DayAndNightTwelfths},
}};
constexpr std::array<std::pair<std::string_view, NodeAspects>, 2> kNodeAspects = {{
    {"excluded", NodeAspects::Excluded},
    {"malefics", NodeAspects::AsMalefics},
}};
constexpr std::array<std::pair<std::string_view, PartPoint>, 3> kPartPoints = {{
    {"start", PartPoint::Start},
    {"middle", PartPoint::Middle},
    {"end", PartPoint::End},
}};

}  // namespace

void AddStrengthOptions(CLI::App& command, StrengthArgs& args) {
  AddBirthOptions(command, args.chart);
  AddEphemerisOptions(command, args.chart.calculation);
  command.add_flag("--no-full", args.chart.noFull, "leave out the Ashtakavarga and its reductions");
  command.add_flag("--json", args.chart.json, "write one JSON object instead of text");
  command.add_option("--houses", args.houses,
                     "house system of Kendradi, Dig and Bhava Bala: " + std::string(kHouseSystemChoices) +
                         " (default porphyry)")
      ->type_name("SYSTEM");
  command.add_option("--sunrise", args.sunrise,
                     "the Sun's point at the horizon: upper-limb (with standard refraction, default), centre "
                     "(with refraction) or centre-geometric")
      ->type_name("POINT");
  command.add_option("--hora", args.hora, "horas: equal (1/24 of the day from sunrise, default) or twelfths "
                                          "(of the day and of the night)")
      ->type_name("KIND");
  command.add_option("--node-aspects", args.nodeAspects,
                     "Rahu and Ketu in the Drik Bala: excluded (default) or malefics")
      ->type_name("RULE");
  command.add_option("--gulika", args.gulika, "moment of Saturn's part for Gulika: start (default), middle or end")
      ->type_name("POINT");
  command.add_option("--mandi", args.mandi, "moment of Saturn's part for Mandi: start, middle (default) or end")
      ->type_name("POINT");
}

std::optional<StrengthRequest> BuildStrengthRequest(const StrengthArgs& args, std::string& error) {
  StrengthRequest request;
  const auto input = ReadChartInput(args.chart, args.chart.calculation,
                                    {args.chart.ayanamsa, args.chart.ayanamsaGiven}, error, CalculationOptionNames{});
  StrengthOptions& options = request.options;
  if (!input || (args.houses && !ReadHousesOption(*args.houses, options.houses, error)) ||
      !ReadChoice("--sunrise", args.sunrise, kSunrises, options.day.definition, error) ||
      !ReadChoice("--hora", args.hora, kHoras, options.day.hora, error) ||
      !ReadChoice("--node-aspects", args.nodeAspects, kNodeAspects, options.shadbala.nodes, error) ||
      !ReadChoice("--gulika", args.gulika, kPartPoints, options.upagrahas.gulika, error) ||
      !ReadChoice("--mandi", args.mandi, kPartPoints, options.upagrahas.mandi, error))
    return std::nullopt;
  request.input = *input;
  request.json = args.chart.json;
  return request;
}

int RunStrengthCommand(const StrengthRequest& request, std::ostream& out, std::ostream& err) {
  horoscope::THorosVCL horoscope;
  horoscope.Calculate(request.input.birth, request.input.full, request.input.settings);
  if (!horoscope.Calculated) return ReportFailedChart(horoscope, request.json, out, err);
  const StrengthReport report = StrengthReportOf(horoscope, request.options);
  const double zone = request.input.birth.Zone;
  std::string text;
  if (request.json) {
    JsonWriter json(text);
    json.BeginObject();
    json.Key("Calculated");
    json.Bool(true);
    WriteChartInput(json, horoscope);
    WriteStrengthJson(json, report, request.options, zone);
    json.EndObject();
    text += '\n';
  } else {
    AppendStrengthText(report, request.options, zone, text);
  }
  out << text;
  return out.flush() ? 0 : 1;
}

StrengthCommand::StrengthCommand(CLI::App& app)
    : command_(app.add_subcommand("strength", "Calculate one chart's strengths: sunrise and the Vedic day, Shadbala, "
                                              "Ishta and Kashta, Bhava Bala, the reduced Ashtakavarga, the upagrahas.")) {
  AddStrengthOptions(*command_, args_);
}

bool StrengthCommand::Parsed() const { return command_->parsed(); }

int StrengthCommand::Run(std::ostream& out, std::ostream& err) const {
  std::string error;
  const auto request = BuildStrengthRequest(args_, error);
  if (!request) {
    err << "orvano-cli: " << error << '\n';
    return 2;
  }
  return RunStrengthCommand(*request, out, err);
}

}  // namespace orvano::cli

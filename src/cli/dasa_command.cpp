// Options and run of the dasa command.
#include "cli/dasa_command.h"

#include <CLI/CLI.hpp>
#include <array>

#include "analysis/dasa/dasa_catalogue.h"
#include "cli/option_reading.h"

namespace orvano::cli {
namespace {

constexpr WholeRange kLevelRange{1, analysis::dasa::kMaxLevels};

// --list needs no birth, so the birth options are checked here rather than by the parser.
bool HasBirthOptions(const ChartArgs& args, std::string& error) {
  const std::array<std::pair<std::string_view, const std::string*>, 5> needed = {{
      {"--date", &args.date}, {"--time", &args.time}, {"--zone", &args.zone},
      {"--lat", &args.latitude}, {"--lon", &args.longitude}}};
  for (const auto& [name, text] : needed)
    if (text->empty()) return FailNaming(error, name, "missing; it is required unless --list is given");
  return true;
}

}  // namespace

bool ReadDasaChoice(const std::string& system, const std::string& levels, const std::string& yearLength,
                    DasaChoice& choice, std::string& error, const DasaChoiceNames& names) {
  choice.system = analysis::dasa::DasaSystemNamed(system);
  if (!choice.system)
    return FailNaming(error, names.system, "'" + system + "' is no dasa system (see dasa --list)");
  if (!ReadWholeOption(names.levels, "level count", levels, kLevelRange, choice.levels, error)) return false;
  if (!yearLength.empty()) {
    const auto length = analysis::dasa::YearLengthNamed(yearLength);
    if (!length) return FailNaming(error, names.yearLength, "'" + yearLength + "' is not julian, sidereal or savana");
    choice.yearLength = *length;
  }
  return true;
}

void AddDasaOptions(CLI::App& command, DasaArgs& args) {
  AddBirthOptions(command, args.natal);
  for (CLI::Option* option : command.get_options()) option->required(false);
  command.add_option("--system", args.system, "dasa system (default vimsottari; see --list)")->type_name("NAME");
  command.add_option("--levels", args.levels, "levels of periods, 1 (maha) .. 5 (prana); default 2")
      ->type_name("1..5");
  command.add_option("--at", args.at, "moment of the running periods, on the birth's clock")
      ->type_name("YYYY-MM-DDTHH:MM");
  command.add_option("--year-length", args.yearLength,
                     "days of a dasa year: julian 365.25 (default), sidereal 365.256364, savana 360")
      ->type_name("julian|sidereal|savana");
  command.add_flag("--json", args.json, "write one JSON object instead of text");
  command.add_flag("--list", args.list, "name every dasa system and stop");
}

std::optional<DasaRequest> BuildDasaRequest(const DasaArgs& args, std::string& error) {
  DasaRequest request;
  request.list = args.list;
  if (args.list) return request;
  if (!HasBirthOptions(args.natal, error)) return std::nullopt;
  const auto natal = ReadBirthOptions(args.natal, error);
  if (!natal || !ReadDasaChoice(args.system, args.levels, args.yearLength, request.choice, error))
    return std::nullopt;
  if (!args.at.empty()) {
    analysis::ClockTime at;
    if (!ReadMomentOption("--at", args.at, at, error)) return std::nullopt;
    request.choice.at = analysis::Normalized(at);
  }
  request.natal = *natal;
  request.json = args.json;
  return request;
}

int RunDasaCommand(const DasaRequest& request, std::ostream& out, std::ostream& err) {
  std::string text;
  if (request.list) {
    AppendDasaList(text);
    out << text;
    return out.flush() ? 0 : 1;
  }
  horoscope::THorosVCL natal;
  natal.Calculate(request.natal, false);
  if (!natal.Calculated) {
    err << "orvano-cli: the calculation failed for this birth data (arithmetic failure)\n";
    return 1;
  }
  const DasaReport report = MakeDasaReport(natal, request.choice);
  if (request.json) {
    AppendDasaJson(report, natal, text);
    text += '\n';
  } else {
    AppendDasaText(report, text);
  }
  out << text;
  return out.flush() ? 0 : 1;
}

}  // namespace orvano::cli

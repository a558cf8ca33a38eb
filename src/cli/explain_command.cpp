// Reading the values, fitting the settings, and writing the answer as text or JSON.
#include "cli/explain_command.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <iterator>
#include <sstream>

#include "analysis/dasa/dasa_calendar.h"
#include "analysis/explain/given_values.h"
#include "analysis/explain/settings_fit.h"
#include "birthfiles/file_bytes.h"
#include "cli/json_writer.h"
#include "horoscope/name_tables.h"

namespace orvano::cli {
namespace {

namespace explain = analysis::explain;

std::string BodyName(int body) {
  std::string name(horoscope::names::kBodyName[static_cast<std::size_t>(body)]);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

std::optional<std::string> ReadValuesText(const ExplainArgs& args, std::istream& in, std::string& error) {
  if (!args.values.empty()) return birthfiles::ReadFileBytes(args.values, birthfiles::kChartFileLimit, error);
  std::string text;
  char buffer[4096];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > birthfiles::kChartFileLimit) {
      error = "standard input holds more than 1 MiB";
      return std::nullopt;
    }
  }
  return text;
}

void WriteJson(const explain::Explanation& found, std::ostream& out) {
  std::string text;
  JsonWriter json(text);
  json.BeginObject();
  json.Key("Explained");
  json.Bool(found.explained);
  json.Key("Settings");
  json.BeginObject();
  json.Key("Ephemeris");
  json.Utf8String(found.settings.ephemeris == horoscope::EphemerisKind::Precise ? "precise" : "classic");
  json.Key("Ayanamsa");
  json.Utf8String(found.settings.fittedAyanamsa ? "constant" : explain::AyanamsaName(found.settings));
  json.Key("AyanamsaDegrees");
  if (found.settings.fittedAyanamsa) {
    json.Number(*found.settings.fittedAyanamsa);
  } else {
    json.Null();
  }
  json.Key("Node");
  json.Utf8String(found.settings.node == ephemeris::NodeKind::True ? "true" : "mean");
  json.Key("NodeKnown");
  json.Bool(found.nodeKnown);
  json.Key("TimeShiftMinutes");
  json.Integer(found.settings.shiftMinutes);
  json.Key("YearLength");
  if (found.settings.yearLength) {
    json.Utf8String(analysis::dasa::YearLengthName(*found.settings.yearLength));
  } else {
    json.Null();
  }
  json.EndObject();
  json.Key("Residuals");
  json.BeginObject();
  for (const auto& residual : found.residuals) {
    json.Key(BodyName(residual.body));
    json.Number(residual.arcSeconds);
  }
  json.EndObject();
  json.Key("DasaResiduals");
  json.BeginObject();
  for (const auto& residual : found.dasaResiduals) {
    json.Key(BodyName(residual.lord));
    json.Number(residual.days);
  }
  json.EndObject();
  json.Key("Explanation");
  std::string words;
  for (const std::string& sentence : found.sentences) words += (words.empty() ? "" : " ") + sentence;
  json.Utf8String(words);
  json.EndObject();
  out << text << '\n';
}

void WriteText(const explain::Explanation& found, std::ostream& out) {
  for (const std::string& sentence : found.sentences) out << sentence << '\n';
  if (!found.residuals.empty()) out << "\nLeft over (given minus calculated, arc seconds):\n";
  for (const auto& residual : found.residuals) {
    char line[64];
    std::snprintf(line, sizeof line, "  %-8s %+9.1f\n", BodyName(residual.body).c_str(), residual.arcSeconds);
    out << line;
  }
  if (found.dasaResiduals.empty()) return;
  out << "\nDasa starts left over (given minus calculated, days):\n";
  for (const auto& residual : found.dasaResiduals) {
    char line[64];
    std::snprintf(line, sizeof line, "  %-8s %+9.1f\n", BodyName(residual.lord).c_str(), residual.days);
    out << line;
  }
}

}  // namespace

void AddExplainOptions(CLI::App& command, ExplainArgs& args) {
  AddBirthOptions(command, args.chart, BirthSource::kOptionsOrFile);
  AddEphemerisOptions(command, args.chart.calculation);
  command.add_option("--values", args.values,
                     "the other program's values, one body a line (\"Sun 252.5823\", \"Moon Sg 12°34'56\\\"\", "
                     "\"Lagna 12 Sag 34\") and maha dasa starts (\"Dasa Venus 1985-03-12\"); default standard input")
      ->type_name("FILE");
  command.add_flag("--json", args.json, "write one JSON object instead of text");
}

int RunExplainCommand(const ExplainArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string error;
  const auto input = ReadChartInput(args.chart, args.chart.calculation,
                                    {args.chart.ayanamsa, args.chart.ayanamsaGiven}, error, {});
  if (!input) {
    err << "orvano-cli: " << error << '\n';
    return 2;
  }
  const auto text = ReadValuesText(args, in, error);
  if (!text) {
    err << "orvano-cli: --values: " << error << '\n';
    return 2;
  }
  const explain::GivenValues given = explain::ParseGivenValues(*text);
  const std::string source = args.values.empty() ? "standard input" : args.values;
  for (const std::string& bad : given.errors) err << "orvano-cli: --values: " << source << ": " << bad << '\n';
  if (!given.errors.empty()) return 2;
  if (given.longitudes.empty() && given.dasaStarts.empty()) {
    err << "orvano-cli: --values: " << source << " holds no values; give one body a line, such as \"Sun 252.5823\"\n";
    return 2;
  }
  const explain::Explanation found =
      explain::ExplainValues(input->birth, input->settings, given.longitudes, given.dasaStarts);
  if (args.json) {
    WriteJson(found, out);
  } else {
    WriteText(found, out);
  }
  out.flush();
  return found.explained ? 0 : 1;
}

}  // namespace orvano::cli

// Writing many charts from birth files as one CSV file.
#include "cli/export_command.h"

#include <CLI/CLI.hpp>
#include <array>
#include <string_view>

#include "birthfiles/csv_records.h"
#include "birthfiles/birth_file_reader.h"
#include "cli/birth_file_input.h"
#include "cli/chart_options.h"
#include "cli/cp1252.h"
#include "cli/shortest_double.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {
namespace {

// The results after the box columns, in body-index order where they are bodies.
constexpr std::array<std::string_view, 13> kBodyColumns = {
    "Lagna", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn",
    "Moon", "Rahu", "Ketu", "Uranus", "Neptune", "Pluto"};

std::string Header() {
  std::string line;
  for (const auto& named : birthfiles::kNamedBoxes) line += std::string(named.name) + ",";
  // Named as the batch keys, so that batch --csv calculates with the same settings.
  line += "Ayanamsa,Ephemeris,Node,AyanamsaDegrees";
  for (const auto body : kBodyColumns) line += "," + std::string(body);
  return line + ",Rashi,Nakshatra,NakshatraPada,DasaBorn,BalDasa\n";
}

std::string NumberText(double value) {
  char buffer[kShortestDoubleRoom];
  return {buffer, WriteShortestDouble(buffer, value)};
}

std::string EngineText(std::string_view cp1252) { return birthfiles::CsvField(Cp1252ToUtf8(cp1252)); }

// One chart's row, or nothing with error when its boxes do not check.
std::optional<std::string> ChartRow(const birthfiles::BirthFileChart& chart, const ExportArgs& args, std::string& error) {
  ChartArgs birth;
  const birthfiles::BirthBoxes& boxes = chart.boxes;
  birth.date = boxes.year + "-" + boxes.month + "-" + boxes.day;
  birth.time = boxes.hour + ":" + boxes.minute;
  birth.zone = boxes.zone;
  birth.correction = boxes.correction;
  birth.latitude = boxes.latitude;
  birth.longitude = boxes.longitude;
  std::string checkError;
  const auto input = ReadChartInput(birth, args.calculation, {args.ayanamsa, args.ayanamsaGiven}, checkError, {});
  if (!input) {
    error = FileFieldMessage(chart.place, checkError);
    return std::nullopt;
  }
  horoscope::THorosVCL h;
  h.Calculate(input->birth, true, input->settings);
  if (!h.Calculated) {
    error = chart.place + ": the calculation failed (" + h.FailureReason + ")";
    return std::nullopt;
  }
  std::string row;
  for (const auto& named : birthfiles::kNamedBoxes) row += birthfiles::CsvField(boxes.*named.box) + ",";
  row += std::string(AyanamsaNameOf(input->birth, input->settings)) + "," + EphemerisName(input->settings.Ephemeris) +
         "," + NodeName(input->settings.Node) + "," + NumberText(h.Working().AyanamsaDegrees);
  for (std::size_t body = 0; body < kBodyColumns.size(); ++body) row += "," + NumberText(h.BodyLongitude[body]);
  row += "," + EngineText(h.Rashi) + "," + EngineText(h.Nakshatra) + "," + std::to_string(h.NakshatraPada) + "," +
         EngineText(h.DasaBorn) + "," + EngineText(h.BalDasa) + "\n";
  return row;
}

}  // namespace

void AddExportOptions(CLI::App& command, ExportArgs& args) {
  command.add_option("paths", args.paths, "birth files (.orv, .jhd, .csv) or folders of them")
      ->required()
      ->type_name("PATH...");
  command.add_option("--ayanamsa", args.ayanamsa, "as for chart (default standard)")
      ->type_name("NAME|CODE")
      ->each([&args](const std::string&) { args.ayanamsaGiven = true; });
  AddEphemerisOptions(command, args.calculation);
}

int RunExportCommand(const ExportArgs& args, std::ostream& out, std::ostream& err) {
  // The settings are checked once, on a chart of their own, before any output.
  ChartArgs probe;
  probe.date = "2000-01-01";
  probe.time = "12:00";
  probe.zone = probe.latitude = probe.longitude = "0";
  std::string error;
  if (!ReadChartInput(probe, args.calculation, {args.ayanamsa, args.ayanamsaGiven}, error, {})) {
    err << "orvano-cli: " << error << '\n';
    return 2;
  }
  out << Header();
  bool allGood = true;
  for (const std::string& path : args.paths) {
    allGood = birthfiles::ForEachBirthFileChart(path, [&](birthfiles::BirthFileEntry entry) {
                if (!entry.chart) {
                  err << "orvano-cli: " << entry.error << '\n';
                  return true;
                }
                const auto row = ChartRow(*entry.chart, args, error);
                if (row) {
                  out << *row;
                } else {
                  err << "orvano-cli: " << error << '\n';
                  allGood = false;
                }
                return static_cast<bool>(out);
              }) && allGood;
  }
  out.flush();
  if (!out) {
    err << "orvano-cli: export: writing standard output failed\n";
    return 1;
  }
  return allGood ? 0 : 1;
}

}  // namespace orvano::cli

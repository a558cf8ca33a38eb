#include "cli/chart_options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <regex>
#include <string_view>

#include "birthfiles/birth_file_reader.h"
#include "cli/birth_file_input.h"
#include "cli/number_text.h"
#include "cli/option_reading.h"

namespace orvano::cli {
namespace {

bool ReadDate(const std::string& text, horoscope::BirthData& birth, std::string& error) {
  static const std::regex kDatePattern("([+-]?[0-9]+)-([0-9]{1,2})-([0-9]{1,2})");
  std::smatch match;
  if (!std::regex_match(text, match, kDatePattern))
    return FailNaming(error, "--date", "'" + text + "' is not a date of the form YYYY-MM-DD");
  return ReadWholeOption("--date", "year", match[1].str(), kYearRange, birth.Year, error) &&
         ReadWholeOption("--date", "month", match[2].str(), kMonthRange, birth.Month, error) &&
         ReadWholeOption("--date", "day", match[3].str(), kDayRange, birth.Day, error);
}

bool ReadTime(const std::string& text, horoscope::BirthData& birth, std::string& error) {
  static const std::regex kTimePattern("([0-9]{1,2}):([0-9]{1,2})");
  std::smatch match;
  if (!std::regex_match(text, match, kTimePattern))
    return FailNaming(error, "--time", "'" + text + "' is not a time of the form HH:MM");
  return ReadWholeOption("--time", "hour", match[1].str(), kHourRange, birth.Hour, error) &&
         ReadWholeOption("--time", "minute", match[2].str(), kMinuteRange, birth.Minute, error);
}

bool ReadNumber(std::string_view option, const std::string& text, double& field,
                std::string& error) {
  const auto value = ParseFiniteNumber(text);
  if (!value) return FailNaming(error, option, "'" + text + "' is not a finite number");
  field = *value;
  return true;
}

bool ReadZone(const ChartArgs& args, horoscope::BirthData& birth, std::string& error) {
  double zone = 0.0;
  double correction = 0.0;
  if (!ReadNumber("--zone", args.zone, zone, error) ||
      !ReadNumber("--correction", args.correction, correction, error))
    return false;
  birth.Zone = zone + correction;
  if (!std::isfinite(birth.Zone))
    return FailNaming(error, "--correction", "the zone plus the correction is not a finite number");
  return true;
}

bool ReadTypedMomentAndPlace(const ChartArgs& args, horoscope::BirthData& birth, std::string& error) {
  return ReadDate(args.date, birth, error) && ReadTime(args.time, birth, error) && ReadZone(args, birth, error) &&
         ReadNumber("--lat", args.latitude, birth.Latitude, error) &&
         ReadNumber("--lon", args.longitude, birth.Longitude, error);
}

constexpr WholeRange kRowRange{1, 100000000};

// The six birth options as a file's boxes give them; a file's check names
// the file, the line and its fields instead of the options.
bool ReadFileMomentAndPlace(const ChartArgs& args, horoscope::BirthData& birth, std::string& error) {
  for (const std::string* typed : {&args.date, &args.time, &args.zone, &args.latitude, &args.longitude}) {
    if (!typed->empty())
      return FailNaming(error, "--file", "give the birth in a file or by --date, --time, --zone, --lat and --lon, not both");
  }
  int row = 1;
  if (!ReadWholeOption("--row", "row", args.row, kRowRange, row, error)) return false;
  std::string fileError;
  const auto chart = birthfiles::ReadBirthFileChart(args.file, static_cast<std::size_t>(row), fileError);
  if (!chart) return FailNaming(error, "--file", fileError);
  ChartArgs fromFile = args;
  const birthfiles::BirthBoxes& boxes = chart->boxes;
  fromFile.date = boxes.year + "-" + boxes.month + "-" + boxes.day;
  fromFile.time = boxes.hour + ":" + boxes.minute;
  fromFile.zone = boxes.zone;
  fromFile.correction = boxes.correction;
  fromFile.latitude = boxes.latitude;
  fromFile.longitude = boxes.longitude;
  std::string boxError;
  if (ReadTypedMomentAndPlace(fromFile, birth, boxError)) return true;
  return FailNaming(error, "--file", FileFieldMessage(chart->place, boxError));
}

// Everything of the birth but the ayanamsa.
bool ReadMomentAndPlace(const ChartArgs& args, horoscope::BirthData& birth, std::string& error) {
  if (!args.file.empty()) return ReadFileMomentAndPlace(args, birth, error);
  for (const auto& [option, typed] : {std::pair{"--date", &args.date}, std::pair{"--time", &args.time},
                                      std::pair{"--zone", &args.zone}, std::pair{"--lat", &args.latitude},
                                      std::pair{"--lon", &args.longitude}}) {
    if (typed->empty()) {
      error = std::string(option) + " is required (or give the birth in --file)";
      return false;
    }
  }
  return ReadTypedMomentAndPlace(args, birth, error);
}

}  // namespace

void AddBirthOptions(CLI::App& command, ChartArgs& args, BirthSource source) {
  // With a file the five are checked after parsing: one or the other is needed.
  const bool required = source == BirthSource::kOptions;
  command.add_option("--date", args.date, "date of birth; year -100000..100000")
      ->type_name("YYYY-MM-DD")
      ->required(required);
  command.add_option("--time", args.time, "local clock time of birth; hour 0..24")
      ->type_name("HH:MM")
      ->required(required);
  command.add_option("--zone", args.zone, "time zone in hours east of Greenwich")
      ->type_name("Z")
      ->required(required);
  command.add_option("--correction", args.correction, "hours added to the zone (default 0)")
      ->type_name("C");
  command.add_option("--lat", args.latitude, "latitude in degrees, north positive")
      ->type_name("LAT")
      ->required(required);
  command.add_option("--lon", args.longitude, "longitude in degrees, east positive")
      ->type_name("LON")
      ->required(required);
  if (source == BirthSource::kOptionsOrFile) {
    command.add_option("--file", args.file,
                       "the birth from a file instead of --date ... --lon: a .orv or .jhd birth file, or a "
                       "CSV file of charts")
        ->type_name("PATH");
    command.add_option("--row", args.row, "with a CSV --file, the chart of this data row (default 1)")
        ->type_name("N");
  }
  command.add_option("--ayanamsa", args.ayanamsa,
                     "standard, raman, lahiri, kp, none or code 0..4 (default standard)")
      ->type_name("NAME|CODE")
      ->each([&args](const std::string&) { args.ayanamsaGiven = true; });
}

void AddChartOptions(CLI::App& command, ChartArgs& args) {
  AddBirthOptions(command, args, BirthSource::kOptionsOrFile);
  AddEphemerisOptions(command, args.calculation);
  command.add_flag("--no-full", args.noFull, "leave out the Ashtakavarga and the dasa periods");
  command.add_flag("--json", args.json, "write one JSON object instead of text");
  AddImageOptions(command, args.image);
  AddAnalysisOptions(command, args.analysis);
}

std::optional<horoscope::BirthData> ReadBirthOptions(const ChartArgs& args, std::string& error) {
  horoscope::BirthData birth;
  if (!ReadMomentAndPlace(args, birth, error) || !ReadClassicAyanamsa("--ayanamsa", args.ayanamsa, birth, error))
    return std::nullopt;
  return birth;
}

std::optional<ChartInput> ReadChartInput(const ChartArgs& args, const CalculationArgs& calculation,
                                         AyanamsaArg ayanamsa, std::string& error,
                                         const CalculationOptionNames& names) {
  ChartInput input;
  if (!ReadMomentAndPlace(args, input.birth, error) ||
      !ReadCalculationOptions(calculation, ayanamsa, input, error, names))
    return std::nullopt;
  input.full = !args.noFull;
  return input;
}

std::optional<ChartRequest> BuildChartRequest(const ChartArgs& args, std::string& error) {
  ChartRequest request;
  const auto input =
      ReadChartInput(args, args.calculation, {args.ayanamsa, args.ayanamsaGiven}, error, CalculationOptionNames{});
  if (!input || !ReadImageRequest(args.image, request.image, error) ||
      !ReadAnalysisRequest(args.analysis, request.input.analysis, error))
    return std::nullopt;
  request.input.birth = input->birth;
  request.input.full = input->full;
  request.input.settings = input->settings;
  request.json = args.json;
  return request;
}

}  // namespace orvano::cli

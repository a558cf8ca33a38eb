// The match command's options, per person, and their checks: typed birth data or a birth-data file.
#include "cli/match_options.h"

#include <CLI/CLI.hpp>
#include <array>
#include <string_view>

#include "cli/orv_reader.h"

namespace orvano::cli {
namespace {

// One person's side of the command line: "a" the bride, "b" the groom.
struct Side {
  std::string_view letter;
  std::string_view role;
};

constexpr Side kBride{"a", "bride"};
constexpr Side kGroom{"b", "groom"};

std::string OptionName(const Side& side, std::string_view option) {
  return "--" + std::string(side.letter) + "-" + std::string(option);
}

void AddPersonOptions(CLI::App& command, const Side& side, ChartArgs& args, std::string& file) {
  const std::string who = "the " + std::string(side.role) + "'s ";
  CLI::Option* fileOption =
      command.add_option(OptionName(side, "file"), file, who + "birth-data file (.orv) instead of the options below")
          ->type_name("FILE");
  const std::array<std::pair<std::string_view, std::string*>, 6> birthOptions = {{
      {"date", &args.date}, {"time", &args.time}, {"zone", &args.zone},
      {"correction", &args.correction}, {"lat", &args.latitude}, {"lon", &args.longitude},
  }};
  const std::array<std::string_view, 6> helps = {
      "date of birth, YYYY-MM-DD", "local clock time of birth, HH:MM", "time zone in hours east of Greenwich",
      "hours added to the zone (default 0)", "latitude in degrees, north positive",
      "longitude in degrees, east positive"};
  for (std::size_t i = 0; i < birthOptions.size(); ++i)
    command.add_option(OptionName(side, birthOptions[i].first), *birthOptions[i].second, who + std::string(helps[i]))
        ->excludes(fileOption);
  command.add_option(OptionName(side, "ayanamsa"), args.ayanamsa,
                     who + "ayanamsa: standard, raman, lahiri, kp, none or code 0..4 (default standard)");
}

// "--date: ..." from the chart options becomes "--a-date: ...".
std::string ForSide(const Side& side, const std::string& error) {
  if (error.rfind("--", 0) != 0) return error;
  return "--" + std::string(side.letter) + "-" + error.substr(2);
}

// "--date: ..." becomes "--a-file F: year, month and day lines: ...".
std::string ForFile(const Side& side, const std::string& path, const std::string& error) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kLines = {{
      {"--date", "year, month and day lines"}, {"--time", "hour and minute lines"},
      {"--zone", "time zone line"}, {"--correction", "hour correction line"},
      {"--lat", "latitude line"}, {"--lon", "longitude line"},
  }};
  std::string detail = error;
  for (const auto& [option, lines] : kLines) {
    if (error.rfind(std::string(option) + ":", 0) == 0) {
      detail = std::string(lines) + error.substr(option.size());
      break;
    }
  }
  return OptionName(side, "file") + " " + path + ": " + detail;
}

bool CheckRequired(const Side& side, const ChartArgs& args, std::string& error) {
  const std::array<std::pair<std::string_view, const std::string*>, 5> required = {{
      {"date", &args.date}, {"time", &args.time}, {"zone", &args.zone},
      {"lat", &args.latitude}, {"lon", &args.longitude},
  }};
  for (const auto& [option, value] : required) {
    if (value->empty()) {
      error = OptionName(side, option) + ": missing; give the " + std::string(side.role) +
              "'s date, time, zone, lat and lon, or " + OptionName(side, "file");
      return false;
    }
  }
  return true;
}

std::optional<MatchPersonInput> BuildPerson(const Side& side, ChartArgs args, const std::string& file,
                                            std::string& error) {
  MatchPersonInput person;
  if (!file.empty()) {
    const auto boxes = ReadOrvFile(file, error);
    if (!boxes) {
      error = OptionName(side, "file") + ": " + error;
      return std::nullopt;
    }
    SetBirthFromBoxes(args, *boxes);
    person.name = boxes->name;
  } else if (!CheckRequired(side, args, error)) {
    return std::nullopt;
  }
  // The match reads positions only: no Ashtakavarga, no dasa.
  args.noFull = true;
  const auto request = BuildChartRequest(args, error);
  if (!request) {
    error = file.empty() ? ForSide(side, error) : ForFile(side, file, error);
    return std::nullopt;
  }
  person.chart = request->input;
  return person;
}

}  // namespace

void AddMatchOptions(CLI::App& command, MatchArgs& args) {
  AddPersonOptions(command, kBride, args.a, args.aFile);
  AddPersonOptions(command, kGroom, args.b, args.bFile);
  command.add_flag("--json", args.json, "write one JSON object instead of text");
}

std::optional<MatchRequest> BuildMatchRequest(const MatchArgs& args, std::string& error) {
  MatchRequest request;
  auto bride = BuildPerson(kBride, args.a, args.aFile, error);
  if (!bride) return std::nullopt;
  auto groom = BuildPerson(kGroom, args.b, args.bFile, error);
  if (!groom) return std::nullopt;
  request.bride = std::move(*bride);
  request.groom = std::move(*groom);
  request.json = args.json;
  return request;
}

}  // namespace orvano::cli

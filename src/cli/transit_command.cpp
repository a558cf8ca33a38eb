// Options and run of the transit command.
#include "cli/transit_command.h"

#include <CLI/CLI.hpp>
#include <regex>

#include "cli/number_text.h"
#include "cli/option_reading.h"
#include "cli/transit_output.h"

namespace orvano::cli {
namespace {

bool ReadMoment(const std::string& text, analysis::ClockTime& at, std::string& error) {
  static const std::regex kMomentPattern("([+-]?[0-9]+)-([0-9]{1,2})-([0-9]{1,2})T([0-9]{1,2}):([0-9]{1,2})");
  std::smatch match;
  if (!std::regex_match(text, match, kMomentPattern))
    return FailNaming(error, "--at", "'" + text + "' is not a moment of the form YYYY-MM-DDTHH:MM");
  int year = 0;
  if (!ReadWholeOption("--at", "year", match[1].str(), kYearRange, year, error) ||
      !ReadWholeOption("--at", "month", match[2].str(), kMonthRange, at.month, error) ||
      !ReadWholeOption("--at", "day", match[3].str(), kDayRange, at.day, error) ||
      !ReadWholeOption("--at", "hour", match[4].str(), kHourRange, at.hour, error) ||
      !ReadWholeOption("--at", "minute", match[5].str(), kMinuteRange, at.minute, error))
    return false;
  at.year = year;
  at.second = 0;
  return true;
}

}  // namespace

void AddTransitOptions(CLI::App& command, TransitArgs& args) {
  AddBirthOptions(command, args.natal);
  command.add_option("--at", args.at, "moment of the transit; hour 0..24")
      ->type_name("YYYY-MM-DDTHH:MM")
      ->required();
  command.add_option("--at-zone", args.atZone,
                     "time zone of --at in hours east of Greenwich (default: the birth's zone plus correction)")
      ->type_name("Z");
  command.add_flag("--json", args.json, "write one JSON object instead of text");
}

std::optional<TransitRequest> BuildTransitRequest(const TransitArgs& args, std::string& error) {
  TransitRequest request;
  const auto natal = ReadBirthOptions(args.natal, error);
  if (!natal || !ReadMoment(args.at, request.at, error)) return std::nullopt;
  request.natal = *natal;
  request.atZone = natal->Zone;
  if (!args.atZone.empty()) {
    const auto zone = ParseFiniteNumber(args.atZone);
    if (!zone) {
      FailNaming(error, "--at-zone", "'" + args.atZone + "' is not a finite number");
      return std::nullopt;
    }
    request.atZone = *zone;
  }
  request.json = args.json;
  return request;
}

int RunTransitCommand(const TransitRequest& request, std::ostream& out, std::ostream& err) {
  TransitResult result;
  result.natal.Calculate(request.natal, true);
  horoscope::BirthData moment = analysis::WithClock(request.natal, analysis::Normalized(request.at));
  moment.Zone = request.atZone;
  result.transit.Calculate(moment, false);
  result.onBirthClock = analysis::Shifted(request.at, analysis::ZoneShiftSeconds(request.atZone, request.natal.Zone));

  std::string text;
  if (!result.natal.Calculated || !result.transit.Calculated) {
    if (!request.json) {
      err << "orvano-cli: the calculation failed for this birth data or moment (arithmetic failure)\n";
      return 1;
    }
    AppendTransitJson(result, text);
    out << text << '\n';
    return 1;
  }
  result.reading = analysis::ReadTransit(result.natal, result.transit);
  result.dasa = analysis::RunningDasaOn(result.natal, result.onBirthClock.year, result.onBirthClock.month,
                                        result.onBirthClock.day);
  if (request.json) {
    AppendTransitJson(result, text);
    text += '\n';
  } else {
    AppendTransitText(result, text);
  }
  out << text;
  return out.flush() ? 0 : 1;
}

}  // namespace orvano::cli

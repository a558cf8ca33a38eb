// Options and run of the transit command.
#include "cli/transit_command.h"

#include <CLI/CLI.hpp>

#include "cli/number_text.h"
#include "cli/option_reading.h"
#include "cli/transit_output.h"

namespace orvano::cli {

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
  if (!natal || !ReadMomentOption("--at", args.at, request.at, error)) return std::nullopt;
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

#include "cli/annual_command.h"


// GCC 12 sees a "potential null pointer dereference" in CLI11's inlined
// string splitting, a known false alarm of its vector reallocation analysis.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "cli/chart_command.h"
#include "cli/annual_output.h"

#include <cmath>
#include "cli/image_export.h"
#include "cli/number_text.h"
#include "cli/option_reading.h"

namespace orvano::cli {
namespace {

constexpr WholeRange kAgeRange{0, 2000};
constexpr WholeRange kAnnualMonthRange{1, 12};

bool ReadNumber(std::string_view option, const std::string& text, double limit, double& value, std::string& error) {
  const auto number = ParseFiniteNumber(text);
  if (!number) return FailNaming(error, option, "'" + text + "' is not a finite number");
  if (std::fabs(*number) > limit)
    return FailNaming(error, option, text + " is outside -" + std::to_string(static_cast<int>(limit)) + ".." +
                                         std::to_string(static_cast<int>(limit)));
  value = *number;
  return true;
}

bool ReadResidence(const AnnualArgs& args, double birthZone, analysis::annual::AnnualRequest& annual,
                   std::string& error) {
  if (args.atLatitude.empty() && args.atLongitude.empty() && args.atZone.empty()) return true;
  if (args.atLatitude.empty() || args.atLongitude.empty())
    return FailNaming(error, args.atLatitude.empty() ? "--at-lat" : "--at-lon",
                      "a place of residence needs both --at-lat and --at-lon");
  analysis::annual::Residence residence;
  residence.zone = birthZone;
  if (!ReadNumber("--at-lat", args.atLatitude, 90, residence.latitude, error) ||
      !ReadNumber("--at-lon", args.atLongitude, 180, residence.longitude, error) ||
      (!args.atZone.empty() && !ReadNumber("--at-zone", args.atZone, 24, residence.zone, error)))
    return false;
  annual.residence = residence;
  return true;
}

}  // namespace

void AddAnnualOptions(CLI::App& command, AnnualArgs& args) {
  AddChartOptions(command, args.chart);
  command.add_option("--age", args.age, "completed years: the chart of the year that begins at the N-th return of the Sun")
      ->type_name("N")
      ->required();
  command.add_option("--month", args.month, "the chart of the year's K-th month (1..12) instead")->type_name("K");
  command.add_flag("--tithi-pravesha", args.tithiPravesha,
                   "the Tithi Pravesha chart instead: the return of the natal Sun-Moon angle nearest the Sun's return");
  command.add_option("--at-lat", args.atLatitude, "latitude of the place of residence (default: the birth place)")
      ->type_name("LAT");
  command.add_option("--at-lon", args.atLongitude, "longitude of the place of residence")->type_name("LON");
  command.add_option("--at-zone", args.atZone, "time zone of the place of residence (default: the birth's)")
      ->type_name("Z");
}

std::optional<AnnualCommandRequest> BuildAnnualRequest(const AnnualArgs& args, std::string& error) {
  auto chart = BuildChartRequest(args.chart, error);
  if (!chart) return std::nullopt;
  AnnualCommandRequest request{*chart, {}};
  if (!ReadWholeOption("--age", "age", args.age, kAgeRange, request.annual.age, error)) return std::nullopt;
  if (!args.month.empty() &&
      !ReadWholeOption("--month", "month", args.month, kAnnualMonthRange, request.annual.month, error))
    return std::nullopt;
  if (args.tithiPravesha && !args.month.empty()) {
    FailNaming(error, "--tithi-pravesha", "a month's chart and the Tithi Pravesha exclude each other");
    return std::nullopt;
  }
  request.annual.tithiPravesha = args.tithiPravesha;
  if (!ReadResidence(args, request.chart.input.birth.Zone, request.annual, error)) return std::nullopt;
  return request;
}

int RunAnnualCommand(const AnnualCommandRequest& request, std::ostream& out, std::ostream& err) {
  const ChartInput& input = request.chart.input;
  horoscope::THorosVCL natal;
  natal.Calculate(input.birth, input.full, input.settings);
  if (!natal.Calculated) return ReportFailedChart(natal, false, out, err);
  std::string error;
  const auto annual = analysis::annual::CastAnnual(natal, request.annual, error);
  if (!annual) {
    err << "orvano-cli: annual: " << error << '\n';
    return 1;
  }
  if (request.chart.image && !ExportChartImage(annual->chart, *request.chart.image, error)) {
    err << "orvano-cli: " << (request.chart.image->format == ImageFormat::Svg ? "--svg" : "--png") << ": " << error
        << '\n';
    return 1;
  }
  std::string text;
  const AnnualOutput output{*annual, request.annual};
  if (request.chart.json) {
    AppendAnnualJson(output, text);
    text += '\n';
  } else {
    AppendAnnualText(output, text);
  }
  out << text;
  return out.flush() ? 0 : 1;
}

}  // namespace orvano::cli

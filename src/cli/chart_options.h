// The options of the chart command: their texts as typed, and their
// conversion into one checked chart request.
#pragma once

#include <optional>
#include <string>

#include "cli/analysis_options.h"
#include "cli/calculation_options.h"
#include "cli/chart_input.h"
#include "cli/image_export.h"
#include "cli/image_options.h"

namespace CLI {
class App;
}

namespace orvano::cli {

struct ChartArgs {
  std::string date;
  std::string time;
  std::string zone;
  std::string correction = "0";
  std::string latitude;
  std::string longitude;
  std::string ayanamsa = "standard";
  bool ayanamsaGiven = false;
  // The birth from a file instead of the six options above (chart only).
  std::string file;
  std::string row = "1";
  CalculationArgs calculation;  // --ephemeris and --node of the chart command
  bool noFull = false;
  bool json = false;
  ImageArgs image;
  AnalysisArgs analysis;
};

struct ChartRequest {
  ChartInput input;
  bool json = false;
  std::optional<ImageExportRequest> image;
};

void AddChartOptions(CLI::App& command, ChartArgs& args);

// Whether a command takes the birth from --file as well as from options.
enum class BirthSource { kOptions, kOptionsOrFile };

// The birth options alone (date, time, zone, correction, place, ayanamsa), for
// commands that calculate charts of their own from one birth.
void AddBirthOptions(CLI::App& command, ChartArgs& args, BirthSource source = BirthSource::kOptions);
// Nothing on bad input, with error as for BuildChartRequest.
std::optional<horoscope::BirthData> ReadBirthOptions(const ChartArgs& args, std::string& error);

// The birth options with an ephemeris, node and ayanamsa choice (the chart's
// own or a second one, with its option names for messages).
std::optional<ChartInput> ReadChartInput(const ChartArgs& args, const CalculationArgs& calculation,
                                         AyanamsaArg ayanamsa, std::string& error,
                                         const CalculationOptionNames& names);

// Nothing on bad input; error then holds one line naming the option and the
// reason, such as "--date: month 13 is outside 1..12".
std::optional<ChartRequest> BuildChartRequest(const ChartArgs& args, std::string& error);

}  // namespace orvano::cli

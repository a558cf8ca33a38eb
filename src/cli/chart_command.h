// The chart command once its options are checked: calculate, write the text
// or JSON, and draw the image if one was asked for.
#pragma once

#include <ostream>

#include "cli/chart_options.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

// Exit status: 0 done, 1 when the calculation failed or the image could not
// be written.
int RunChartCommand(const ChartRequest& request, std::ostream& out, std::ostream& err);

// Says that a chart could not be calculated: with json the object of a
// failed chart on out, otherwise the reason on err. Returns the exit status 1.
int ReportFailedChart(const horoscope::THorosVCL& horoscope, bool json, std::ostream& out, std::ostream& err);

}  // namespace orvano::cli

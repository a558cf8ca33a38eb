// Text and JSON of a Tajaka annual chart: the year's keys, then the annual
// chart's own keys as the chart command writes them.
#pragma once

#include <string>

#include "analysis/annual/annual_chart.h"

namespace orvano::cli {

struct AnnualOutput {
  const analysis::annual::AnnualChart& annual;
  const analysis::annual::AnnualRequest& request;
};

// One JSON object, no line break.
void AppendAnnualJson(const AnnualOutput& output, std::string& out);

// The year's tables followed by the annual chart as the chart command prints it.
void AppendAnnualText(const AnnualOutput& output, std::string& out);

}  // namespace orvano::cli

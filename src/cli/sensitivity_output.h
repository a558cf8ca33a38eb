// The sensitivity map as text and as JSON, times on the birth's own clock.
#pragma once

#include <string>

#include "analysis/sensitivity.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

// stated is the chart of the stated time, whose input heads the output.
void AppendSensitivityText(const horoscope::THorosVCL& stated, const analysis::SensitivityMap& map,
                           std::string& out);
// One JSON object (no line break); without a map only "Calculated": false
// and the input.
void AppendSensitivityJson(const horoscope::THorosVCL& stated, const analysis::SensitivityMap* map,
                           std::string& out);

}  // namespace orvano::cli

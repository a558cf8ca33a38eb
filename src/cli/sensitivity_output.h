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

// "+72 min 03 s", "-0 min 05 s": an offset in seconds as minutes and seconds.
std::string OffsetText(long long seconds);

}  // namespace orvano::cli

// The analysis tables of one chart as text, after the classic lists: the
// varga table with Vimsopaka, the house cusps with their KP lords, the KP
// lords of the bodies, the significators and the ruling planets.
#pragma once

#include <string>

#include "cli/analysis_request.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

// Appends UTF-8 text; expects a calculated horoscope.
void AppendAnalysisText(const horoscope::THorosVCL& horoscope, const AnalysisRequest& request, std::string& out);

}  // namespace orvano::cli

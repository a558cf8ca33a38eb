// The analysis tables of one chart as JSON members, appended after the
// classic keys: Vargas, VargaDignities, Vimsopaka, HouseSystem (HouseNote),
// Cusps (Sandhis), KpCusps, KpPlanets, Significators, RulingPlanets.
#pragma once

#include "cli/analysis_request.h"
#include "cli/json_writer.h"
#include "horoscope/horos_vcl.h"

namespace orvano::cli {

// Writes the members into the open object; expects a calculated horoscope.
void WriteAnalysisJson(JsonWriter& json, const horoscope::THorosVCL& horoscope, const AnalysisRequest& request);

}  // namespace orvano::cli

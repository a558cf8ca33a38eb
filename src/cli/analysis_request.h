// Whether a chart also gets the analysis tables (sixteen divisions,
// Vimsopaka, house system cusps, KP tables), and in which house system. Off
// unless asked for, so that plain charts and batch lines stay as they were.
#pragma once

#include "analysis/house_systems.h"

namespace orvano::analysis::yoga {
struct ParsedRules;
}

namespace orvano::cli {

struct AnalysisRequest {
  bool wanted = false;
  analysis::HouseSystem houses = analysis::HouseSystem::Porphyry;
  // The yoga catalogue to read the chart against ("Yogas" in the JSON); none by default.
  const analysis::yoga::ParsedRules* yogas = nullptr;
  bool strength = false;  // also the strengths (strength_json.h), in the houses above
};

}  // namespace orvano::cli

// Whether a chart also gets the analysis tables (sixteen divisions,
// Vimsopaka, house system cusps, KP tables), and in which house system. Off
// unless asked for, so that plain charts and batch lines stay as they were.
#pragma once

#include "analysis/house_systems.h"

namespace orvano::cli {

struct AnalysisRequest {
  bool wanted = false;
  analysis::HouseSystem houses = analysis::HouseSystem::Porphyry;
  bool strength = false;  // also the strengths (strength_json.h), in the houses above
};

}  // namespace orvano::cli

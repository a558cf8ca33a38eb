// The values another program shows, one body a line as a user pastes them:
// "Sun 252.5823", "Moon: Sg 12°34'56\"", "Rahu = 12 Sag 34", "North Node
// 3 Ar 10"; and the starts of Vimsottari maha dasas as "Dasa Venus
// 1985-03-12" (a date on the birth's clock, optionally with HH:MM). Blank
// lines and lines starting with # are passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/explain/settings_fit.h"

namespace orvano::analysis::explain {

struct GivenValues {
  std::vector<GivenLongitude> longitudes;
  std::vector<GivenDasaStart> dasaStarts;
  std::vector<std::string> errors;  // "line 3: ...", one a bad line
};

GivenValues ParseGivenValues(std::string_view text);

}  // namespace orvano::analysis::explain

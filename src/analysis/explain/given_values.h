// The values another program shows, one body a line as a user pastes them:
// "Sun 252.5823", "Moon: Sg 12°34'56\"", "Rahu = 12 Sag 34", "North Node
// 3 Ar 10". Blank lines and lines starting with # are passed over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/explain/settings_fit.h"

namespace orvano::analysis::explain {

struct GivenValues {
  std::vector<GivenLongitude> longitudes;
  std::vector<std::string> errors;  // "line 3: ...", one a bad line
};

GivenValues ParseGivenValues(std::string_view text);

}  // namespace orvano::analysis::explain

// The plain-text form of a match: the two persons side by side (A the bride,
// B the groom), the kuta table with the total out of 36 and the dosha
// adjustment, the ten poruthams with the verdict, and the Mars check.
#pragma once

#include <string>

#include "analysis/match.h"
#include "cli/match_json.h"

namespace orvano::cli {

// Appends UTF-8 text.
void AppendMatchText(const MatchSide& bride, const MatchSide& groom, const analysis::HoroscopeMatch& match,
                     std::string& out);

}  // namespace orvano::cli

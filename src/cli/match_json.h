// The JSON form of a match of two horoscopes: who is the bride (A) and who
// the groom (B), each person's birth star and Mars check, the eight kutas
// with the dosha adjustment, and the ten poruthams.
#pragma once

#include <string>
#include <string_view>

#include "horoscope/horos_vcl.h"

namespace orvano::cli {

struct MatchSide {
  const horoscope::THorosVCL& horoscope;
  std::string_view name;  // UTF-8; empty when not known
};

// Appends one JSON object (no line break). When either horoscope is not
// calculated it holds "Calculated": false and the two persons' inputs only.
void AppendMatchJson(const MatchSide& bride, const MatchSide& groom, std::string& out);

}  // namespace orvano::cli

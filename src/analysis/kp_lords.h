// The lords of a longitude in the Krishnamurthy (KP) scheme: sign lord, star
// (nakshatra) lord, sub lord and sub-sub lord, each a body index.
#pragma once

#include <string_view>

namespace orvano::analysis {

struct KpLords {
  int sign = 0;  // 1..12
  int signLord = 0;
  int starLord = 0;
  int subLord = 0;
  int subSubLord = 0;
};

// Exact division, without the two-decimal rounding of the engine's details
// table: each of the 27 stars of 13°20′ is cut into nine subs in proportion to
// the lords' Vimsottari years, starting with the star's own lord, and each sub
// the same way into nine sub-subs.
KpLords KpLordsOf(double longitude);

// "Sun", "Moon", "Mars", "Mercury", "Jupiter", "Venus", "Saturn", "Rahu",
// "Ketu" for the nine bodies that rule stars; the trimmed body name otherwise.
std::string_view LordName(int body);

}  // namespace orvano::analysis

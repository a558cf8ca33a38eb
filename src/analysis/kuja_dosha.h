// Mars affliction (kuja dosha): Mars in the 1st, 2nd, 4th, 7th, 8th or 12th
// house counted from the Lagna, the Moon and Venus, with the common
// exceptions kept apart, for one chart; and whether two charts cancel.
#pragma once

#include <array>
#include <vector>

namespace orvano::analysis {

// Sign numbers 1..12 of the bodies the check reads.
struct MarsCheckSigns {
  int lagna = 1;
  int moon = 1;
  int venus = 1;
  int mars = 1;
  int jupiter = 1;
};

enum class MarsReference { Lagna, Moon, Venus };
constexpr int kMarsReferenceCount = 3;

enum class MarsException {
  SecondInMercurySign,   // Mars in the 2nd in Gemini or Virgo
  FourthInOwnSign,       // in the 4th in Aries or Scorpio
  SeventhInCancerOrCapricorn,
  EighthInJupiterSign,   // in the 8th in Sagittarius or Pisces
  TwelfthInVenusSign,    // in the 12th in Taurus or Libra
  InLeoOrAquarius,       // in any house
  WithJupiterOrMoon,     // in one sign with Jupiter or the Moon
  JupiterOrVenusInLagna,
};

struct MarsFromReference {
  MarsReference reference;
  int house = 1;             // house of Mars counted from the reference
  bool afflicting = false;   // one of the six houses
  bool exempt = false;       // a house exception of this reference applies
};

struct MarsCheck {
  std::array<MarsFromReference, kMarsReferenceCount> fromReference;
  std::vector<MarsException> exceptions;  // every exception that applies
  bool afflictedBeforeExceptions = false;
  bool afflicted = false;
};

enum class MarsBalance { Neither, BothCancel, BrideOnly, GroomOnly };

MarsCheck CheckMars(const MarsCheckSigns& signs);
MarsBalance BalanceMars(const MarsCheck& bride, const MarsCheck& groom);

}  // namespace orvano::analysis

// The special lagnas of BPHS ch. 5 (R. Santhanam's translation): the bhava,
// hora and ghati lagnas rise from the Sun's place at sunrise, one sign in 5,
// 2.5 and 1 ghati (2 hours, 1 hour, 24 minutes) after it; and the varnada
// lagna from the lagna and the hora lagna. Sunrise here is the moment the
// Sun's centre stands on the ascendant, found from the engine's own Lagna
// and Sun: no refraction, no disc, the same horizon as the chart's.
#pragma once

#include <optional>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis::dasa {

struct SpecialLagnas {
  double hoursSinceSunrise = 0.0;
  double sunAtSunrise = 0.0;  // sidereal degrees
  double bhava = 0.0, hora = 0.0, ghati = 0.0;  // sidereal degrees
  int varnada = 0;                              // sign 0..11
};

// Nothing when the Sun did not rise in the 36 hours before the birth (far
// north or south) or a calculation fails.
std::optional<SpecialLagnas> SpecialLagnasOf(const horoscope::THorosVCL& natal);

// The varnada lagna's sign from the lagna's and the hora lagna's signs
// (P.V.R. Narasimha Rao, Vedic Astrology: An Integrated Approach, the chapter
// on special lagnas): each counted from Aries when odd, from Pisces backwards
// when even; added when both are odd or both even, else the smaller taken
// from the larger; the result counted from Aries for an odd lagna, from
// Pisces backwards for an even one.
int VarnadaSign(int lagnaSign, int horaLagnaSign);

}  // namespace orvano::analysis::dasa

// Drik Bala, the strength of aspect (BPHS 27, Drik Bala): a quarter of the
// aspects of the benefics on the planet less a quarter of those of the
// malefics, each aspect the sphuta drishti of BPHS ch. 26.
#include <cstddef>

#include "analysis/strength/shadbala_parts.h"

namespace orvano::analysis::shadbala_parts {
namespace {

using namespace horoscope;

bool InArc(double arc, double from) { return arc >= from && arc < from + 30.0; }

// The special aspects (BPHS 26): Mars on the 4th and 8th houses, Jupiter on
// the 5th and 9th, Saturn on the 3rd and 10th are full, read here as the
// 30° arcs that begin 90° and 210°, 120° and 240°, 60° and 270° ahead.
bool SpecialFull(int body, double arc) {
  switch (body) {
    case kMars: return InArc(arc, 90.0) || InArc(arc, 210.0);
    case kJupiter: return InArc(arc, 120.0) || InArc(arc, 240.0);
    case kSaturn: return InArc(arc, 60.0) || InArc(arc, 270.0);
    default: return false;
  }
}

bool InOneSignWithAMalefic(int body, const StrengthInput& input) {
  const int sign = SignOf(input.longitude[static_cast<std::size_t>(body)]);
  for (const int malefic : {kSun, kMars, kSaturn, kRahu, kKetu})
    if (SignOf(input.longitude[static_cast<std::size_t>(malefic)]) == sign) return true;
  return false;
}

}  // namespace

bool IsBenefic(int body, const StrengthInput& input) {
  switch (body) {
    case kJupiter:
    case kVenus: return true;
    case kMoon: return Circle(input.longitude[kMoon] - input.longitude[kSun]) < 180.0;
    case kMercury: return !InOneSignWithAMalefic(body, input);
    default: return false;
  }
}

// BPHS 26: from the aspecting body to the point, arc d: nothing up to 30°,
// then (d − 30)/2 to 60°, d − 45 to 90°, (120 − d)/2 + 30 to 120°, 150 − d
// to 150°, 2(d − 150) to 180°, (300 − d)/2 to 300°, nothing beyond.
double AspectValue(int body, double arc) {
  const double d = Circle(arc);
  if (SpecialFull(body, d)) return 60.0;
  if (d < 30.0) return 0.0;
  if (d < 60.0) return (d - 30.0) / 2.0;
  if (d < 90.0) return d - 45.0;
  if (d < 120.0) return (120.0 - d) / 2.0 + 30.0;
  if (d < 150.0) return 150.0 - d;
  if (d < 180.0) return 2.0 * (d - 150.0);
  if (d < 300.0) return (300.0 - d) / 2.0;
  return 0.0;
}

double Drik(int body, const StrengthInput& input, NodeAspects nodes) {
  const double target = input.longitude[static_cast<std::size_t>(body)];
  double sum = 0.0;
  const auto add = [&](int aspecting, bool benefic) {
    const double value = AspectValue(aspecting, target - input.longitude[static_cast<std::size_t>(aspecting)]);
    sum += benefic ? value : -value;
  };
  for (const int aspecting : kShadbalaPlanets)
    if (aspecting != body) add(aspecting, IsBenefic(aspecting, input));
  if (nodes == NodeAspects::AsMalefics) {
    add(kRahu, false);
    add(kKetu, false);
  }
  return sum / 4.0;
}

}  // namespace orvano::analysis::shadbala_parts

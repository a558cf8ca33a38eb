#include "ephemeris/planet_series.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/pluto.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <mutex>

namespace orvano::ephemeris {
namespace {

constexpr double kJ2000 = 2451545.0;

using HeliocentricTheory = void (*)(double, struct ln_helio_posn*);

// libnova keeps a one-entry cache per body in static variables, so calls for
// the same body from two threads must not overlap; calls for different bodies
// may.
struct LockedTheory {
  HeliocentricTheory Evaluate;
  std::mutex Guard;
};

// Mercury to Pluto, by their index less one.
LockedTheory& TheoryOf(int index) {
  static LockedTheory theories[kHeliocentricBodyCount - 1] = {
      {ln_get_mercury_helio_coords, {}}, {ln_get_venus_helio_coords, {}},   {ln_get_mars_helio_coords, {}},
      {ln_get_jupiter_helio_coords, {}}, {ln_get_saturn_helio_coords, {}},  {ln_get_uranus_helio_coords, {}},
      {ln_get_neptune_helio_coords, {}}, {ln_get_pluto_helio_coords, {}},
  };
  return theories[index - 1];
}

}  // namespace

void EarthBySeries(double ttA, double ttB, double position[3], double velocity[3]) {
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(ttA, ttB, heliocentric, barycentric);
  double toEcliptic[3][3];
  eraEcm06(kJ2000, 0.0, toEcliptic);
  eraRxp(toEcliptic, heliocentric[0], position);
  eraRxp(toEcliptic, heliocentric[1], velocity);
}

void HeliocentricBySeries(int index, double ttA, double ttB, double position[3]) {
  if (index == kEarthIndex) {
    double velocity[3];
    EarthBySeries(ttA, ttB, position, velocity);
    return;
  }
  LockedTheory& theory = TheoryOf(index);
  struct ln_helio_posn spherical {};
  {
    std::lock_guard<std::mutex> lock(theory.Guard);
    theory.Evaluate(ttA + ttB, &spherical);
  }
  eraS2p(spherical.L * ERFA_DD2R, spherical.B * ERFA_DD2R, spherical.R, position);
}

}  // namespace orvano::ephemeris

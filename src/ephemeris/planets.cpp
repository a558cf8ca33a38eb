// Apparent geocentric longitudes of the Sun and the planets at two moments.
//
// Heliocentric positions: VSOP87 (P. Bretagnon and G. Francou, "Planetary
// theories in rectangular and spherical variables: VSOP87 solutions",
// Astronomy & Astrophysics 202, 309, 1988) for the Earth and Mercury to
// Neptune, and J. Meeus, "Astronomical Algorithms", 2nd ed. (1998), chapter
// 37 for Pluto (valid 1885-2099), as evaluated by libnova. libnova refers
// all of them to the ecliptic and equinox J2000; the geocentric vectors are
// rotated here to the mean ecliptic and equinox of date with the IAU 2006
// precession (ERFA's eraEcm06).
//
// Each body is evaluated once per moment, the Earth included. Light time:
// the planet is taken at t − τ, τ = Δ / c, by moving its position at t back
// along its mean velocity between the two moments (for one hour apart, the
// error is below 0.2″ for Mercury and far less for the others). Annual
// aberration: Meeus (1998), formula 23.2, with the constant of aberration
// κ = 20.49552″ and the Earth's orbital eccentricity and longitude of
// perihelion of formula 23.3 (a first-order formula good to about 0.1″). The
// Sun is the origin of the heliocentric frame, so it has no light-time term
// and its aberration is the same formula at λ = ⊙.
// Units: radians, astronomical units, days of TT.
#include "ephemeris/planets.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/earth.h>
#include <libnova/jupiter.h>
#include <libnova/mars.h>
#include <libnova/mercury.h>
#include <libnova/neptune.h>
#include <libnova/pluto.h>
#include <libnova/saturn.h>
#include <libnova/uranus.h>
#include <libnova/venus.h>

#include <cmath>
#include <mutex>

namespace orvano::ephemeris {
namespace {

constexpr double kLightTimeDaysPerAu = 0.0057755183;
constexpr double kAberrationConstant = 20.49552 * ERFA_DAS2R;
constexpr int kEarth = 0;  // in the table of theories, where the Sun's index would be

using HeliocentricTheory = void (*)(double, struct ln_helio_posn*);

// libnova keeps a one-entry cache per body in static variables, so calls for
// the same body from two threads must not overlap; calls for different bodies
// may.
struct LockedTheory {
  HeliocentricTheory Evaluate;
  std::mutex Guard;
};

LockedTheory& TheoryOf(int index) {
  static LockedTheory theories[kPlanetCount] = {
      {ln_get_earth_helio_coords, {}},   {ln_get_mercury_helio_coords, {}}, {ln_get_venus_helio_coords, {}},
      {ln_get_mars_helio_coords, {}},    {ln_get_jupiter_helio_coords, {}}, {ln_get_saturn_helio_coords, {}},
      {ln_get_uranus_helio_coords, {}},  {ln_get_neptune_helio_coords, {}}, {ln_get_pluto_helio_coords, {}},
  };
  return theories[index];
}

// Heliocentric rectangular coordinates (AU) on the ecliptic J2000 of the
// Earth (kEarth) or a planet (its Planet index) at TT julianDay.
void Heliocentric(int index, double julianDay, double out[3]) {
  LockedTheory& theory = TheoryOf(index);
  struct ln_helio_posn position {};
  {
    std::lock_guard<std::mutex> lock(theory.Guard);
    theory.Evaluate(julianDay, &position);
  }
  eraS2p(position.L * ERFA_DD2R, position.B * ERFA_DD2R, position.R, out);
}

double AnnualAberration(double longitude, double latitude, double sunLongitude, double centuries) {
  const double eccentricity = 0.016708634 - centuries * (0.000042037 + centuries * 0.0000001267);
  const double perihelion = (102.93735 + centuries * (1.71946 + centuries * 0.00046)) * ERFA_DD2R;
  return (-kAberrationConstant * std::cos(sunLongitude - longitude) +
          eccentricity * kAberrationConstant * std::cos(perihelion - longitude)) /
         std::cos(latitude);
}

// Heliocentric positions at one moment, on the ecliptic J2000, indexed like
// the table of theories.
struct HeliocentricPositions {
  double Body[kPlanetCount][3];
};

HeliocentricPositions HeliocentricAt(double julianDay) {
  HeliocentricPositions positions;
  for (int index = 0; index < kPlanetCount; ++index) Heliocentric(index, julianDay, positions.Body[index]);
  return positions;
}

PlanetLongitudes ApparentAt(const Moment& moment, const FrameOfDate& frame, const HeliocentricPositions& at,
                            const HeliocentricPositions& velocity) {
  double toDate[3][3];
  EclipticJ2000ToMeanEclipticOfDate(frame, toDate);
  const double* earth = at.Body[kEarth];
  double sun[3] = {-earth[0], -earth[1], -earth[2]};
  double sunOfDate[3];
  Rotate(toDate, sun, sunOfDate);
  const double sunLongitude = LongitudeOfVector(sunOfDate);

  PlanetLongitudes longitudes{};
  for (int body = 0; body < kPlanetCount; ++body) {
    double geocentric[3];
    if (body == static_cast<int>(Planet::Sun)) {
      eraCp(sunOfDate, geocentric);
    } else {
      const double* planet = at.Body[body];
      const double* motion = velocity.Body[body];
      double geometric[3] = {planet[0] - earth[0], planet[1] - earth[1], planet[2] - earth[2]};
      const double lightTime = kLightTimeDaysPerAu * eraPm(geometric);
      double geocentricJ2000[3];
      for (int axis = 0; axis < 3; ++axis) geocentricJ2000[axis] = geometric[axis] - lightTime * motion[axis];
      Rotate(toDate, geocentricJ2000, geocentric);
    }
    const double longitude = std::atan2(geocentric[1], geocentric[0]);
    const double latitude = std::atan2(geocentric[2], std::hypot(geocentric[0], geocentric[1]));
    longitudes[body] =
        eraAnp(longitude + AnnualAberration(longitude, latitude, sunLongitude, moment.TtCenturies()));
  }
  return longitudes;
}

}  // namespace

PlanetLongitudesAtTwoMoments ApparentPlanetLongitudes(const Moment& first, const FrameOfDate& firstFrame,
                                                      const Moment& second, const FrameOfDate& secondFrame) {
  const HeliocentricPositions atFirst = HeliocentricAt(first.TtJulianDay());
  const HeliocentricPositions atSecond = HeliocentricAt(second.TtJulianDay());
  const double interval = (second.TtA - first.TtA) + (second.TtB - first.TtB);
  HeliocentricPositions velocity;
  for (int index = 0; index < kPlanetCount; ++index) {
    for (int axis = 0; axis < 3; ++axis) {
      velocity.Body[index][axis] = (atSecond.Body[index][axis] - atFirst.Body[index][axis]) / interval;
    }
  }
  return {ApparentAt(first, firstFrame, atFirst, velocity), ApparentAt(second, secondFrame, atSecond, velocity)};
}

}  // namespace orvano::ephemeris

// Apparent geocentric longitudes of the Sun and the planets at two moments.
//
// Heliocentric positions on the ecliptic and equinox J2000: VSOP87 for
// Mercury to Neptune, Meeus's Pluto (valid 1885-2099), the Earth from ERFA's
// eraEpv00 (planet_series.h). Over TT 1800-2200 they come, with their
// velocities, from Chebyshev polynomials fitted to those theories
// (planet_table.h, within 0.005″ of them), at both moments. Elsewhere the
// theories are evaluated in full: Pluto at both moments, the Earth and
// Mercury to Neptune at the first only (see MovesByTheSimplerTheory).
// The geocentric vectors are rotated here to the mean ecliptic and equinox
// of date with the IAU 2006 precession (ERFA's eraEcm06).
//
// Light time: the planet is
// taken at t − τ, τ = Δ / c, by moving its position at t back along its
// velocity (for Mercury the orbit's curvature over τ leaves below 0.2″, far
// less for the others). Annual aberration: Meeus (1998), formula 23.2, with the constant of aberration
// κ = 20.49552″ and the Earth's orbital eccentricity and longitude of
// perihelion of formula 23.3 (a first-order formula good to about 0.1″). The
// Sun is the origin of the heliocentric frame, so it has no light-time term
// and its aberration is the same formula at λ = ⊙.
// Units: radians, astronomical units, days of TT.
#include "ephemeris/planets.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/planet_series.h"
#include "ephemeris/planet_table.h"

namespace orvano::ephemeris {
namespace {

constexpr double kLightTimeDaysPerAu = 0.0057755183;
constexpr double kAberrationConstant = 20.49552 * ERFA_DAS2R;
constexpr int kEarth = kEarthIndex;
static_assert(kHeliocentricBodyCount == kPlanetCount);

double AnnualAberration(double longitude, double latitude, double sunLongitude, double centuries) {
  const double eccentricity = 0.016708634 - centuries * (0.000042037 + centuries * 0.0000001267);
  const double perihelion = (102.93735 + centuries * (1.71946 + centuries * 0.00046)) * ERFA_DD2R;
  return (-kAberrationConstant * std::cos(sunLongitude - longitude) +
          eccentricity * kAberrationConstant * std::cos(perihelion - longitude)) /
         std::cos(latitude);
}

// Heliocentric positions at one moment, on the ecliptic J2000, indexed like
// the theories (planet_series.h).
struct HeliocentricPositions {
  double Body[kPlanetCount][3];
};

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

// Mercury to Neptune are evaluated once, at the first moment; their velocity
// comes from the planetary theory of J. L. Simon et al. (Astronomy &
// Astrophysics 282, 663, 1994, ERFA's eraPlan94: positions good to some
// arc seconds, the velocity's direction far better), and the second moment
// follows from the position, that velocity and the Sun's attraction over
// the interval (an hour: the neglected third-order term is below 0.001″).
// The Earth moves the same way with its own velocity; Pluto (a short
// theory) is evaluated at both moments.
bool MovesByTheSimplerTheory(int index) { return index != kEarth && index != static_cast<int>(Planet::Pluto); }

// eraPlan94's numbers of the bodies, by this file's index (0 for the Earth and Pluto).
constexpr int kSimplerTheoryBody[kPlanetCount] = {0, 1, 2, 4, 5, 6, 7, 8, 0};

// Heliocentric velocity, AU/day on the ecliptic and equinox J2000.
void SimplerTheoryVelocity(int index, const Moment& moment, double out[3]) {
  double pv[2][3];
  eraPlan94(moment.TtA, moment.TtB, kSimplerTheoryBody[index], pv);
  // From the mean equator to the ecliptic J2000: about x by the obliquity at J2000.
  const double obliquity = 84381.406 * ERFA_DAS2R;
  const double c = std::cos(obliquity), s = std::sin(obliquity);
  out[0] = pv[1][0];
  out[1] = c * pv[1][1] + s * pv[1][2];
  out[2] = -s * pv[1][1] + c * pv[1][2];
}

// position + velocity·Δt − ½ (GM☉ / r³) position·Δt².
void MoveAlongTheOrbit(const double position[3], const double velocity[3], double interval, double out[3]) {
  constexpr double kSunGravity = 2.959122082855911e-4;  // GM☉, AU³/day² (Gaussian constant squared)
  const double r = std::sqrt(position[0] * position[0] + position[1] * position[1] + position[2] * position[2]);
  const double pull = -0.5 * kSunGravity / (r * r * r) * interval * interval;
  for (int axis = 0; axis < 3; ++axis) out[axis] = position[axis] + velocity[axis] * interval + pull * position[axis];
}

// All bodies from the Chebyshev table at one moment; false outside its span.
bool TabulatedAt(const Moment& moment, HeliocentricPositions& at, HeliocentricPositions& velocity) {
  for (int index = 0; index < kPlanetCount; ++index) {
    if (!HeliocentricByTable(index, moment.TtA, moment.TtB, at.Body[index], velocity.Body[index])) return false;
  }
  return true;
}

}  // namespace

PlanetLongitudesAtTwoMoments ApparentPlanetLongitudes(const Moment& first, const FrameOfDate& firstFrame,
                                                      const Moment& second, const FrameOfDate& secondFrame) {
  HeliocentricPositions atFirst, atSecond, velocity;
  HeliocentricPositions velocityLater;
  if (TabulatedAt(first, atFirst, velocity) && TabulatedAt(second, atSecond, velocityLater)) {
    return {ApparentAt(first, firstFrame, atFirst, velocity), ApparentAt(second, secondFrame, atSecond, velocityLater)};
  }
  const double interval = (second.TtA - first.TtA) + (second.TtB - first.TtB);
  EarthBySeries(first.TtA, first.TtB, atFirst.Body[kEarth], velocity.Body[kEarth]);
  MoveAlongTheOrbit(atFirst.Body[kEarth], velocity.Body[kEarth], interval, atSecond.Body[kEarth]);
  for (int index = kEarth + 1; index < kPlanetCount; ++index) {
    HeliocentricBySeries(index, first.TtA, first.TtB, atFirst.Body[index]);
    if (MovesByTheSimplerTheory(index)) {
      SimplerTheoryVelocity(index, first, velocity.Body[index]);
      MoveAlongTheOrbit(atFirst.Body[index], velocity.Body[index], interval, atSecond.Body[index]);
    } else {
      HeliocentricBySeries(index, second.TtA, second.TtB, atSecond.Body[index]);
      for (int axis = 0; axis < 3; ++axis) {
        velocity.Body[index][axis] = (atSecond.Body[index][axis] - atFirst.Body[index][axis]) / interval;
      }
    }
  }
  return {ApparentAt(first, firstFrame, atFirst, velocity), ApparentAt(second, secondFrame, atSecond, velocity)};
}

}  // namespace orvano::ephemeris

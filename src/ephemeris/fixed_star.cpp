// Spica (α Virginis) on the ecliptic of date.
//
// Catalogue: Hipparcos, the new reduction (F. van Leeuwen, "Validation of the
// new Hipparcos reduction", Astronomy & Astrophysics 474, 653, 2007), ICRS at
// epoch J2000.0: right ascension 13h 25m 11.57937s, declination
// −11° 09′ 40.7501″, proper motion −42.35 mas/yr in right ascension (times
// cos δ) and −30.67 mas/yr in declination, parallax 13.06 mas; radial
// velocity +1 km/s. The space motion is carried to the date by ERFA's
// eraStarpm; the annual aberration (up to 20″) is applied with the Earth's
// barycentric velocity (eraEpv00, eraAb), so the star is where it is seen;
// the direction is then rotated to the mean ecliptic and equinox of date
// with the IAU 2006 bias-precession. Units: radians.
#include "ephemeris/fixed_star.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace orvano::ephemeris {
namespace {

constexpr double kMasToRadians = ERFA_DAS2R / 1000.0;

}  // namespace

double SpicaMeanLongitude(const Moment& moment, const FrameOfDate& frame) {
  const double rightAscension = ERFA_D2PI * (13.0 + 25.0 / 60.0 + 11.57937 / 3600.0) / 24.0;
  const double declination = -(11.0 + 9.0 / 60.0 + 40.7501 / 3600.0) * ERFA_DD2R;
  const double properMotionRa = -42.35 * kMasToRadians / std::cos(declination);
  const double properMotionDec = -30.67 * kMasToRadians;
  double ra = 0.0, dec = 0.0, pmRa = 0.0, pmDec = 0.0, parallax = 0.0, radialVelocity = 0.0;
  eraStarpm(rightAscension, declination, properMotionRa, properMotionDec, 0.01306, 1.0, kJulianDayJ2000, 0.0,
            moment.TtA, moment.TtB, &ra, &dec, &pmRa, &pmDec, &parallax, &radialVelocity);
  double catalogue[3];
  eraS2c(ra, dec, catalogue);

  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(moment.TtA, moment.TtB, heliocentric, barycentric);
  double velocityInC[3];
  eraSxp(ERFA_DAU / ERFA_DAYSEC / ERFA_CMPS, barycentric[1], velocityInC);
  const double sunDistance = eraPm(heliocentric[0]);
  const double inverseLorentz = std::sqrt(1.0 - eraPm(velocityInC) * eraPm(velocityInC));
  double seen[3];
  eraAb(catalogue, velocityInC, sunDistance, inverseLorentz, seen);

  double ecliptic[3];
  Rotate(frame.CelestialToMeanEcliptic, seen, ecliptic);
  return LongitudeOfVector(ecliptic);
}

}  // namespace orvano::ephemeris

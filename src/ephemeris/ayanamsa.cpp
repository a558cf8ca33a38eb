// The ayanamsas: the longitude, from the mean equinox of date, of the initial
// point of each sidereal zodiac. Units: degrees.
//
// Every ayanamsa but True Chitra is a fixed point on the ecliptic given by
// its value at a reference epoch and carried to the date by the general
// precession in longitude p_A of the IAU 2006 precession (N. Capitaine,
// P. T. Wallace and J. Chapront, "Expressions for IAU 2000 precession
// quantities", Astronomy & Astrophysics 412, 567, 2003, through ERFA's
// eraP06e):  ayanamsa(t) = value(t0) + p_A(t) − p_A(t0).
//
// - Lahiri: the Indian Calendar Reform Committee (Report of the Calendar
//   Reform Committee, CSIR, New Delhi, 1955) fixed the initial point as the
//   point whose true tropical longitude was 23° 15′ 00″ on 21 March 1956 at
//   0h UT. The mean value at that moment is 23° 15′ 00″ − Δψ. The Committee
//   carried it with Newcomb's precession; the Positional Astronomy Centre
//   moved it to the precession of the J2000 system ("Effect of the new
//   equinox definition on the zero point of longitude of the Indian
//   calendar"), and the current IAU precession is used here.
// - Fagan–Bradley: the synetic vernal point 335° 57′ 28.64″ at 1950.0
//   (C. Fagan and D. Bradley), so 24° 02′ 31.36″ at B1950.0 (JD 2433282.4235).
// - Raman (B. V. Raman), Krishnamurti (K. S. Krishnamurti) and Yukteshwar
//   (Sri Yukteshwar): for want of a primary publication of each value at a
//   precise epoch, the values at J1900.0 (JD 2415020.0 TT) of Astrodienst's
//   Swiss Ephemeris definitions of them (its sidereal modes 3, 5 and 7):
//   21° 00′ 51.16″, 22° 21′ 49.17″ and 21° 04′ 56.00″.
// - True Chitra: Spica at exactly 180° of the sidereal zodiac, so the
//   ayanamsa is Spica's longitude of date minus 180° (see fixed_star.cpp).
// - None: the tropical zodiac of the true equinox, so zero from the true
//   equinox and −Δψ from the mean one.
#include "ephemeris/ayanamsa.h"

#include <erfa.h>
#include <erfam.h>

#include "ephemeris/fixed_star.h"

namespace orvano::ephemeris {
namespace {

struct FixedPoint {
  double EpochTt;          // reference epoch, TT Julian day
  double DegreesAtEpoch;   // mean ayanamsa at the epoch
};

// General precession in longitude since J2000.0, degrees.
double GeneralPrecession(double ttA, double ttB) {
  double eps0, psia, oma, bpa, bqa, pia, bpia, epsa, chia, za, zetaa, thetaa, pa, gam, phi, psi;
  eraP06e(ttA, ttB, &eps0, &psia, &oma, &bpa, &bqa, &pia, &bpia, &epsa, &chia, &za, &zetaa, &thetaa, &pa, &gam,
          &phi, &psi);
  return pa * ERFA_DR2D;
}

double Dms(double degrees, double minutes, double seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; }

FixedPoint LahiriPoint() {
  // 21 March 1956 0h UT, in TT with the ΔT of that moment.
  static const FixedPoint point = [] {
    const Moment epoch = MomentFromJulianDayUT(2435553.5);
    const double nutation = ComputeFrameOfDate(epoch).NutationInLongitude;
    return FixedPoint{epoch.TtJulianDay(), Dms(23, 15, 0) - nutation * ERFA_DR2D};
  }();
  return point;
}

double FromFixedPoint(const FixedPoint& point, const Moment& moment) {
  return point.DegreesAtEpoch + GeneralPrecession(moment.TtA, moment.TtB) - GeneralPrecession(point.EpochTt, 0.0);
}

}  // namespace

double MeanAyanamsaDegrees(PreciseAyanamsa ayanamsa, const Moment& moment, const FrameOfDate& frame) {
  constexpr double kJ1900 = 2415020.0;
  switch (ayanamsa) {
    case PreciseAyanamsa::Lahiri: return FromFixedPoint(LahiriPoint(), moment);
    case PreciseAyanamsa::FaganBradley: return FromFixedPoint({2433282.4235, Dms(24, 2, 31.36)}, moment);
    case PreciseAyanamsa::Raman: return FromFixedPoint({kJ1900, Dms(21, 0, 51.16)}, moment);
    case PreciseAyanamsa::Krishnamurti: return FromFixedPoint({kJ1900, Dms(22, 21, 49.17)}, moment);
    case PreciseAyanamsa::Yukteshwar: return FromFixedPoint({kJ1900, Dms(21, 4, 56.00)}, moment);
    case PreciseAyanamsa::TrueChitra: return SpicaMeanLongitude(moment, frame) * ERFA_DR2D - 180.0;
    case PreciseAyanamsa::None: return -frame.NutationInLongitude * ERFA_DR2D;
  }
  return 0.0;
}

}  // namespace orvano::ephemeris

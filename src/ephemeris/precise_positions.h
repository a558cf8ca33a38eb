// Precise sidereal positions of the twelve bodies for one moment and one
// hour later, with the ayanamsa, the true obliquity and the local apparent
// sidereal time: planets from VSOP87 (libnova; over 1800-2200 from
// Chebyshev polynomials fitted to it, planet_table.h), the Moon from ELP/MPP02,
// precession, nutation and sidereal time from ERFA, a published ΔT model.
#pragma once

#include <array>
#include <optional>

#include "ephemeris/delta_t.h"

namespace orvano::ephemeris {

enum class NodeKind { Mean, True };

enum class PreciseAyanamsa { Lahiri, Raman, Krishnamurti, FaganBradley, TrueChitra, Yukteshwar, None };

// The moments ComputePrecise accepts, as UT Julian days: from 1000-01-01 0h
// (Julian calendar) to 3000-01-01 0h (Gregorian), the span covered by the
// ΔT polynomials and by the planetary and lunar theories. The moment one
// hour later must lie in the span too.
inline constexpr double kEarliestJulianDayUT = 2086307.5;
inline constexpr double kLatestJulianDayUT = 2816787.5;

// Pluto's theory is valid for these UT Julian days only (1885-01-01 0h to
// 2099-12-31 0h); outside them PlutoValid is false and Pluto's longitudes are
// the theory's extrapolation.
inline constexpr double kPlutoEarliestJulianDayUT = 2409542.5;
inline constexpr double kPlutoLatestJulianDayUT = 2488068.5;

struct PreciseRequest {
  double JulianDayUT = 0.0;       // universal time (UT1 ~ UTC), Julian day
  double LatitudeDegrees = 0.0;   // geographic, north positive, within [-90, 90]
  double LongitudeDegrees = 0.0;  // east positive, within [-180, 180]
  PreciseAyanamsa Ayanamsa = PreciseAyanamsa::Lahiri;
  NodeKind Node = NodeKind::Mean;
  DeltaTModel DeltaT = DeltaTModel::StephensonMorrisonHohenkerk2016;
};

struct PrecisePositions {
  // Sidereal apparent geocentric ecliptic longitudes of date in [0, 360), body-index order:
  // 1 Sun, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn, 7 Moon, 8 Rahu, 9 Ketu (Rahu + 180),
  // 10 Uranus, 11 Neptune, 12 Pluto; entry 0 unused (0.0).
  std::array<double, 13> Longitude{};
  std::array<double, 13> HourLaterLongitude{};  // the same, one hour (1/24 day UT) later
  // At the moment, measured from the true equinox of date (the mean ayanamsa
  // plus the nutation in longitude): Longitude is the apparent tropical
  // longitude minus this, and a tropical ascendant or cusp computed from
  // SiderealHours and ObliquityDegrees becomes sidereal by subtracting it.
  double AyanamsaDegrees = 0.0;
  double ObliquityDegrees = 0.0;  // true obliquity of date
  double SiderealHours = 0.0;     // local apparent sidereal time, hours in [0, 24)
  bool PlutoValid = true;         // false where the library's Pluto theory is not valid
  double DeltaTSeconds = 0.0;     // ΔT = TT − UT used for the moment
};

// Terrestrial time is UT + ΔT from DeltaTSeconds (delta_t.h) with the
// request's model: by default Stephenson, Morrison & Hohenkerk (2016) and the
// observed values, extrapolated after the last of them. To compare with
// another ephemeris for future dates, give it the same ΔT.
//
// nullopt for a non-finite input, a latitude or longitude out of its range,
// an ayanamsa, node or ΔT model outside its enumeration, or a moment (or the moment one
// hour later) outside [kEarliestJulianDayUT, kLatestJulianDayUT].
std::optional<PrecisePositions> ComputePrecise(const PreciseRequest& request);

// "lahiri", "raman", "kp", "fagan-bradley", "true-chitra", "yukteshwar", "none";
// "" for a value outside the enumeration.
const char* PreciseAyanamsaName(PreciseAyanamsa ayanamsa);

}  // namespace orvano::ephemeris

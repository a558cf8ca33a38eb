// Reference positions from an independent ephemeris (Debian's Swiss
// Ephemeris and its data files), for tests only: sidereal longitudes of the
// twelve bodies, the ayanamsa, the obliquity, the sidereal time, the
// ascendant and Porphyry cusps, in the same conventions as
// orvano::ephemeris::PrecisePositions.
#pragma once

#include <array>
#include <optional>

#include "ephemeris/precise_positions.h"

namespace orvano::oracle {

struct OracleRequest {
  double JulianDayUT = 0.0;
  double LatitudeDegrees = 0.0;
  double LongitudeDegrees = 0.0;
  ephemeris::PreciseAyanamsa Ayanamsa = ephemeris::PreciseAyanamsa::Lahiri;
  ephemeris::NodeKind Node = ephemeris::NodeKind::Mean;
  // ΔT to use instead of the oracle's own, seconds (e.g. the program's
  // DeltaTSeconds, to compare the theories at the same terrestrial time).
  std::optional<double> DeltaTSeconds;
};

struct OraclePositions {
  // Sidereal apparent longitudes in the program's body order (1 Sun ...
  // 7 Moon, 8 Rahu, 9 Ketu, 10 Uranus, 11 Neptune, 12 Pluto), degrees.
  std::array<double, 13> Longitude{};
  double AyanamsaDegrees = 0.0;   // from the true equinox (with nutation)
  double ObliquityDegrees = 0.0;  // true obliquity
  double SiderealHours = 0.0;     // local apparent sidereal time
  double DeltaTSeconds = 0.0;     // the ΔT used
  double AscendantDegrees = 0.0;  // sidereal
  std::array<double, 13> CuspDegrees{};  // sidereal Porphyry cusps 1..12; entry 0 unused
};

// The oracle's sidereal mode with the same definition as `ayanamsa`, or
// nullopt for None (tropical).
std::optional<int> OracleSiderealMode(ephemeris::PreciseAyanamsa ayanamsa);

// Thread-safe (calls are serialised: the oracle keeps global state).
OraclePositions ComputeOracle(const OracleRequest& request);

// The oracle's ayanamsa alone (cheap), from the true equinox, degrees; 0 for None.
double ComputeOracleAyanamsa(double julianDayUT, ephemeris::PreciseAyanamsa ayanamsa,
                             std::optional<double> deltaTSeconds = std::nullopt);

// Signed difference a − b in arc seconds, reduced to (−648000, 648000].
double ArcSecondsBetween(double aDegrees, double bDegrees);

}  // namespace orvano::oracle

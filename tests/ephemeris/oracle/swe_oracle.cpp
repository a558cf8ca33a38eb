// Reference positions from the Swiss Ephemeris (compressed JPL data files
// from Debian's swe-basic-data) for the tests.
#include "ephemeris/oracle/swe_oracle.h"

#include <swephexp.h>

#include <cmath>
#include <mutex>

namespace orvano::oracle {
namespace {

using ephemeris::NodeKind;
using ephemeris::PreciseAyanamsa;

std::mutex& OracleGuard() {
  static std::mutex guard;
  return guard;
}

void OpenOnce() {
  static const bool opened = [] {
    swe_set_ephe_path(ORVANO_SWE_EPHE_DIR);
    return true;
  }();
  (void)opened;
}

double Longitude(double julianDayUT, int body, int flags) {
  double x[6] = {};
  char error[256] = {};
  swe_calc_ut(julianDayUT, body, flags, x, error);
  return x[0];
}

}  // namespace

std::optional<int> OracleSiderealMode(PreciseAyanamsa ayanamsa) {
  // Lahiri: the oracle's mode for the Calendar Reform Committee's definition
  // (its older "Lahiri" mode sits 1.09″ higher).
  switch (ayanamsa) {
    case PreciseAyanamsa::Lahiri: return SE_SIDM_LAHIRI_ICRC;
    case PreciseAyanamsa::Raman: return SE_SIDM_RAMAN;
    case PreciseAyanamsa::Krishnamurti: return SE_SIDM_KRISHNAMURTI;
    case PreciseAyanamsa::FaganBradley: return SE_SIDM_FAGAN_BRADLEY;
    case PreciseAyanamsa::TrueChitra: return SE_SIDM_TRUE_CITRA;
    case PreciseAyanamsa::Yukteshwar: return SE_SIDM_YUKTESHWAR;
    case PreciseAyanamsa::None: return std::nullopt;
  }
  return std::nullopt;
}

OraclePositions ComputeOracle(const OracleRequest& request) {
  std::lock_guard<std::mutex> lock(OracleGuard());
  OpenOnce();
  swe_set_delta_t_userdef(request.DeltaTSeconds ? *request.DeltaTSeconds / 86400.0 : SE_DELTAT_AUTOMATIC);
  const std::optional<int> mode = OracleSiderealMode(request.Ayanamsa);
  int flags = SEFLG_SWIEPH;
  if (mode) {
    swe_set_sid_mode(*mode, 0.0, 0.0);
    flags |= SEFLG_SIDEREAL;
  }
  const double jd = request.JulianDayUT;
  OraclePositions result;
  static constexpr int kBodies[13] = {-1,       SE_SUN,    SE_MERCURY, SE_VENUS,  SE_MARS,    SE_JUPITER, SE_SATURN,
                                      SE_MOON,  -1,        -1,         SE_URANUS, SE_NEPTUNE, SE_PLUTO};
  for (int index = 1; index < 13; ++index) {
    if (kBodies[index] >= 0) result.Longitude[index] = Longitude(jd, kBodies[index], flags);
  }
  const double rahu = Longitude(jd, request.Node == NodeKind::True ? SE_TRUE_NODE : SE_MEAN_NODE, flags);
  result.Longitude[8] = rahu;
  result.Longitude[9] = std::fmod(rahu + 180.0, 360.0);

  char error[256] = {};
  if (mode) swe_get_ayanamsa_ex_ut(jd, SEFLG_SWIEPH, &result.AyanamsaDegrees, error);
  double nutation[6] = {};
  swe_calc_ut(jd, SE_ECL_NUT, SEFLG_SWIEPH, nutation, error);
  result.ObliquityDegrees = nutation[0];
  result.SiderealHours = std::fmod(swe_sidtime(jd) + request.LongitudeDegrees / 15.0 + 48.0, 24.0);
  result.DeltaTSeconds = swe_deltat(jd) * 86400.0;

  double cusps[13] = {};
  double angles[10] = {};
  swe_houses_ex(jd, mode ? SEFLG_SIDEREAL : 0, request.LatitudeDegrees, request.LongitudeDegrees, 'O', cusps,
                angles);
  result.AscendantDegrees = angles[0];
  for (int house = 1; house <= 12; ++house) result.CuspDegrees[house] = cusps[house];
  swe_set_delta_t_userdef(SE_DELTAT_AUTOMATIC);
  return result;
}

double ComputeOracleAyanamsa(double julianDayUT, PreciseAyanamsa ayanamsa, std::optional<double> deltaTSeconds) {
  const std::optional<int> mode = OracleSiderealMode(ayanamsa);
  if (!mode) return 0.0;
  std::lock_guard<std::mutex> lock(OracleGuard());
  OpenOnce();
  swe_set_delta_t_userdef(deltaTSeconds ? *deltaTSeconds / 86400.0 : SE_DELTAT_AUTOMATIC);
  swe_set_sid_mode(*mode, 0.0, 0.0);
  double degrees = 0.0;
  char error[256] = {};
  swe_get_ayanamsa_ex_ut(julianDayUT, SEFLG_SWIEPH, &degrees, error);
  swe_set_delta_t_userdef(SE_DELTAT_AUTOMATIC);
  return degrees;
}

double ArcSecondsBetween(double aDegrees, double bDegrees) {
  double difference = std::fmod(aDegrees - bDegrees, 360.0);
  if (difference > 180.0) difference -= 360.0;
  if (difference <= -180.0) difference += 360.0;
  return difference * 3600.0;
}

}  // namespace orvano::oracle

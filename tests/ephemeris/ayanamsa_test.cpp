// Each ayanamsa takes its published value at its reference epoch.
#include <gtest/gtest.h>

#include "ephemeris/ayanamsa.h"
#include "ephemeris/frame_of_date.h"
#include "ephemeris/precise_positions.h"

namespace orvano::ephemeris {
namespace {

double Dms(double degrees, double minutes, double seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; }

Moment AtTerrestrialTime(double julianDay) {
  Moment moment;
  moment.TtA = moment.Ut1A = julianDay;
  return moment;
}

struct EpochCase {
  PreciseAyanamsa Ayanamsa;
  double EpochTt;
  double MeanDegrees;
};

// Mean values (from the mean equinox) at the reference epochs.
TEST(Ayanamsa, PublishedValueAtTheReferenceEpoch) {
  for (const EpochCase c : {EpochCase{PreciseAyanamsa::FaganBradley, 2433282.4235, Dms(24, 2, 31.36)},
                            {PreciseAyanamsa::Raman, 2415020.0, Dms(21, 0, 51.16)},
                            {PreciseAyanamsa::Krishnamurti, 2415020.0, Dms(22, 21, 49.17)},
                            {PreciseAyanamsa::Yukteshwar, 2415020.0, Dms(21, 4, 56.00)}}) {
    const Moment moment = AtTerrestrialTime(c.EpochTt);
    EXPECT_NEAR(MeanAyanamsaDegrees(c.Ayanamsa, moment, ComputeFrameOfDate(moment)), c.MeanDegrees, 1e-3 / 3600.0)
        << PreciseAyanamsaName(c.Ayanamsa);
  }
}

// Lahiri: true tropical longitude 23° 15′ 00″ on 21 March 1956 at 0h UT.
TEST(Ayanamsa, LahiriIsTheCalendarCommitteeValueIn1956) {
  PreciseRequest request;
  request.JulianDayUT = 2435553.5;
  const auto positions = ComputePrecise(request);
  ASSERT_TRUE(positions.has_value());
  EXPECT_NEAR(positions->AyanamsaDegrees, Dms(23, 15, 0), 1e-3 / 3600.0);
}

// A fixed point moves with the precession, about 50.3″ a year. (True
// Chitra follows Spica, whose proper motion takes 4.5″ a century off.)
TEST(Ayanamsa, FixedPointsAdvanceWithThePrecession) {
  const Moment j2000 = AtTerrestrialTime(2451545.0);
  const Moment j2100 = AtTerrestrialTime(2451545.0 + 36525.0);
  for (PreciseAyanamsa ayanamsa : {PreciseAyanamsa::Lahiri, PreciseAyanamsa::Raman, PreciseAyanamsa::Krishnamurti,
                                   PreciseAyanamsa::FaganBradley, PreciseAyanamsa::Yukteshwar}) {
    const double century = MeanAyanamsaDegrees(ayanamsa, j2100, ComputeFrameOfDate(j2100)) -
                           MeanAyanamsaDegrees(ayanamsa, j2000, ComputeFrameOfDate(j2000));
    EXPECT_NEAR(century * 3600.0, 5029.9, 2.0) << PreciseAyanamsaName(ayanamsa);
  }
}

}  // namespace
}  // namespace orvano::ephemeris

// The bodies' step as a pure function of its moment, and the reason a failed
// calculation keeps.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

#include "horoscope/body_longitudes.h"
#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

constexpr double kOneHourInCenturies = 1.0 / 876600;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Worked example, 1947-08-15 00:00 at zone +5.5, 28.6 N 77.2 E, Lahiri.
const BirthData kIndependence{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, taLahiri};

TEST(BodyLongitudesAt, GivesTheHoroscopesLongitudesAtBirthAndOneHourLater) {
  THorosVCL h;
  h.Calculate(kIndependence, true);
  ASSERT_TRUE(h.Calculated);
  const WorkingState& w = h.Working();
  // The horoscope's T has been shifted by the hour and back; the birth T is
  // taken from the time base again.
  WorkingState timeBase;
  SetTimeBase(timeBase, 15, 8, 1947, 0, 0, 5.5);
  const double birthT = timeBase.JulianCenturies;
  const BodyMoment birth{birthT, w.AyanamsaDegrees, PerturbationsAt(birthT)};
  const BodyMoment hourLater{birthT + kOneHourInCenturies, w.AyanamsaDegrees, birth.Perturbations};

  const BodyLongitudes atBirth = BodyLongitudesAt(birth);
  const BodyLongitudes later = BodyLongitudesAt(hourLater);
  for (int body = kSun; body <= kPluto; ++body) {
    EXPECT_EQ(atBirth.Longitude[body], h.BodyLongitude[body]) << "body " << body;
    EXPECT_EQ(later.Longitude[body], w.HourLaterLongitude[body]) << "body " << body;
  }
  // Nothing is kept between calls: the birth moment again gives the same bits.
  const BodyLongitudes again = BodyLongitudesAt(birth);
  EXPECT_EQ(again.Longitude, atBirth.Longitude);
}

struct FailureCase {
  const char* what;
  BirthData birth;
  std::string reason;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.what; }

class FailureReason : public testing::TestWithParam<FailureCase> {};

TEST_P(FailureReason, NamesTheStepAndTheValue) {
  THorosVCL h;
  h.Calculate(GetParam().birth, true);
  EXPECT_FALSE(h.Calculated);
  EXPECT_EQ(h.FailureReason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Horoscope, FailureReason,
    testing::Values(
        FailureCase{"zone beyond any time", {1, 1, 2000, 0, 0, 0, 0, 1e300, taStdAyan},
                    "ayanamsa: value not finite (inf)"},
        FailureCase{"time far outside the orbits' reach", {1, 1, 2000, 0, 0, 0, 0, 1e300, taNone},
                    "bodies at the birth moment: Sun: Kepler's equation does not converge at mean "
                    "anomaly (6.430998726833282e+291)"},
        FailureCase{"latitude not a number", {1, 1, 2000, 0, 0, kNaN, 0, 0, taLahiri},
                    "houses: value not finite (nan)"}),
    [](const testing::TestParamInfo<FailureCase>& testInfo) {
      std::string name;
      for (const char c : std::string(testInfo.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

TEST(FailureReason, UnknownAyanamsaCodeIsNamed) {
  THorosVCL h;
  h.Calculate("Trial", "Calcutta", 1, 1, 2000, 12, 0, 0, 0, 0, 0, true, 7, 0, 0);
  EXPECT_FALSE(h.Calculated);
  EXPECT_EQ(h.FailureReason, "ayanamsa: unknown ayanamsa code (7)");
}

TEST(FailureReason, EmptyOnceCalculated) {
  THorosVCL h;
  h.Calculate(kIndependence, true);
  EXPECT_TRUE(h.Calculated);
  EXPECT_EQ(h.FailureReason, "");
}

}  // namespace
}  // namespace orvano::horoscope

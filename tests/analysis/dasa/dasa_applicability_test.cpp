// BPHS ch. 46's condition of each conditional nakshatra dasa, met and not
// met, on charts made for the purpose: only the bodies a rule reads are placed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/dasa/dasa_catalogue.h"

namespace orvano::analysis::dasa {
namespace {

constexpr int kLagna = 0, kSun = 1, kMars = 4, kSaturn = 6, kMoon = 7, kRahu = 8;

struct ApplicabilityCase {
  const char* name;
  const char* system;
  std::vector<std::pair<int, double>> placed;  // body, longitude; the rest at 0°
  bool applies;
};

void PrintTo(const ApplicabilityCase& c, std::ostream* os) { *os << c.name; }

class Condition : public ::testing::TestWithParam<ApplicabilityCase> {};

TEST_P(Condition, MetOrNotWithItsReason) {
  const ApplicabilityCase& c = GetParam();
  ChartFacts facts;
  for (const auto& [body, longitude] : c.placed) facts.longitude[static_cast<std::size_t>(body)] = longitude;
  const Applicability verdict = DasaSystemNamed(c.system)->AppliesTo(facts);
  EXPECT_EQ(verdict.applies, c.applies) << verdict.why;
  EXPECT_EQ(verdict.why.rfind(c.applies ? "applies because" : "does not apply because", 0), 0u) << verdict.why;
}

INSTANTIATE_TEST_SUITE_P(
    Bphs46, Condition,
    ::testing::Values(
        ApplicabilityCase{"AshtottariRahuFifthFromLagnaLord", "ashtottari", {{kLagna, 5}, {kMars, 5}, {kRahu, 125}}, true},
        ApplicabilityCase{"AshtottariRahuInTheLagna", "ashtottari", {{kLagna, 5}, {kMars, 95}, {kRahu, 10}}, false},
        ApplicabilityCase{"AshtottariRahuSecondFromLagnaLord", "ashtottari", {{kLagna, 5}, {kMars, 5}, {kRahu, 35}}, false},
        ApplicabilityCase{"ShodasottariSunHoraBrightFortnight", "shodasottari", {{kLagna, 5}, {kMoon, 90}}, true},
        ApplicabilityCase{"ShodasottariSunHoraDarkFortnight", "shodasottari", {{kLagna, 5}, {kMoon, 270}}, false},
        ApplicabilityCase{"ShodasottariMoonHoraDarkFortnight", "shodasottari", {{kLagna, 20}, {kMoon, 270}}, true},
        ApplicabilityCase{"DwadasottariTaurusNavamsa", "dwadasottari", {{kLagna, 5}}, true},
        ApplicabilityCase{"DwadasottariAriesNavamsa", "dwadasottari", {{kLagna, 1}}, false},
        ApplicabilityCase{"PanchottariCancerInCancerDwadasamsa", "panchottari", {{kLagna, 91}}, true},
        ApplicabilityCase{"PanchottariCancerInLeoDwadasamsa", "panchottari", {{kLagna, 93.5}}, false},
        ApplicabilityCase{"ShatabdikaVargottama", "shatabdika", {{kLagna, 1}}, true},
        ApplicabilityCase{"ShatabdikaNotVargottama", "shatabdika", {{kLagna, 5}}, false},
        ApplicabilityCase{"ChaturashitiTenthLordInTenth", "chaturashiti-sama", {{kLagna, 5}, {kSaturn, 275}}, true},
        ApplicabilityCase{"ChaturashitiTenthLordElsewhere", "chaturashiti-sama", {{kLagna, 5}, {kSaturn, 305}}, false},
        ApplicabilityCase{"DwisaptatiLagnaLordInSeventh", "dwisaptati-sama", {{kLagna, 5}, {kMars, 185}}, true},
        ApplicabilityCase{"DwisaptatiSeventhLordInLagna", "dwisaptati-sama", {{kLagna, 5}, {kMars, 95}}, true},
        ApplicabilityCase{"DwisaptatiNeither", "dwisaptati-sama", {{kLagna, 5}, {kMars, 95}, {3, 95}}, false},
        ApplicabilityCase{"ShashtihayaniSunInLagna", "shashtihayani", {{kLagna, 5}, {kSun, 20}}, true},
        ApplicabilityCase{"ShashtihayaniSunInTwelfth", "shashtihayani", {{kLagna, 5}, {kSun, 355}}, false},
        // The Sun 65° behind the Lagna is above the horizon: a birth by day.
        ApplicabilityCase{"ShatTrimsaDaySunHora", "shat-trimsa-sama", {{kLagna, 5}, {kSun, 300}}, true},
        ApplicabilityCase{"ShatTrimsaNightSunHora", "shat-trimsa-sama", {{kLagna, 5}, {kSun, 100}}, false},
        ApplicabilityCase{"VimsottariAlways", "vimsottari", {}, true},
        ApplicabilityCase{"YoginiAlways", "yogini", {}, true}),
    [](const ::testing::TestParamInfo<ApplicabilityCase>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace orvano::analysis::dasa

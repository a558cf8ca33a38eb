// KP lords at the boundaries of stars and subs, and the significators and
// ruling planets of the J2000 worked example, worked by hand.
#include <gtest/gtest.h>

#include <string>

#include "analysis/kp_tables.h"
#include "case_name.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

struct LordsCase {
  double longitude;
  int signLord, starLord, subLord, subSubLord;
};

class KpLordsTest : public testing::TestWithParam<LordsCase> {};

TEST_P(KpLordsTest, SignStarSubAndSubSub) {
  const LordsCase& c = GetParam();
  const KpLords lords = KpLordsOf(c.longitude);
  EXPECT_EQ(LordName(lords.signLord), LordName(c.signLord));
  EXPECT_EQ(LordName(lords.starLord), LordName(c.starLord));
  EXPECT_EQ(LordName(lords.subLord), LordName(c.subLord));
  EXPECT_EQ(LordName(lords.subSubLord), LordName(c.subSubLord));
}

// A star of 13°20′ splits into subs in proportion to 7, 20, 6, 10, 7, 18, 16,
// 19, 17 years out of 120, from the star's own lord; a sub the same way.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, KpLordsTest,
    testing::Values(
        LordsCase{0.0, kMars, kKetu, kKetu, kKetu},
        // The Ketu sub of Aswini ends at 13.333 × 7/120 = 0.7778°.
        LordsCase{0.7777, kMars, kKetu, kKetu, kMercury}, LordsCase{0.7779, kMars, kKetu, kVenus, kVenus},
        // Bharani ends at 26.6667°; its last sub is Ketu's, whose last sub-sub is Mercury's.
        LordsCase{26.6666, kMars, kVenus, kKetu, kMercury}, LordsCase{26.6667, kMars, kSun, kSun, kSun},
        // 30°: a quarter into Krittika, in the Rahu sub (0.1917..0.3417 of the
        // star), 0.389 into it: Rahu 0.15, Jupiter to 0.283, Saturn to 0.442.
        LordsCase{30.0, kVenus, kSun, kRahu, kSaturn},
        // The end of Revati: Mercury's star, Saturn's sub, Jupiter's sub-sub.
        LordsCase{359.9999, kJupiter, kMercury, kSaturn, kJupiter}),
    [](const testing::TestParamInfo<LordsCase>& c) {
      return testing_names::CaseName("At_" + std::to_string(c.param.longitude));
    });

// The J2000 chart, Porphyry houses 11.371, 40.784, ..., 279.609 (10th),
// 310.196, 340.784. Bodies and their star lords: Sun 280.38 (house 10, Moon),
// Mercury 271.91 (9, Sun), Venus 241.58 (8, Ketu), Mars 327.98 (11,
// Jupiter), Jupiter 25.25 (1, Venus), Saturn 40.39 (1, Moon), Moon 223.32
// (8, Saturn), Rahu 125.04 (4, Ketu), Ketu 305.04 (10, Mars).
class J2000Kp : public testing::Test {
 protected:
  void SetUp() override { h_.Calculate({1, 1, 2000, 12, 0, 0.0, 0.0, 0.0, taNone}, true); }
  THorosVCL h_;
};

TEST_F(J2000Kp, SignificatorsOfThreeHouses) {
  const auto table = SignificatorsOf(h_, HouseCuspsOf(h_, HouseSystem::Porphyry));
  const struct {
    int house;
    std::array<std::vector<int>, 4> expected;
  } cases[] = {
      // Lagna Aries (Mars); Jupiter and Saturn in it, in the stars of Venus and the Moon.
      {1, {{{kMars, kMoon}, {kJupiter, kSaturn}, {kKetu}, {kMars}}}},
      // Virgo (Mercury), empty; no body in Mercury's stars.
      {6, {{{}, {}, {}, {kMercury}}}},
      // Capricorn (Saturn); the Sun and Ketu in it.
      {10, {{{kMercury, kVenus, kRahu}, {kSun, kKetu}, {kMoon}, {kSaturn}}}},
  };
  for (const auto& c : cases)
    for (std::size_t level = 0; level < 4; ++level)
      EXPECT_EQ(table[static_cast<std::size_t>(c.house - 1)][level].Bodies(), c.expected[level])
          << "house " << c.house << " level " << level + 1;
}

TEST_F(J2000Kp, RulingPlanets) {
  // 2000-01-01 was a Saturday; Moon 223.32° Scorpio in Anuradha; Lagna
  // 11.37° Aries in Aswini.
  const RulingPlanets ruling = RulingPlanetsOf(h_);
  EXPECT_EQ(ruling.dayLord, kSaturn);
  EXPECT_EQ(ruling.moonSignLord, kMars);
  EXPECT_EQ(ruling.moonStarLord, kSaturn);
  EXPECT_EQ(ruling.lagnaSignLord, kMars);
  EXPECT_EQ(ruling.lagnaStarLord, kKetu);
}

// The KP day runs from sunrise: 1947-08-15 00:00 IST in Delhi falls before
// Friday's sunrise, so the day lord is Thursday's Jupiter; the
// civil day from midnight gives Friday's Venus.
TEST(RulingPlanetsDay, CountedFromSunriseByDefaultOrFromMidnight) {
  THorosVCL h;
  h.Calculate({15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, taLahiri}, true);
  ASSERT_TRUE(h.Calculated);
  EXPECT_EQ(RulingPlanetsOf(h).dayLord, kJupiter);
  EXPECT_EQ(RulingPlanetsOf(h, KpDayStart::CivilMidnight).dayLord, kVenus);
}

TEST(Weekday, AcrossErasAndOverlongDays) {
  EXPECT_EQ(WeekdayOf(1970, 1, 1), 4);   // Thursday
  EXPECT_EQ(WeekdayOf(1947, 8, 15), 5);  // Friday
  EXPECT_EQ(WeekdayOf(-4713, 11, 24), 1);  // Julian day 0, a Monday
  EXPECT_EQ(WeekdayOf(2023, 2, 31), WeekdayOf(2023, 3, 3));
}

TEST_F(J2000Kp, CuspLordsFollowTheChosenSystem) {
  const HouseCusps placidus = HouseCuspsOf(h_, HouseSystem::Placidus);
  const auto cusps = KpCuspsOf(placidus);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_DOUBLE_EQ(cusps[i].longitude, placidus.cusps[i]);
    EXPECT_EQ(cusps[i].lords.sign, static_cast<int>(placidus.cusps[i] / 30) + 1);
  }
  EXPECT_EQ(KpBodiesOf(h_)[kMoon].starLord, kSaturn);
}

}  // namespace
}  // namespace orvano::analysis

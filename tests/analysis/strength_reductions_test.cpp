// The reductions of the Ashtakavarga, the pindas, Bhava Bala's Dig Bala by
// the kind of sign and the upagrahas, each against values worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/quadrant_houses.h"
#include "analysis/strength/ashtakavarga_reduction.h"
#include "analysis/strength/bhava_bala.h"
#include "analysis/strength/upagrahas.h"

namespace orvano::analysis {
namespace {

using namespace horoscope;

// P.V.R. Narasimha Rao, "Vedic Astrology: An Integrated Approach", ch. 12,
// shows a table that reads [3,1,3,0,0,0,0,0,0,0,2,0] after Trikona
// Shodhana. The book's table before the reduction was not at hand: the row
// below was made so that the rule gives that result, and each triplicity
// was worked by hand: Ari-Leo-Sag 5,2,2 less 2; Tau-Vir-Cap 3,2,2 less 2;
// Gem-Lib-Aqu 5,2,4 less 2; Can-Sco-Pis 4,4,4, all equal, to nothing.
TEST(TrikonaShodhana, GivesThePublishedRow) {
  EXPECT_EQ(TrikonaShodhana({5, 3, 5, 4, 2, 2, 2, 4, 2, 2, 4, 4}), (SignRow{3, 1, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0}));
}

TEST(TrikonaShodhana, AnEmptySignLeavesItsTriplicityAlone) {
  EXPECT_EQ(TrikonaShodhana({0, 1, 1, 1, 4, 1, 1, 1, 6, 1, 1, 1}), (SignRow{0, 0, 0, 0, 4, 0, 0, 0, 6, 0, 0, 0}));
}

struct EkadhipatyaCase {
  const char* name;
  int aries, scorpio;     // Mars's two signs after Trikona Shodhana
  bool heldAries, heldScorpio;
  int expectedAries, expectedScorpio;
};

std::string EkadhipatyaName(const testing::TestParamInfo<EkadhipatyaCase>& info) { return info.param.name; }

class EkadhipatyaOfMarsSigns : public testing::TestWithParam<EkadhipatyaCase> {};

// BPHS 68, case by case on Aries and Scorpio; the other signs hold 1 and
// stay as they are because of the Cancer and Leo rows and of the planets
// set in Gemini and Virgo.
TEST_P(EkadhipatyaOfMarsSigns, ReducesAsTheVerseSays) {
  const EkadhipatyaCase& c = GetParam();
  SignRow row{c.aries, 0, 1, 1, 1, 1, 0, c.scorpio, 0, 0, 0, 0};
  std::array<bool, 12> occupied{};
  occupied[0] = c.heldAries;
  occupied[7] = c.heldScorpio;
  const SignRow reduced = EkadhipatyaShodhana(row, occupied);
  EXPECT_EQ(reduced[0], c.expectedAries);
  EXPECT_EQ(reduced[7], c.expectedScorpio);
  EXPECT_EQ(reduced[3], 1);  // Cancer, the Moon's single sign
  EXPECT_EQ(reduced[4], 1);  // Leo, the Sun's
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EkadhipatyaOfMarsSigns,
    testing::Values(EkadhipatyaCase{"BothEmptyTakeTheSmaller", 5, 3, false, false, 3, 3},
                    EkadhipatyaCase{"BothEmptyAndEqualBecomeNothing", 4, 4, false, false, 0, 0},
                    EkadhipatyaCase{"BothHeldStay", 5, 3, true, true, 5, 3},
                    EkadhipatyaCase{"AZeroLeavesBoth", 0, 3, false, false, 0, 3},
                    EkadhipatyaCase{"HeldSmallerIsTakenFromTheEmpty", 2, 5, true, false, 2, 3},
                    EkadhipatyaCase{"HeldLargerEmptiesTheOther", 5, 2, true, false, 5, 0},
                    EkadhipatyaCase{"HeldEqualEmptiesTheOther", 3, 3, false, true, 0, 3}),
    EkadhipatyaName);

// The published row, with the Sun and Jupiter in Aries, the Moon in
// Taurus, Mars in Gemini, Mercury in Aquarius, Venus in Leo and Saturn in
// Pisces. Rasi pinda 3x7 + 1x10 + 3x8 + 2x11 = 77; graha pinda 3x5 (Sun) +
// 1x5 (Moon) + 3x8 (Mars) + 2x5 (Mercury) + 3x10 (Jupiter) = 84.
TEST(Pindas, WorkedByHand) {
  const Pindas pindas = PindasOf({3, 1, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0}, {1, 2, 3, 11, 1, 5, 12});
  EXPECT_EQ(pindas.rasi, 77);
  EXPECT_EQ(pindas.graha, 84);
  EXPECT_EQ(pindas.shodhya, 161);
}

StrengthInput EquatorNoon() {
  THorosVCL h;
  h.Calculate({7, 4, 2024, 12, 0, 0.0, 0.0, 0.0, taLahiri}, true);
  EXPECT_TRUE(h.Calculated);
  return StrengthInputOf(h, HouseCuspsOf(h, HouseSystem::Porphyry), VedicDayOf(h));
}

struct DigCase {
  const char* name;
  int house;
  double middle;
  double expected;
};

std::string DigName(const testing::TestParamInfo<DigCase>& info) { return info.param.name; }

class BhavaDigBala : public testing::TestWithParam<DigCase> {};

// Raman, "Graha and Bhava Balas", ch. IX: 10 for each house away from the
// powerless one.
TEST_P(BhavaDigBala, ByTheKindOfSign) {
  const DigCase& c = GetParam();
  StrengthInput input = EquatorNoon();
  input.houses.cusps[static_cast<std::size_t>(c.house - 1)] = c.middle;
  const BhavaBala table = BhavaBalaOf(input, ShadbalaOf(input));
  EXPECT_DOUBLE_EQ(table[static_cast<std::size_t>(c.house - 1)].dig, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Signs, BhavaDigBala,
    testing::Values(DigCase{"HumanGeminiInTheFirst", 1, 75.0, 60.0}, DigCase{"CreeperScorpioInTheFirst", 1, 215.0, 0.0},
                    DigCase{"CreeperScorpioInTheSeventh", 7, 215.0, 60.0},
                    DigCase{"FourFootedAriesInTheTenth", 10, 15.0, 60.0},
                    DigCase{"WateryCancerInTheFourth", 4, 100.0, 60.0},
                    DigCase{"SagittariusFirstHalfHumanInTheFirst", 1, 245.0, 60.0},
                    DigCase{"SagittariusSecondHalfFourFootedInTheFirst", 1, 260.0, 30.0},
                    DigCase{"CapricornSecondHalfWateryInTheTenth", 10, 290.0, 0.0}),
    DigName);

TEST(BhavaBala, LordsShadbalaIsTheBhavadhipatiBala) {
  const StrengthInput input = EquatorNoon();
  const Shadbala shadbala = ShadbalaOf(input);
  for (const HouseStrength& house : BhavaBalaOf(input, shadbala)) {
    for (const PlanetShadbala& planet : shadbala) {
      if (planet.body == house.lord) {
        EXPECT_DOUBLE_EQ(house.bhavadhipati, planet.total) << house.house;
      }
    }
    EXPECT_DOUBLE_EQ(house.total, house.bhavadhipati + house.dig + house.drishti);
  }
}

// BPHS 3: from the Sun at 0°, Dhuma 133°20′, Vyatipata 226°40′, Parivesha
// 46°40′, Indrachapa 313°20′, Upaketu 330°.
TEST(Upagrahas, FromTheSun) {
  StrengthInput input = EquatorNoon();
  input.longitude[kSun] = 0.0;
  const auto upagrahas = UpagrahasOf(input, 0.0, 0.0);
  const double expected[] = {133.0 + 1.0 / 3.0, 226.0 + 2.0 / 3.0, 46.0 + 2.0 / 3.0, 313.0 + 1.0 / 3.0, 330.0};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_NEAR(upagrahas[i].longitude, expected[i], 1e-9) << i;
  EXPECT_EQ(upagrahas[0].signs[0], 5);  // Dhuma in Leo in the rasi
}

struct GulikaCase {
  const char* name;
  int weekdayLord;
  bool dayBirth;
  int saturnsPart;  // 0..7, worked by hand
};

std::string GulikaName(const testing::TestParamInfo<GulikaCase>& info) { return info.param.name; }

class GulikaPart : public testing::TestWithParam<GulikaCase> {};

// By day the eight parts are ruled from the weekday's lord in weekday order,
// by night from the fifth lord from it: Sunday's day ends with Saturn's
// seventh part, Sunday's night begins Jupiter, Venus, Saturn.
TEST_P(GulikaPart, RisesAtTheStartOfSaturnsPart) {
  const GulikaCase& c = GetParam();
  StrengthInput input = EquatorNoon();
  VedicDay& day = input.day;
  day.weekdayLord = c.weekdayLord;
  day.dayBirth = c.dayBirth;
  day.sunrise = input.julianDayUT - 0.25;
  day.sunset = input.julianDayUT + 0.25;
  day.nextSunrise = input.julianDayUT + 0.75;
  const double start = c.dayBirth ? day.sunrise : day.sunset;
  const double moment = start + 0.5 / 8.0 * c.saturnsPart;
  const double siderealHours = 5.0;
  const double ramc = siderealHours * 15.0 + 360.98564736629 * (moment - input.julianDayUT);
  const double expected = TropicalAscendant(std::fmod(ramc + 3600.0, 360.0), 10.0, input.obliquity) - input.ayanamsa;
  const auto upagrahas = UpagrahasOf(input, 10.0, siderealHours);
  EXPECT_NEAR(std::remainder(upagrahas[5].longitude - expected, 360.0), 0.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Days, GulikaPart,
                         testing::Values(GulikaCase{"SundayDay", kSun, true, 6}, GulikaCase{"SundayNight", kSun, false, 2},
                                         GulikaCase{"SaturdayDay", kSaturn, true, 0},
                                         GulikaCase{"SaturdayNight", kSaturn, false, 3},
                                         GulikaCase{"WednesdayDay", kMercury, true, 3}),
                         GulikaName);

}  // namespace
}  // namespace orvano::analysis

// Each Tajaka yoga the program reads, from a chart built for it (positions
// worked out by hand against the definitions of Narasimha Rao, "Vedic
// Astrology: An Integrated Approach", chapter 29), and a contact's orb.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/annual/tajaka_aspects.h"
#include "analysis/annual/tajaka_yogas.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {
namespace {

using namespace horoscope;

struct YogaCase {
  std::string label;
  std::vector<std::pair<int, double>> longitudes;  // over a base chart
  std::vector<int> retrograde;
  std::vector<std::pair<int, double>> strengths;   // over a base of 7 (neither strong nor weak)
  std::string_view yoga;
  std::vector<int> bodies;
};

YogaChart ChartOf(const YogaCase& c) {
  YogaChart chart;
  // Lagna Aries 0°; every planet in Taurus unless the case places it.
  chart.longitude = {0, 50, 52, 54, 56, 58, 59, 51};
  chart.strength.fill(7.0);
  for (const auto& [body, longitude] : c.longitudes) chart.longitude[static_cast<std::size_t>(body)] = longitude;
  for (int body : c.retrograde) chart.retrograde[static_cast<std::size_t>(body)] = true;
  for (const auto& [body, strength] : c.strengths) chart.strength[static_cast<std::size_t>(body)] = strength;
  return chart;
}

class TajakaYogaCase : public ::testing::TestWithParam<YogaCase> {};

TEST_P(TajakaYogaCase, IsFound) {
  const YogaCase& c = GetParam();
  bool found = false;
  std::string seen;
  for (const TajakaYoga& y : TajakaYogasOf(ChartOf(c))) {
    seen += std::string(y.name) + " ";
    found = found || (y.name == c.yoga && y.bodies == c.bodies);
  }
  EXPECT_TRUE(found) << "found: " << seen;
}

// Mercury 10° Aries applies to Jupiter 14° Leo (the 5th sign; orb (7 + 9) / 2 = 8).
const std::vector<std::pair<int, double>> kMercuryToJupiter = {{kMercury, 10}, {kJupiter, 134}};

std::vector<std::pair<int, double>> Plus(std::vector<std::pair<int, double>> a, std::vector<std::pair<int, double>> b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, TajakaYogaCase,
    ::testing::Values(
        YogaCase{"Ikkavala", {{kSun, 5}, {kMercury, 35}, {kVenus, 95}, {kMars, 125}, {kJupiter, 185}, {kSaturn, 215},
                              {kMoon, 275}}, {}, {}, "Ikkavala", {}},
        YogaCase{"Induvara", {{kSun, 65}, {kMercury, 155}, {kVenus, 245}, {kMars, 335}, {kJupiter, 70}, {kSaturn, 160},
                              {kMoon, 250}}, {}, {}, "Induvara", {}},
        YogaCase{"Ithasala", kMercuryToJupiter, {}, {}, "Ithasala", {kMercury, kJupiter}},
        YogaCase{"Ishrafa", {{kMercury, 18}, {kJupiter, 134}}, {}, {}, "Ishrafa", {kMercury, kJupiter}},
        // Jupiter Aries 10°, Saturn Taurus 12° (no aspect); the Moon in Leo 5° applies to both.
        YogaCase{"Nakta", {{kJupiter, 10}, {kSaturn, 42}, {kMoon, 125}}, {}, {}, "Nakta", {kJupiter, kSaturn, kMoon}},
        // The Moon Aries 5°, Mercury Taurus 8°; Saturn in Leo 12° receives both.
        YogaCase{"Yamaya", {{kMoon, 5}, {kMercury, 38}, {kSaturn, 132}}, {}, {}, "Yamaya", {kMoon, kMercury, kSaturn}},
        YogaCase{"Manau", Plus(kMercuryToJupiter, {{kMars, 12}}), {}, {}, "Manau", {kMercury, kJupiter, kMars}},
        YogaCase{"Kamboola", Plus(kMercuryToJupiter, {{kMoon, 245}}), {}, {}, "Kamboola",
                 {kMercury, kJupiter, kMoon}},
        // Mercury 5° Aries to Jupiter 8° Leo; the Moon at 29.5° Scorpio reaches Jupiter from Sagittarius 0°.
        YogaCase{"GairiKamboola", {{kMercury, 5}, {kJupiter, 128}, {kMoon, 239.5}}, {}, {}, "Gairi-kamboola",
                 {kMercury, kJupiter, kMoon}},
        YogaCase{"Radda", kMercuryToJupiter, {kJupiter}, {}, "Radda", {kMercury, kJupiter}},
        // Mercury 10° Aries, 13° from the Sun at 23° Aries: combust (14°).
        YogaCase{"RaddaByCombustion", Plus(kMercuryToJupiter, {{kSun, 23}}), {}, {}, "Radda", {kMercury, kJupiter}},
        YogaCase{"DuhphaliKuttha", kMercuryToJupiter, {}, {{kJupiter, 12}, {kMercury, 3}}, "Duhphali-kuttha",
                 {kMercury, kJupiter}},
        // Both weak; Saturn, exalted in Libra 12°, receives Mercury from the 7th.
        YogaCase{"DutthotthaDavira", Plus(kMercuryToJupiter, {{kSaturn, 192}}), {}, {{kMercury, 3}, {kJupiter, 4}},
                 "Dutthottha-davira", {kMercury, kJupiter, kSaturn}},
        // Venus at 29.5° Aries reaches Saturn (Leo 3°) from Taurus 0°.
        YogaCase{"Tambira", {{kVenus, 29.5}, {kSaturn, 123}}, {}, {}, "Tambira", {kVenus, kSaturn}},
        // Mercury in the Lagna; Jupiter exalted in Cancer (the 4th) aspects it.
        YogaCase{"Kuttha", {{kMercury, 10}, {kJupiter, 100}}, {}, {}, "Kuttha", {kMercury, kJupiter}},
        // Mercury in the 8th (Scorpio 10°) applies to Jupiter in the 12th (Pisces 14°).
        YogaCase{"Durapha", {{kMercury, 220}, {kJupiter, 344}}, {}, {}, "Durapha", {kMercury, kJupiter}}),
    [](const ::testing::TestParamInfo<YogaCase>& param) { return param.param.label; });

TEST(TajakaContact, OrbIsHalfTheSumOfTheDeeptamsas) {
  // Sun (15) and Saturn (9): 12°.
  EXPECT_EQ(ContactBetween(kSun, 10, kSaturn, 10 + 120 + 12), Contact::Ithasala);
  EXPECT_EQ(ContactBetween(kSun, 10, kSaturn, 10 + 120 + 12.5), Contact::None);
  // No aspect from the 2nd sign, however close.
  EXPECT_EQ(ContactBetween(kSun, 29, kSaturn, 31), Contact::None);
  EXPECT_EQ(AspectBetween(1, 7), TajakaAspect::OpenInimical);
  EXPECT_EQ(AspectBetween(1, 11), TajakaAspect::SecretFriendly);
}

}  // namespace
}  // namespace orvano::analysis::annual

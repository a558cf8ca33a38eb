// The Jaimini tools: karakas ranked by degrees in the sign (Rahu's from the
// sign's end), arudha padas with their exception, the sign aspects, argala.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "analysis/angles.h"
#include "analysis/dasa/jaimini.h"

namespace orvano::analysis::dasa {
namespace {

constexpr int kLagna = 0, kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7,
              kRahu = 8, kKetu = 9;
enum Sign { Ar, Ta, Ge, Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi };
double In(int sign, double degrees) { return sign * 30.0 + degrees; }

ChartFacts Chart() {
  ChartFacts f;
  f.longitude[kLagna] = In(Ar, 12);
  f.longitude[kSun] = In(Le, 29);      // 29°: Atmakaraka
  f.longitude[kMoon] = In(Cn, 3);
  f.longitude[kMars] = In(Cn, 20);     // Aries' lord four signs on
  f.longitude[kMercury] = In(Vi, 15);
  f.longitude[kJupiter] = In(Sg, 8);
  f.longitude[kVenus] = In(Li, 25);
  f.longitude[kSaturn] = In(Cp, 1);    // the least: Darakaraka among the seven
  f.longitude[kRahu] = In(Ge, 2);      // 28° from the sign's end: second among the eight
  f.longitude[kKetu] = In(Sg, 2);
  return f;
}

TEST(CharaKarakas, EightWithRahuCountedFromTheSignsEnd) {
  const std::vector<Karaka> karakas = CharaKarakas(Chart(), KarakaScheme::kEight);
  ASSERT_EQ(karakas.size(), 8u);
  EXPECT_EQ(karakas[0].role, "Atmakaraka");
  EXPECT_EQ(karakas[0].body, kSun);
  EXPECT_EQ(karakas[1].body, kRahu);
  EXPECT_DOUBLE_EQ(karakas[1].degrees, 28.0);
  EXPECT_EQ(karakas[4].role, "Pitrikaraka");
  EXPECT_EQ(karakas[7].role, "Darakaraka");
  EXPECT_EQ(karakas[7].body, kSaturn);
}

TEST(CharaKarakas, SevenWithoutRahuOrPitrikaraka) {
  const std::vector<Karaka> karakas = CharaKarakas(Chart(), KarakaScheme::kSeven);
  ASSERT_EQ(karakas.size(), 7u);
  EXPECT_EQ(karakas[1].body, kVenus);  // 25°
  for (const Karaka& k : karakas) EXPECT_NE(k.role, "Pitrikaraka");
  EXPECT_EQ(karakas[6].body, kSaturn);
}

TEST(ArudhaPadas, CountedTwiceAndMovedOutOfTheSeventh) {
  const std::array<int, 12> padas = HouseArudhas(Chart());
  // BPHS ch. 29: Aries' lord Mars is 4 signs on, in Cancer; 4 more is Libra, the
  // seventh from Aries, so the pada moves to the tenth from Libra: Cancer.
  EXPECT_EQ(padas[0], Cn);
  // Taurus (2nd): Venus in Libra, 6 signs on; 6 more is Pisces.
  EXPECT_EQ(padas[1], Pi);
  // Sagittarius (9th): Jupiter in it; the pada would be the sign itself, so the tenth from it: Virgo.
  EXPECT_EQ(padas[8], Vi);
  // The upapada is the pada of the twelfth, Pisces: Jupiter in Sagittarius, 10 signs on, 10 more: Virgo,
  // the seventh from Pisces, so the tenth from Virgo: Gemini.
  EXPECT_EQ(padas[11], Ge);
}

TEST(ArudhaPadas, EveryPlanetHasOneForEachSignItOwns) {
  const std::vector<PlanetArudha> padas = PlanetArudhas(Chart());
  EXPECT_EQ(padas.size(), 14u);  // Sun and Moon one each, five planets two, Rahu and Ketu one
  for (const PlanetArudha& pada : padas) {
    // The Sun in his own Leo: the pada would be Leo itself, so it is the tenth from Leo, Taurus.
    if (pada.body == kSun) {
      EXPECT_EQ(pada.arudha, Ta);
    }
  }
}

struct AspectCase {
  const char* name;
  int from, to;
  bool aspects;
};
void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.name; }
class SignAspect : public ::testing::TestWithParam<AspectCase> {};
TEST_P(SignAspect, ByModality) {
  EXPECT_EQ(SignAspects(GetParam().from, GetParam().to), GetParam().aspects);
}
INSTANTIATE_TEST_SUITE_P(
    UpadesaSutras, SignAspect,
    ::testing::Values(AspectCase{"AriesLeo", Ar, Le, true}, AspectCase{"AriesTaurusNeighbour", Ar, Ta, false},
                      AspectCase{"AriesCancerBothMovable", Ar, Cn, false}, AspectCase{"TaurusCancer", Ta, Cn, true},
                      AspectCase{"TaurusAriesNeighbour", Ta, Ar, false}, AspectCase{"GeminiPisces", Ge, Pi, true},
                      AspectCase{"GeminiLeo", Ge, Le, false}),
    [](const ::testing::TestParamInfo<AspectCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Argala, PlanetsInTheSecondOutnumberTheTwelfth) {
  // On Leo: the 2nd (Virgo) holds Mercury, the 12th (Cancer) the Moon and Mars.
  const std::array<Argala, 4> argala = ArgalaOn(Chart(), Le);
  EXPECT_EQ(argala[0].house, 2);
  EXPECT_EQ(argala[0].planets, 1);
  EXPECT_EQ(argala[0].obstructing, 2);
  EXPECT_FALSE(argala[0].prevails);
  // The 4th from Leo (Scorpio) is empty; the 11th (Gemini) holds Rahu against the 3rd (Libra)'s Venus.
  EXPECT_EQ(argala[2].planets, 1);
  EXPECT_EQ(argala[2].obstructing, 1);
  EXPECT_FALSE(argala[2].prevails);
}

}  // namespace
}  // namespace orvano::analysis::dasa

#include "analysis/dasa/special_lagnas.h"

namespace orvano::analysis::dasa {
namespace {

TEST(SpecialLagnas, RiseFromTheSunAtSunrise) {
  // 2000-01-01 12:00 at 0° N 0° E, zone 0: the Sun's centre rises about 06:03 (equation of time −3 minutes).
  horoscope::THorosVCL natal;
  natal.Calculate({1, 1, 2000, 12, 0, 0, 0, 0, horoscope::taNone}, false);
  const auto special = SpecialLagnasOf(natal);
  ASSERT_TRUE(special.has_value());
  EXPECT_NEAR(special->hoursSinceSunrise, 5.95, 0.05);
  EXPECT_NEAR(Reduce360(special->hora - special->sunAtSunrise), Reduce360(30 * special->hoursSinceSunrise), 1e-9);
  EXPECT_NEAR(Reduce360(special->bhava - special->sunAtSunrise), 15 * special->hoursSinceSunrise, 1e-9);
  EXPECT_NEAR(Reduce360(special->ghati - special->sunAtSunrise), Reduce360(75 * special->hoursSinceSunrise), 1e-9);
}

TEST(SpecialLagnas, NoSunriseInThePolarNight) {
  horoscope::THorosVCL natal;
  natal.Calculate({21, 12, 2000, 12, 0, 80, 0, 0, horoscope::taNone}, false);
  EXPECT_FALSE(SpecialLagnasOf(natal).has_value());
}

struct VarnadaCase {
  const char* name;
  int lagna, hora, varnada;
};
void PrintTo(const VarnadaCase& c, std::ostream* os) { *os << c.name; }
class Varnada : public ::testing::TestWithParam<VarnadaCase> {};
TEST_P(Varnada, CountedFromAriesOrPisces) {
  EXPECT_EQ(VarnadaSign(GetParam().lagna, GetParam().hora), GetParam().varnada);
}
INSTANTIATE_TEST_SUITE_P(
    Rule, Varnada,
    ::testing::Values(
        // Aries 1 and Leo 5, both odd: 6 from Aries, Virgo.
        VarnadaCase{"BothOddAdded", Ar, Le, Vi},
        // Taurus is 11 from Pisces backwards, Leo 5 from Aries: 11 - 5 = 6, from Pisces backwards: Libra.
        VarnadaCase{"EvenLagnaOddHoraSubtracted", Ta, Le, Li},
        // Cancer 9 and Pisces 1 from Pisces backwards: 10, from Pisces backwards: Gemini.
        VarnadaCase{"BothEvenAdded", Cn, Pi, Ge},
        // Aries and Aries: 2 from Aries, Taurus.
        VarnadaCase{"SameSign", Ar, Ar, Ta}),
    [](const ::testing::TestParamInfo<VarnadaCase>& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace orvano::analysis::dasa

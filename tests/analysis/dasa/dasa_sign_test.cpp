// The sign dasas: the years of a sign in each method against the books'
// stated examples, the co-lords of Scorpio and Aquarius, the order of the
// dasas from their seed, and the sub-periods.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/dasa/sign_dasas.h"

namespace orvano::analysis::dasa {
namespace {

constexpr int kLagna = 0, kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7,
              kRahu = 8, kKetu = 9;
enum Sign { Ar, Ta, Ge, Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi };

// Bodies not placed are parked in the sign given, each at its own degree so no two tie.
ChartFacts Chart(const std::vector<std::pair<int, double>>& placed, int park = Pi) {
  ChartFacts facts;
  for (int body = 0; body < kGrahaCount; ++body) facts.longitude[static_cast<std::size_t>(body)] = park * 30.0 + body;
  for (const auto& [body, longitude] : placed) facts.longitude[static_cast<std::size_t>(body)] = longitude;
  return facts;
}
double In(int sign, double degrees = 10) { return sign * 30.0 + degrees; }

struct YearsCase {
  const char* name;
  std::vector<std::pair<int, double>> placed;
  int sign;
  int knRao;
  int parasara;
};
void PrintTo(const YearsCase& c, std::ostream* os) { *os << c.name; }

class SignYears : public ::testing::TestWithParam<YearsCase> {};

TEST_P(SignYears, InEachMethod) {
  const YearsCase& c = GetParam();
  const ChartFacts facts = Chart(c.placed, Ar + 11);
  EXPECT_EQ(CharaYearsKnRao(facts, c.sign), c.knRao);
  EXPECT_EQ(SignDasaYearsParasara(facts, c.sign), c.parasara);
}

// Examples of P.V.R. Narasimha Rao, "Computing Narayana Dasa" (his steps, 4 and
// 5): Aries dasa of 2, 6, 10, 12 years with Mars in Gemini, Libra, Aquarius,
// Aries; 10 with Mars exalted in Capricorn, 2 debilitated in Cancer; Leo dasa
// of 2, 6, 9, 12 with the Sun in Gemini, Aquarius, Scorpio, Leo. K.N. Rao
// adds and takes nothing for exaltation (astrojyoti.com, his rules' notes).
// His Scorpio rules (same page): a lord in the sign yields to the other, both
// in give twelve, both outside the one with more planets, then more degrees.
INSTANTIATE_TEST_SUITE_P(
    Books, SignYears,
    ::testing::Values(
        YearsCase{"AriesMarsInGemini", {{kMars, In(Ge)}}, Ar, 2, 2},
        YearsCase{"AriesMarsInLibra", {{kMars, In(Li)}}, Ar, 6, 6},
        YearsCase{"AriesMarsInAquarius", {{kMars, In(Aq)}}, Ar, 10, 10},
        YearsCase{"AriesMarsInAries", {{kMars, In(Ar)}}, Ar, 12, 12},
        YearsCase{"AriesMarsExaltedInCapricorn", {{kMars, In(Cp)}}, Ar, 9, 10},
        YearsCase{"AriesMarsDebilitatedInCancer", {{kMars, In(Cn)}}, Ar, 3, 2},
        YearsCase{"LeoSunInGeminiCountsBackward", {{kSun, In(Ge)}}, Le, 2, 2},
        YearsCase{"LeoSunInAquarius", {{kSun, In(Aq)}}, Le, 6, 6},
        YearsCase{"LeoSunInScorpio", {{kSun, In(Sc)}}, Le, 9, 9},
        YearsCase{"LeoSunInLeo", {{kSun, In(Le)}}, Le, 12, 12},
        YearsCase{"ScorpioMarsInItKetuInPisces", {{kMars, In(Sc)}, {kKetu, In(Pi)}}, Sc, 4, 4},
        YearsCase{"ScorpioBothLordsInIt", {{kMars, In(Sc)}, {kKetu, In(Sc, 20)}}, Sc, 12, 12},
        // Ketu, with the Moon, outweighs Mars; in the Parasara method his debilitation in Taurus costs a year.
        YearsCase{"ScorpioKetuWithMorePlanets", {{kMars, In(Cp)}, {kKetu, In(Ta)}, {kMoon, In(Ta, 3)}}, Sc, 6, 5},
        YearsCase{"ScorpioBothAloneMoreDegreesWins",
                  {{kMars, In(Cp, 25)}, {kKetu, In(Ta, 5)}, {kRahu, In(Sc, 5)}}, Sc, 2, 3},
        // Saturn in Aquarius yields to Rahu, ten signs back; Rahu's exaltation in Taurus adds a year.
        YearsCase{"AquariusSaturnInItRahuInTaurusCountsBackward", {{kSaturn, In(Aq)}, {kRahu, In(Ta)}}, Aq, 9, 10}),
    [](const ::testing::TestParamInfo<YearsCase>& paramInfo) { return std::string(paramInfo.param.name); });

std::vector<int> FirstSigns(const DasaSystem& system, const ChartFacts& facts, std::size_t count) {
  std::vector<int> signs;
  for (const DasaPeriod& maha : system.MahaDasas(facts)) {
    if (signs.size() == count) break;
    signs.push_back(maha.lord);
  }
  return signs;
}

struct OrderCase {
  const char* name;
  int lagna;
  std::vector<int> expected;
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

class NarayanaOrder : public ::testing::TestWithParam<OrderCase> {};

// P.V.R. Narasimha Rao, "Computing Narayana Dasa", step 3: Leo forward every
// sixth sign; Taurus backward every sixth; Virgo forward by trines; Gemini
// backward by trines. The lagna holds the Sun and the Moon so that it is
// stronger than the seventh.
TEST_P(NarayanaOrder, FromTheLagnaSeed) {
  const OrderCase& c = GetParam();
  const ChartFacts facts =
      Chart({{kLagna, In(c.lagna, 1)}, {kSun, In(c.lagna, 2)}, {kMoon, In(c.lagna, 3)}}, (c.lagna + 3) % 12);
  EXPECT_EQ(FirstSigns(NarayanaDasa(), facts, c.expected.size()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Book, NarayanaOrder,
    ::testing::Values(OrderCase{"LeoForwardEverySixth", Le, {Le, Cp, Ge, Sc, Ar}},
                      OrderCase{"TaurusBackwardEverySixth", Ta, {Ta, Sg, Cn, Aq, Vi, Ar}},
                      OrderCase{"VirgoForwardByTrines", Vi, {Vi, Cp, Ta, Ge, Li, Aq, Pi, Cn}},
                      OrderCase{"GeminiBackwardByTrines", Ge, {Ge, Aq, Li, Vi, Ta, Cp, Sg, Le}}),
    [](const ::testing::TestParamInfo<OrderCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(NarayanaOrder, TheSeventhSeedsWhenStronger) {
  // Lagna Taurus, empty; Scorpio holds two planets (P.V.R. Narasimha Rao's Example 63 takes
  // Scorpio stronger than a Taurus lagna).
  const ChartFacts facts = Chart({{kLagna, In(Ta)}, {kSun, In(Sc)}, {kMoon, In(Sc, 20)}}, Cn);
  EXPECT_EQ(NarayanaDasa().MahaDasas(facts).front().lordName, "Scorpio");
}

// "Jaimini System: An Introduction" (futuresamachar.com), Example 1, in K.N.
// Rao's method: a Gemini lagna runs indirect, Gemini 4, Taurus 5, Aries 3,
// Pisces 4, Aquarius 7 years (counted up to Saturn). The chart is set up with
// the lords where those years put them: Mercury and Venus in Libra, Mars in
// Cancer, Jupiter in Scorpio, Saturn in Cancer with Rahu alone in Leo.
TEST(CharaKnRao, WorkedExampleGeminiLagna) {
  const ChartFacts facts = Chart({{kLagna, In(Ge)},
                                  {kMercury, In(Li, 5)},
                                  {kVenus, In(Li, 6)},
                                  {kMars, In(Cn, 5)},
                                  {kJupiter, In(Sc)},
                                  {kSaturn, In(Cn, 20)},
                                  {kRahu, In(Le, 2)},
                                  {kKetu, In(Aq, 2)},
                                  {kSun, In(Ta)},
                                  {kMoon, In(Vi)}},
                                 Vi);
  const std::vector<DasaPeriod> mahas = CharaDasaKnRao().MahaDasas(facts);
  const std::vector<std::pair<std::string_view, double>> expected = {
      {"Gemini", 4}, {"Taurus", 5}, {"Aries", 3}, {"Pisces", 4}, {"Aquarius", 7}};
  ASSERT_GE(mahas.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(mahas[i].lordName, expected[i].first) << i;
    EXPECT_EQ(mahas[i].Years(), expected[i].second) << mahas[i].lordName;
  }
  EXPECT_EQ(mahas.front().start, 0.0);  // sign dasas start at birth
}

TEST(CharaKnRao, AntarDasasRunFromTheNextSignAndEndWithTheDasaSign) {
  const ChartFacts facts = Chart({{kLagna, In(Ar)}}, Cn);
  const std::vector<DasaPeriod> tree = BuildDasaTree(CharaDasaKnRao(), facts, 2);
  const DasaPeriod& aries = tree.front();
  ASSERT_EQ(aries.lordName, "Aries");
  ASSERT_EQ(aries.periods.size(), 12u);
  EXPECT_EQ(aries.periods.front().lordName, "Taurus");
  EXPECT_EQ(aries.periods.back().lordName, "Aries");
  EXPECT_DOUBLE_EQ(aries.periods.front().Years(), aries.Years() / 12);
}

TEST(SignDasas, SecondRoundGivesTwelveLessTheFirst) {
  const ChartFacts facts = Chart({{kLagna, In(Ar)}}, Cn);
  const std::vector<DasaPeriod> mahas = CharaDasaKnRao().MahaDasas(facts);
  ASSERT_GT(mahas.size(), 12u);
  for (std::size_t i = 12; i < mahas.size() && i < 24; ++i) {
    const auto first = std::find_if(mahas.begin(), mahas.begin() + 12,
                                    [&](const DasaPeriod& p) { return p.lord == mahas[i].lord; });
    ASSERT_NE(first, mahas.begin() + 12);
    EXPECT_EQ(mahas[i].Years(), 12 - first->Years()) << mahas[i].lordName;
  }
}

TEST(SignDasas, NarayanaOfPlainPositionsIsTheSystemsTree) {
  const ChartFacts facts = Chart({{kLagna, In(Vi)}, {kMars, In(Vi, 4)}}, Sg);
  const std::vector<DasaPeriod> periods = NarayanaDasaPeriods(facts, 2);
  ASSERT_FALSE(periods.empty());
  EXPECT_EQ(periods.front().lordName, "Virgo");
  EXPECT_EQ(periods.front().periods.size(), 12u);
}

}  // namespace
}  // namespace orvano::analysis::dasa

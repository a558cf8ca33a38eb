// The text that assistive tools read for a chart: what the next drawing
// shows, house by house (North) or sign by sign (South and East).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chart/chart_description.h"
#include "chart_test_support.h"

namespace orvano::chart::testing {
namespace {

// Lagna Mesha, Sun Mesha, Mercury and Venus Vrishabha, Mars Mithuna,
// Jupiter Makara, Saturn Karkata, Moon Simha, Rahu Kanya, Ketu Meena,
// Uranus Tula, Neptune Vrischika, Pluto Dhanu; Kumbha empty.
constexpr std::array<int, 13> kSigns = {1, 1, 2, 2, 3, 10, 4, 5, 6, 12, 7, 8, 9};

class ChartDescriptionTest : public ChartTest {
 protected:
  ChartDescriptionTest() {
    chart.SetHoroscope(HandMadeHoroscope(kSigns));
    chart.SetShowPlanets(true);
    chart.SetShowNumbers(true);
    chart.SetStyle(tdNorth);
  }
  std::string Text() const { return DescribeChart(chart, "Natal chart"); }
};

TEST_F(ChartDescriptionTest, NorthListsTheHousesFromTheLagna) {
  EXPECT_EQ(Text(),
            "Natal chart, North style, D1. House 1, Mesha: Lagna, Sun. House 2, Vrishabha: "
            "Mercury, Venus. House 3, Mithuna: Mars. House 4, Karkata: Saturn. House 5, Simha: "
            "Moon. House 6, Kanya: Rahu. House 7, Tula: Uranus. House 8, Vrischika: Neptune. "
            "House 9, Dhanu: Pluto. House 10, Makara: Jupiter. House 11, Kumbha: empty. "
            "House 12, Meena: Ketu.");
}

// A sign source (a division the varga slots do not hold) moves every body,
// the Lagna and the aspect arrows with it and names itself; SetChart ends it,
// and an uncalculated horoscope keeps its own table.
TEST_F(ChartDescriptionTest, SignSourceIsDrawnAndNamedUntilTheNextChartChoice) {
  chart.SetSignSource([](const THorosVCL&, std::size_t body) { return body == 1 ? 7 : 2; }, "D60 Shashtiamsa");
  EXPECT_EQ(chart.Z(ZField::Ravi), 7);
  EXPECT_EQ(chart.ZLagna(), 2);
  const std::string shown = Text();
  EXPECT_EQ(shown.rfind("Natal chart, North style, D60 Shashtiamsa. House 1, Vrishabha: Lagna, Mercury, Venus", 0),
            0U)
      << shown;
  EXPECT_NE(shown.find("House 6, Tula: Sun."), std::string::npos) << shown;

  chart.Horoscope()->Calculated = false;
  EXPECT_EQ(chart.ShownSign(1), kSigns[1]);
  chart.Horoscope()->Calculated = true;
  chart.SetChart(tcD1);
  EXPECT_FALSE(chart.HasSignSource());
  EXPECT_EQ(chart.Z(ZField::Ravi), kSigns[1]);
  EXPECT_EQ(Text().rfind("Natal chart, North style, D1. House 1, Mesha: Lagna, Sun.", 0), 0U);
}

struct Case {
  const char* name;
  std::function<void(TRashi&)> setUp;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

class ChartDescriptionCases : public ChartDescriptionTest,
                              public ::testing::WithParamInterface<Case> {};

TEST_P(ChartDescriptionCases, SaysWhatTheChartShows) {
  GetParam().setUp(chart);
  const std::string text = Text();
  for (const std::string& part : GetParam().present)
    EXPECT_NE(text.find(part), std::string::npos) << "missing \"" << part << "\" in " << text;
  for (const std::string& part : GetParam().absent)
    EXPECT_EQ(text.find(part), std::string::npos) << "unexpected \"" << part << "\" in " << text;
}

const Case kCases[] = {
    {"SouthListsSignsInZodiacOrderWithTheirHouses",
     [](TRashi& c) {
       auto signs = kSigns;
       signs[0] = 4;  // Lagna in Karkata
       c.SetHoroscope(HandMadeHoroscope(signs));
       c.SetStyle(tdSouth);
     },
     {"Natal chart, South style, D1. Mesha, house 10: Sun. Vrishabha, house 11: Mercury, Venus.",
      "Karkata, house 1: Lagna, Saturn.", "Kumbha, house 8: empty. Meena, house 9: Ketu."},
     {"House 1"}},
    {"EastIsListedLikeSouth",
     [](TRashi& c) { c.SetStyle(tdBengali); },
     {"Natal chart, East style, D1. Mesha, house 1: Lagna, Sun."},
     {}},
    {"DivisionChosenByTheChartProperty",
     [](TRashi& c) {
       c.SetHoroscope(HandMadeHoroscope({7, 7, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 4));
       c.SetChart(tcD9);
     },
     {"North style, D9. House 1, Tula: Lagna, Sun. House 2, Vrischika: empty."},
     {}},
    {"AspectsOfTheChosenPlanetWhenDrawn",
     [](TRashi& c) {
       c.SetAspWhichOne(5);
       c.SetShowAspects(true);
     },
     {"House 12, Meena: Ketu. Aspects of Jupiter from house 10 to houses 4, 2, 6."},
     {}},
    {"OneAspectSaysHouse",
     [](TRashi& c) {
       c.SetAspWhichOne(1);
       c.SetShowAspects(true);
     },
     {"Aspects of Sun from house 1 to house 7."},
     {}},
    {"NoAspectsWhenSwitchedOff",
     [](TRashi& c) { c.SetAspWhichOne(5); },
     {},
     {"Aspects"}},
    {"NoAspectsInTheSouthStyle",
     [](TRashi& c) {
       c.SetAspWhichOne(5);
       c.SetShowAspects(true);
       c.SetStyle(tdSouth);
     },
     {},
     {"Aspects"}},
    {"NorthTransitHousesFromTheNatalLagnaBodiesFromTheHoroscope",
     [](TRashi& c) {
       c.SetTransitLagna(4);
       c.SetDoTransits(true);
     },
     {"D1. Houses counted from the natal Lagna, Karkata. House 1, Karkata: Saturn.",
      "House 10, Mesha: Lagna, Sun."},
     {}},
    {"SouthTransitPutsTheLagnaInTheNatalLagnaSign",
     [](TRashi& c) {
       c.SetTransitLagna(4);
       c.SetDoTransits(true);
       c.SetStyle(tdSouth);
     },
     {"Mesha, house 10: Sun.", "Karkata, house 1: Lagna, Saturn."},
     {}},
    {"BodiesHiddenAreNotListed",
     [](TRashi& c) { c.SetShowPlanets(false); },
     {"D1. Bodies not shown. House 1, Mesha. House 2, Vrishabha."},
     {"Sun", "empty"}},
    {"NorthWithoutAnyLagnaHasNoHouses",
     [](TRashi& c) { c.SetHoroscope(std::make_shared<horoscope::THorosVCL>()); },
     {"Natal chart, North style, D1. No houses to show."},
     {"House"}},
    {"UncalculatedHoroscopeKeepsTheLastPositions",
     [](TRashi& c) {
       c.SetZ(ZField::Lagna, 3);
       c.SetZ(ZField::Ravi, 5);
       c.SetHoroscope(std::make_shared<horoscope::THorosVCL>());
       c.SetStyle(tdSouth);
     },
     {"Mithuna, house 1: Lagna.", "Simha, house 3: Sun."},
     {}},
};

std::string CaseName(const ::testing::TestParamInfo<Case>& tested) { return tested.param.name; }

INSTANTIATE_TEST_SUITE_P(Styles, ChartDescriptionCases, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace orvano::chart::testing

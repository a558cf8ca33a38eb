// The sixteen divisions of the two worked examples, their dignity marks and a
// Vimsopaka strength, each worked by hand from Brihat Parashara Hora Shastra
// (divisions: chapter 6; dignities and friendships: chapter 3; Vimsopaka:
// chapter 7).
#include <gtest/gtest.h>

#include "calculated_horoscope.h"
#include "analysis/varga_table.h"
#include "analysis/vimsopaka.h"

namespace orvano::analysis {
namespace {

using horoscope::BirthData;
using horoscope::THorosVCL;

THorosVCL Calculated(const BirthData& birth) { return CalculatedHoroscope(birth, true); }

const BirthData kJ2000{1, 1, 2000, 12, 0, 0.0, 0.0, 0.0, horoscope::taNone};
const BirthData kIndependence{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri};

using SignRows = std::array<std::array<int, kDivisionCount>, horoscope::kBodyCount>;

// Columns D1 D2 D3 D4 D7 D9 D10 D12 D16 D20 D24 D27 D30 D40 D45 D60. For
// example the J2000 Lagna at 11°22′ Aries: the Sun's hora (Leo), the second
// drekkana (the 5th, Leo), the second quarter (the 4th, Cancer), the fourth
// navamsa from Aries (Cancer), Jupiter's trimsamsa of 10°..18° (Sagittarius),
// shashtiamsa 22 from Aries (Aquarius).
constexpr SignRows kJ2000Signs = {{
    {1, 5, 5, 4, 3, 4, 4, 5, 7, 8, 2, 11, 9, 4, 6, 11},         // Lagna 11.371
    {10, 4, 2, 1, 6, 1, 9, 2, 6, 7, 12, 1, 6, 8, 4, 6},         // Sun 280.384
    {10, 4, 10, 10, 4, 10, 6, 10, 2, 2, 5, 5, 2, 9, 3, 1},      // Mercury 271.908
    {9, 5, 9, 9, 9, 1, 9, 9, 9, 6, 6, 2, 1, 3, 11, 12},         // Venus 241.581
    {11, 4, 7, 8, 5, 3, 8, 10, 7, 3, 3, 8, 7, 2, 10, 6},        // Mars 327.977
    {1, 4, 9, 10, 6, 8, 9, 11, 2, 5, 1, 11, 7, 10, 2, 3},       // Jupiter 25.252
    {2, 4, 6, 5, 10, 1, 1, 6, 10, 3, 12, 1, 6, 8, 8, 10},       // Saturn 40.394
    {8, 4, 12, 11, 5, 7, 8, 1, 12, 5, 2, 9, 12, 12, 12, 10},    // Moon 223.322
    {5, 5, 5, 5, 6, 2, 6, 7, 7, 12, 9, 5, 11, 7, 12, 3},        // Rahu 125.040
    {11, 5, 11, 11, 12, 8, 12, 1, 7, 12, 9, 11, 11, 7, 12, 9},  // Ketu 305.040
    {11, 5, 3, 2, 2, 11, 3, 4, 12, 6, 4, 8, 9, 8, 3, 4},        // Uranus 314.959
    {11, 5, 11, 11, 11, 7, 12, 12, 6, 11, 7, 9, 1, 5, 9, 5},    // Neptune 303.150
    {9, 5, 1, 12, 11, 4, 12, 1, 3, 12, 2, 11, 9, 4, 2, 7},      // Pluto 251.342
}};

// The Moon at 93.9995° stands half a thousandth of a degree short of 4°
// Cancer, so it is still in the 6th akshavedamsa and the 8th shashtiamsa.
constexpr SignRows kIndependenceSigns = {{
    {2, 4, 2, 5, 9, 12, 12, 5, 9, 2, 10, 10, 6, 5, 4, 5},      // Lagna 37.722
    {4, 5, 12, 1, 4, 12, 9, 3, 3, 7, 2, 11, 8, 8, 7, 12},      // Sun 118.013
    {4, 4, 8, 7, 1, 8, 4, 9, 8, 10, 2, 10, 12, 1, 9, 7},       // Mercury 103.703
    {4, 5, 12, 1, 3, 10, 7, 1, 1, 4, 10, 6, 10, 1, 10, 1},     // Venus 112.590
    {3, 5, 3, 3, 4, 9, 5, 5, 12, 9, 10, 1, 11, 10, 8, 5},      // Mars 67.477
    {7, 4, 3, 4, 1, 2, 3, 5, 2, 6, 1, 6, 7, 11, 3, 10},        // Jupiter 205.909
    {4, 5, 12, 10, 2, 10, 6, 12, 11, 2, 8, 4, 10, 10, 7, 8},   // Saturn 110.463
    {4, 4, 4, 4, 10, 5, 1, 5, 3, 3, 7, 1, 2, 12, 6, 11},       // Moon 93.9995
    {2, 4, 2, 2, 9, 11, 11, 4, 7, 12, 8, 8, 6, 1, 12, 12},     // Rahu 35.083
    {8, 4, 8, 8, 3, 5, 5, 10, 7, 12, 8, 2, 6, 1, 12, 6},       // Ketu 215.083
    {3, 5, 3, 3, 3, 7, 3, 3, 10, 6, 6, 8, 1, 3, 12, 7},        // Uranus 62.071
    {6, 5, 10, 12, 3, 2, 7, 12, 5, 3, 4, 6, 12, 3, 8, 1},      // Neptune 165.741
    {4, 5, 12, 10, 2, 10, 6, 12, 11, 2, 8, 4, 10, 9, 7, 8},    // Pluto 110.085
}};

struct WorkedExample {
  const char* name;
  BirthData birth;
  const SignRows* signs;
};

class WorkedExampleVargas : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleVargas, SixteenDivisionsOfEveryBody) {
  const THorosVCL h = Calculated(GetParam().birth);
  const VargaTable table = VargaTableOf(h);
  for (std::size_t body = 0; body < table.size(); ++body)
    for (std::size_t d = 0; d < table[body].size(); ++d)
      EXPECT_EQ(table[body][d].sign, (*GetParam().signs)[body][d])
          << "body " << body << " D" << horoscope::kDivisionNumbers[d];
}

TEST_P(WorkedExampleVargas, ClassicSlotsAgreeWithTheTable) {
  const THorosVCL h = Calculated(GetParam().birth);
  const VargaTable table = VargaTableOf(h);
  constexpr std::array<int, 7> kSlotDivision = {1, 3, 7, 9, 10, 12, 16};
  for (std::size_t body = 0; body < table.size(); ++body)
    for (std::size_t slot = 0; slot < kSlotDivision.size(); ++slot)
      EXPECT_EQ(h.VargaSigns[body][slot + 1],
                table[body][static_cast<std::size_t>(horoscope::DivisionIndex(kSlotDivision[slot]))].sign)
          << "body " << body << " slot " << slot + 1;
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExampleVargas,
                         testing::Values(WorkedExample{"J2000", kJ2000, &kJ2000Signs},
                                         WorkedExample{"Independence", kIndependence, &kIndependenceSigns}),
                         [](const testing::TestParamInfo<WorkedExample>& p) { return std::string(p.param.name); });

TEST(VargaTable, DignityMarks) {
  const VargaTable table = VargaTableOf(Calculated(kJ2000));
  const auto cell = [&table](horoscope::Body body, int n) {
    return table[body][static_cast<std::size_t>(horoscope::DivisionIndex(n))];
  };
  const struct {
    horoscope::Body body;
    int division;
    Dignity expected;
  } cases[] = {
      {horoscope::kSun, 9, Dignity::Exalted},         // navamsa Aries
      {horoscope::kMoon, 1, Dignity::Debilitated},    // Scorpio
      {horoscope::kMercury, 10, Dignity::Exalted},    // Virgo: exalted before own
      {horoscope::kSaturn, 10, Dignity::Debilitated}, // Aries
      {horoscope::kJupiter, 3, Dignity::Own},         // Sagittarius
      {horoscope::kMars, 2, Dignity::Debilitated},    // Cancer
      {horoscope::kVenus, 1, Dignity::None},          // Sagittarius
      {horoscope::kRahu, 1, Dignity::None},           // the nodes are not marked
      {horoscope::kLagna, 2, Dignity::None},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cell(c.body, c.division).dignity, c.expected) << "body " << c.body << " D" << c.division;
  }
}

TEST(Vimsopaka, WeightsAddUpToTwenty) {
  double sum = 0;
  for (const double w : kShodasavargaWeights) sum += w;
  EXPECT_DOUBLE_EQ(sum, 20);
}

TEST(Vimsopaka, SunOfTheJ2000Chart) {
  // The Sun in Capricorn. Compound relations with the lords of its sixteen
  // signs (rashi signs: Saturn Taurus, Moon Scorpio, Venus Sagittarius,
  // Mars Aquarius, Mercury Capricorn, Jupiter Aries): Saturn great enemy 5,
  // Moon great friend 18, Venus neutral 10, Mars great friend 18, Mercury
  // enemy 7, Jupiter great friend 18. Weighted over D1..D60:
  // 3.5·5 + 18 + 10 + .5·18 + .5·7 + 3·18 + .5·18 + .5·10 + 2·7 + .5·10
  // + .5·18 + .5·18 + 7 + .5·18 + .5·18 + 4·7 = 216, / 20 = 10.8.
  const auto strength = VimsopakaOf(VargaTableOf(Calculated(kJ2000)));
  ASSERT_TRUE(strength[horoscope::kSun].has_value());
  EXPECT_NEAR(*strength[horoscope::kSun], 10.8, 1e-12);
  for (const int body : {horoscope::kLagna, horoscope::kRahu, horoscope::kKetu, horoscope::kPluto})
    EXPECT_FALSE(strength[static_cast<std::size_t>(body)].has_value()) << "body " << body;
  for (int body = horoscope::kSun; body <= horoscope::kMoon; ++body) {
    const double s = *strength[static_cast<std::size_t>(body)];
    EXPECT_GE(s, 5);
    EXPECT_LE(s, 20);
  }
}

}  // namespace
}  // namespace orvano::analysis

// Ashtakavarga rows, their fixed totals, and the table with every contributor in Aries.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

THorosVCL AshtakavargaOf(const WorkingState& positions) {
  WorkingState w = positions;
  THorosVCL h;
  h.AshtakRow = 1;
  CalcAshtakavarga(w, h);
  return h;
}

std::vector<std::string> Row(const THorosVCL& h, int row) {
  std::vector<std::string> cells;
  for (int column = 1; column <= 14; ++column) cells.push_back(h.AshtakTable[column][row].str());
  return cells;
}

TEST(Ashtakavarga, EverythingInAries) {
  const THorosVCL h = AshtakavargaOf(WorkingState{});
  using V = std::vector<std::string>;
  EXPECT_EQ(Row(h, 1), (V{"Su", "3", "3", "3", "4", "2", "5", "4", "3", "5", "6", "7", "3", "48"}));
  EXPECT_EQ(h.AshtakTable[8][6], "0");  // Venus row, Libra
  EXPECT_EQ(Row(h, 8), (V{"Tot", "24", "21", "29", "25", "26", "34", "19", "26", "26", "36", "54", "17", ""}));
  EXPECT_EQ(h.AshtakRow, 8);
}

TEST(Ashtakavarga, RowTotalsDoNotDependOnPositions) {
  WorkingState w;
  const double longitudes[] = {0, 12.5, 359.9, 200, 47, 181, 93, 300, 271, 15, 44, 330, 66};
  for (int body = 1; body <= 12; ++body) w.BirthLongitude[body] = longitudes[body];
  w.HouseCusp[1] = 345.0;  // Lagna in Pisces: its houses wrap to Aries and on
  const THorosVCL h = AshtakavargaOf(w);
  const char* captions[] = {"Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa"};
  const char* totals[] = {"48", "49", "39", "54", "56", "52", "39"};
  int grandTotal = 0;
  for (int row = 1; row <= 7; ++row) {
    EXPECT_EQ(h.AshtakTable[1][row], captions[row - 1]);
    EXPECT_EQ(h.AshtakTable[14][row], totals[row - 1]);
  }
  for (int sign = 1; sign <= 12; ++sign) grandTotal += std::stoi(h.AshtakTable[sign + 1][8].str());
  EXPECT_EQ(grandTotal, 337);
  EXPECT_EQ(h.AshtakTable[15][1], "");
}

// Every cell against a count made the plain way, house by house, for random
// positions of the seven planets and the Lagna (contributors in the order
// Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Lagna).
TEST(Ashtakavarga, CellsMatchACountHouseByHouse) {
  using Houses = std::vector<int>;
  // The Sun's and the Moon's rows of the classical tables, enough to pin the
  // counting; the other rows share the code.
  const std::array<std::array<Houses, 8>, 2> kTables = {{
      {{{1, 2, 4, 7, 8, 9, 10, 11}, {3, 6, 10, 11}, {1, 2, 4, 7, 8, 9, 10, 11}, {3, 5, 6, 9, 10, 11, 12},
        {5, 6, 9, 11}, {6, 7, 12}, {1, 2, 4, 7, 8, 9, 10, 11}, {3, 4, 6, 10, 11, 12}}},
      {{{3, 6, 7, 8, 10, 11}, {1, 3, 6, 7, 10, 11}, {2, 3, 5, 6, 9, 10, 11}, {1, 3, 4, 5, 7, 8, 10, 11},
        {1, 4, 7, 8, 10, 11, 12}, {3, 4, 5, 7, 9, 10, 11}, {3, 5, 6, 11}, {3, 6, 10, 11}}},
  }};
  constexpr std::array<int, 7> kContributorBody = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn};

  std::mt19937_64 random(11);
  std::uniform_int_distribution<int> anySign(0, 11);
  std::uniform_real_distribution<double> withinSign(0.0, 30.0);
  for (int chart = 0; chart < 500; ++chart) {
    WorkingState w;
    std::array<int, 8> sign{};
    for (std::size_t c = 0; c < 8; ++c) {
      sign[c] = anySign(random) + 1;
      const double longitude = (sign[c] - 1) * 30 + withinSign(random);
      if (c < 7)
        w.BirthLongitude[static_cast<std::size_t>(kContributorBody[c])] = longitude;
      else
        w.HouseCusp[1] = longitude;
    }
    const THorosVCL h = AshtakavargaOf(w);
    for (std::size_t row = 0; row < kTables.size(); ++row) {
      std::array<int, 13> points{};
      for (std::size_t c = 0; c < 8; ++c)
        for (int house : kTables[row][c]) ++points[static_cast<std::size_t>((sign[c] - 1 + house - 1) % 12 + 1)];
      for (std::size_t target = 1; target <= 12; ++target)
        ASSERT_EQ(h.AshtakTable[target + 1][row + 1], std::to_string(points[target]))
            << "chart " << chart << " row " << row + 1 << " sign " << target;
    }
  }
}

}  // namespace
}  // namespace orvano::horoscope

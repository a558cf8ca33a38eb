// Ashtakavarga rows, their fixed totals, and the table with every contributor in Aries.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace orvano::horoscope

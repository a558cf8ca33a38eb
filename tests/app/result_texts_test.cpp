// How the views arrange a horoscope's texts, on a hand-filled horoscope.
#include <gtest/gtest.h>

#include "app/widgets/result_texts.h"

namespace orvano::app {
namespace {

using horoscope::THorosVCL;

TEST(MemoLines, LabelsAndTwoWideNumbers) {
  THorosVCL h;
  h.Lagna = "Vrishabha 07\xB0" "43'";
  h.LunarDay = 5;
  h.NakshatraNum = 0;
  h.NakshatraPada = 4;
  h.BalDasa = "1Yrs";
  const QStringList lines = MemoLines(h);
  ASSERT_EQ(lines.size(), 23);
  EXPECT_EQ(lines[0], QString::fromUtf8("Lagna: Vrishabha 07\u00B043'"));
  EXPECT_EQ(lines[5], "Lunar Day:  5");
  EXPECT_EQ(lines[9], " -Num:  1");
  EXPECT_EQ(lines[10], " -Pada:  4");
  EXPECT_EQ(lines[22], "Balance Dasa: 1Yrs");
}

TEST(DetailsRows, PadaComesBeforeDirection) {
  THorosVCL h;
  for (int row = 1; row <= 12; ++row) {
    for (int cell = 1; cell <= 12; ++cell) {
      h.PlanetDetails[row][cell] = "r" + std::to_string(row) + "c" + std::to_string(cell);
    }
  }
  const QList<ListRow> rows = DetailsRows(h);
  ASSERT_EQ(rows.size(), 12);
  EXPECT_EQ(rows[0], (QStringList{"r1c1", "r1c2", "r1c3", "r1c4", "r1c5", "r1c6", "r1c7",
                                  "r1c12", "r1c8", "r1c9", "r1c10", "r1c11"}));
  EXPECT_EQ(rows[11][0], "r12c1");
}

TEST(DasaRows, FollowTheRowCount) {
  THorosVCL h;
  h.DasaMahaLord[1] = "Sa";
  h.DasaAntarLord[1] = "Me";
  h.DasaEndDate[1] = "05/16/1952";
  struct Case {
    int count;
    qsizetype rows;
  };
  for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{2, 2},
                       Case{horoscope::kDasaRowCapacity + 5, horoscope::kDasaRowCapacity}}) {
    h.BhimFinal = c.count;
    EXPECT_EQ(DasaRows(h).size(), c.rows) << c.count;
  }
  h.BhimFinal = 1;
  EXPECT_EQ(DasaRows(h)[0], (QStringList{"Sa", "Me", "05/16/1952"}));
}

TEST(DasaSummary, ReadsTheBirthDasaAndBalanceEvenWithoutRows) {
  THorosVCL h;
  h.DasaBorn = "Saturn";
  h.BalDasa = "18Yrs 00Mos 18Days";
  h.BhimFinal = 0;
  EXPECT_EQ(DasaSummary(h), "Vimsottari - Start Saturn, Balance: 18Yrs 00Mos 18Days");
}

TEST(AshtakRows, GrahaSignsAndTotal) {
  THorosVCL h;
  for (int column = 1; column <= 15; ++column) {
    for (int row = 1; row <= 11; ++row) {
      h.AshtakTable[column][row] = std::to_string(column) + "/" + std::to_string(row);
    }
  }
  const QList<ListRow> rows = AshtakRows(h);
  ASSERT_EQ(rows.size(), 8);
  for (int r = 0; r < 8; ++r) {
    ASSERT_EQ(rows[r].size(), 14);
    EXPECT_EQ(rows[r][0], QString("1/%1").arg(r + 1));
    EXPECT_EQ(rows[r][1], QString("2/%1").arg(r + 1)) << "Aries";
    EXPECT_EQ(rows[r][13], QString("14/%1").arg(r + 1)) << "total";
  }
}

}  // namespace
}  // namespace orvano::app

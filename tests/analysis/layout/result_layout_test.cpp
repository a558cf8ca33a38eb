// The result layout on calculated horoscopes: what a calculation without
// Full leaves to show, and headings that match the rows they head.
#include "analysis/result_layout.h"

#include <gtest/gtest.h>

namespace orvano::analysis {
namespace {

horoscope::THorosVCL Calculated(bool full) {
  horoscope::BirthData birth;
  birth.Day = 15;
  birth.Month = 8;
  birth.Year = 1947;
  birth.Latitude = 28.6;
  birth.Longitude = 77.2;
  birth.Zone = 5.5;
  horoscope::THorosVCL h;
  h.Calculate(birth, full);
  return h;
}

TEST(AshtakRows, OnlyAFullCalculationHasRowsToShow) {
  const horoscope::THorosVCL full = Calculated(true);
  ASSERT_TRUE(full.Calculated);
  const std::vector<ResultRow> rows = AshtakRows(full);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows.front().back(), full.AshtakTable[14][1].str()) << "the Sun's total comes last";
  EXPECT_FALSE(rows.front().back().empty());
  EXPECT_EQ(rows.back().front(), "Tot") << "the row of sign totals comes last";

  const horoscope::THorosVCL partial = Calculated(false);
  ASSERT_TRUE(partial.Calculated);
  EXPECT_TRUE(AshtakRows(partial).empty());
}

TEST(ResultLayout, EveryRowHasACellUnderEachHeading) {
  const horoscope::THorosVCL h = Calculated(true);
  ASSERT_GT(h.BhimFinal, 0);
  for (const ResultRow& row : DetailsRows(h)) EXPECT_EQ(row.size(), kDetailsHeadings.size());
  for (const ResultRow& row : DasaRows(h)) EXPECT_EQ(row.size(), kDasaHeadings.size());
  for (const ResultRow& row : AshtakRows(h)) EXPECT_EQ(row.size(), kAshtakHeadings.size());
}

}  // namespace
}  // namespace orvano::analysis

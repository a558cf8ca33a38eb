// The framework's Vimsottari against the horoscope's own dasa list: for the
// charts of the list's own examples and for random charts, every row's lords
// and end date, with the framework's years placed on the list's 360-day
// calendar, and the balance of the birth dasa.
#include <gtest/gtest.h>

#include "../time/random_charts.h"
#include "analysis/dasa/dasa_catalogue.h"
#include "horoscope/vimsottari.h"

namespace orvano::analysis::dasa {
namespace {

using horoscope::BirthData;
using horoscope::THorosVCL;

void ExpectAgreement(const BirthData& birth) {
  THorosVCL natal;
  natal.Calculate(birth, true);
  ASSERT_TRUE(natal.Calculated);
  const horoscope::VimsottariStart start =
      horoscope::VimsottariStartOf(natal.BodyLongitude[7], birth.Day, birth.Month, birth.Year);
  const std::vector<DasaPeriod> tree = BuildDasaTree(*DasaSystemNamed("vimsottari"), FactsOf(natal), 2);
  ASSERT_FALSE(tree.empty());
  EXPECT_EQ(tree.front().lord, start.birthLord);
  EXPECT_EQ(tree.front().start, -start.elapsed * horoscope::kVimsottariYears[static_cast<std::size_t>(start.birthLord)]);

  int row = 1;
  for (const DasaPeriod& maha : tree) {
    for (const DasaPeriod& antar : maha.periods) {
      if (row > natal.BhimFinal) return;
      SCOPED_TRACE(::testing::Message() << "row " << row);
      EXPECT_EQ(natal.DasaMahaLord[static_cast<std::size_t>(row)].str(), maha.lordName.substr(0, 2));
      EXPECT_EQ(natal.DasaAntarLord[static_cast<std::size_t>(row)].str(), antar.lordName.substr(0, 2));
      // Rows that ended before the birth show the birth date instead.
      if (antar.end >= 0) {
        EXPECT_EQ(natal.DasaEndDate[static_cast<std::size_t>(row)].str(),
                  horoscope::DasaDateText(start.birth + antar.end).str());
      }
      ++row;
    }
  }
  EXPECT_GT(row, natal.BhimFinal) << "the framework ran out before the list";
}

TEST(VimsottariAgreement, ListExamples) {
  ExpectAgreement({15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri});
  ExpectAgreement({1, 1, 2000, 12, 0, 0, 0, 0, horoscope::taNone});
}

TEST(VimsottariAgreement, RandomCharts) {
  testing::RandomCharts charts(27);
  for (int i = 0; i < 300; ++i) {
    const BirthData birth = charts.Next();
    SCOPED_TRACE(::testing::Message() << "chart " << i);
    ExpectAgreement(birth);
  }
}

}  // namespace
}  // namespace orvano::analysis::dasa

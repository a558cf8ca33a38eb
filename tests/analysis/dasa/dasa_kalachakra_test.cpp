// Kalachakra: the pada tables' years, the savya and apasavya triads, and the
// worked example of P.V.R. Narasimha Rao's "Vedic Astrology: An Integrated
// Approach" (Kalachakra dasa): the Moon at 15°50' Taurus.
#include <gtest/gtest.h>

#include "analysis/dasa/kalachakra.h"

namespace orvano::analysis::dasa {
namespace {

TEST(Kalachakra, WorkedExampleMoonAt15Degrees50Taurus) {
  ChartFacts facts;
  facts.longitude[7] = 30 + 15 + 50.0 / 60;
  const std::vector<DasaPeriod> mahas = KalachakraDasa().MahaDasas(facts);
  const std::vector<std::pair<std::string_view, double>> expected = {
      {"Scorpio", 4.75}, {"Libra", 16}, {"Virgo", 9},   {"Leo", 5},         {"Cancer", 21},
      {"Gemini", 9},     {"Taurus", 16}, {"Aries", 7}, {"Sagittarius", 10}};
  ASSERT_GE(mahas.size(), expected.size());
  EXPECT_NEAR(mahas[0].end, 4.75, 1e-9);  // the balance at birth
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(mahas[i].lordName, expected[i].first) << i;
    if (i > 0) {
      EXPECT_DOUBLE_EQ(mahas[i].Years(), expected[i].second) << mahas[i].lordName;
    }
  }
}

TEST(Kalachakra, ParamayusOfThePadas) {
  // Savya Aswini padas 100, 85, 83, 86; apasavya Rohini, its mirror, 86, 83, 85, 100.
  const std::array<int, 8> expected = {100, 85, 83, 86, 86, 83, 85, 100};
  const std::array<int, 8> padas = {0, 1, 2, 3, 12, 13, 14, 15};
  for (std::size_t i = 0; i < padas.size(); ++i)
    EXPECT_EQ(KalachakraPadaOf(padas[i]).paramayus, expected[i]) << "pada " << padas[i];
  EXPECT_TRUE(KalachakraPadaOf(0).savya);
  EXPECT_FALSE(KalachakraPadaOf(12).savya);   // Rohini
  EXPECT_TRUE(KalachakraPadaOf(24).savya);    // Punarvasu
  // Krittika repeats Aswini's table, Ardra Rohini's.
  EXPECT_EQ(KalachakraPadaOf(8).signs, KalachakraPadaOf(0).signs);
  EXPECT_EQ(KalachakraPadaOf(20).signs, KalachakraPadaOf(12).signs);
}

TEST(Kalachakra, AntarDasasRunThroughThePadaFromTheirOwnSign) {
  ChartFacts facts;
  facts.longitude[7] = 0.0;  // the start of Aswini: Aries with its whole 7 years
  const std::vector<DasaPeriod> tree = BuildDasaTree(KalachakraDasa(), facts, 2);
  const DasaPeriod& taurus = tree.at(1);
  ASSERT_EQ(taurus.lordName, "Taurus");
  ASSERT_EQ(taurus.periods.size(), 9u);
  EXPECT_EQ(taurus.periods[0].lordName, "Taurus");
  EXPECT_EQ(taurus.periods[8].lordName, "Aries");
  // saravali.de: Taurus / Taurus is 16 × 16 / 100 years.
  EXPECT_NEAR(taurus.periods[0].Years(), 16.0 * 16 / 100, 1e-12);
}

}  // namespace
}  // namespace orvano::analysis::dasa

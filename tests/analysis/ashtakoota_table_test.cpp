// The Ashtakoota total of every bride star against every groom star, each
// Moon 1 degree into pada 1 of its star, against a table built apart from the
// program (ashtakoota_reference.py, from the published lists by star name).
// Hand checks of single cells, worked from the printed tables:
//   Aswini/Aswini 28: 1+2+3+4+5+6+7 and nadi 0 (both Adi).
//   Rohini/Mrigashira 36: every kuta full; Mrigashira/Rohini 35: a Deva
//     bride with a Manushya groom earns 5 gana points, not 6.
//   Jyestha/Ardra 3: varna 0, vashya 1 (Keeta, Manava), tara 1 1/2
//     (16 one way, 13 the other), yoni 0 (Hare, Dog), maitri 1/2 (Mars,
//     Mercury), gana 0, bhakoot 0 (6/8), nadi 0 (both Adi).
//   Bharani/Chitra 4: vashya 1, tara 1 1/2, yoni 1, maitri 1/2.
#include <gtest/gtest.h>

#include <array>

#include "analysis/ashtakoota.h"

namespace orvano::analysis {
namespace {

// Twice the expected total: bride star by row, groom star by column.
constexpr std::array<std::array<int, 27>, 27> kTwiceExpectedTotal = {{
    {56, 66, 55, 45, 47, 34, 36, 61, 54, 41, 49, 28, 18, 26, 53, 45, 51, 28, 26, 52, 49, 56, 40, 30, 32, 45, 52},  // Aswini
    {68, 56, 58, 47, 31, 52, 52, 47, 49, 39, 35, 51, 40,  8, 59, 43, 33, 37, 40, 38, 54, 56, 20, 40, 48, 33, 53},  // Bharani
    {53, 58, 56, 20, 33, 38, 40, 53, 45, 30, 37, 41, 31, 36, 31, 39, 37, 49, 47, 36, 28, 25, 50, 52, 38, 39, 23},  // Krittika
    {49, 49, 22, 56, 72, 47, 45, 54, 24, 22, 50, 53, 50, 40, 29, 19, 59, 47, 28, 40, 25, 38, 40, 51, 61, 52, 40},  // Rohini
    {49, 31, 37, 70, 56, 48, 45, 38, 42, 40, 32, 48, 50, 26, 48, 37, 43, 49, 30, 22, 36, 54, 26, 56, 59, 34, 56},  // Mrigashira
    {38, 54, 40, 49, 52, 56, 52, 38, 28, 45, 57, 43, 49, 54, 54, 40, 36,  8, 32, 56, 52, 47, 35, 24, 34, 53, 53},  // Ardra
    {38, 52, 44, 45, 47, 50, 56, 43, 34, 45, 53, 41, 49, 53, 54, 42, 45, 16, 30, 56, 52, 49, 34, 26, 32, 54, 53},  // Punarvasu
    {59, 43, 53, 50, 36, 34, 41, 56, 58, 35, 27, 47, 54, 24, 53, 42, 34, 40, 32, 22, 45, 48, 26, 27, 36, 36, 54},  // Pushya
    {50, 47, 43, 22, 38, 26, 30, 56, 56, 30, 31, 35, 40, 50, 23, 33, 40, 52, 47, 34, 17, 26, 52, 37, 23, 40, 24},  // Aslesha
    {39, 39, 30, 20, 36, 43, 41, 35, 32, 56, 60, 53, 31, 43, 21, 33, 49, 64, 48, 38, 18,  8, 37, 49, 37, 37, 24},  // Magha
    {51, 35, 37, 48, 32, 55, 53, 31, 33, 60, 56, 68, 43, 15, 49, 37, 45, 49, 36, 34, 49, 36,  9, 37, 49, 33, 49},  // PurvaPhalguni
    {30, 51, 41, 51, 48, 41, 41, 51, 37, 53, 68, 56, 32, 27, 51, 33, 63, 35, 19, 50, 51, 39, 23, 19, 31, 53, 49},  // UttaraPhalguni
    {20, 40, 35, 48, 50, 45, 47, 56, 44, 35, 43, 32, 56, 56, 53, 37, 54, 28, 30, 54, 55, 50, 37, 17, 27, 53, 55},  // Hastha
    {26, 10, 38, 40, 24, 52, 49, 24, 52, 45, 17, 29, 54, 56, 38, 53, 24, 52, 54, 26, 42, 36, 31, 48, 33, 21, 39},  // Chitra
    {55, 59, 35, 29, 50, 52, 54, 55, 27, 25, 49, 51, 55, 42, 56, 40, 45, 35, 46, 54, 36, 47, 53, 40, 50, 39, 25},  // Swati
    {45, 45, 41, 21, 37, 40, 40, 42, 35, 35, 39, 35, 37, 55, 38, 56, 34, 43, 54, 42, 26, 33, 60, 52, 40, 26,  9},  // Vishakha
    {49, 29, 37, 55, 41, 32, 43, 34, 42, 49, 41, 59, 52, 24, 43, 34, 56, 62, 33, 29, 45, 52, 24, 44, 51, 36, 52},  // Anuradha
    {24, 35, 47, 45, 45,  6, 12, 38, 52, 62, 47, 33, 24, 50, 31, 41, 60, 56, 30, 35, 35, 40, 50, 38, 22, 42, 40},  // Jyestha
    {24, 40, 47, 26, 26, 30, 26, 32, 49, 48, 36, 19, 26, 52, 42, 52, 33, 32, 56, 56, 49, 31, 40, 43, 29, 50, 53},  // Moola
    {54, 38, 36, 38, 22, 54, 56, 26, 36, 38, 34, 50, 54, 24, 54, 40, 33, 37, 56, 56, 68, 47, 14, 49, 59, 46, 64},  // Purvashada
    {51, 54, 28, 23, 36, 50, 52, 49, 19, 18, 49, 51, 55, 40, 36, 24, 49, 37, 49, 68, 56, 34, 31, 45, 57, 63, 47},  // Uttarashada
    {58, 56, 29, 36, 54, 43, 47, 50, 30, 12, 36, 39, 50, 38, 45, 33, 54, 44, 35, 47, 34, 56, 56, 39, 45, 57, 45},  // Shravana
    {40, 22, 52, 40, 24, 33, 30, 26, 54, 39, 11, 25, 35, 31, 49, 58, 24, 52, 42, 16, 33, 54, 56, 47, 38, 31, 45},  // Dhanistha
    {30, 42, 54, 53, 56, 24, 24, 27, 39, 51, 39, 21, 17, 50, 38, 52, 44, 40, 45, 51, 47, 39, 49, 56, 38, 30, 32},  // Shatabhishag
    {36, 50, 40, 63, 63, 34, 34, 40, 25, 39, 51, 33, 31, 35, 52, 40, 55, 24, 31, 61, 59, 49, 40, 38, 56, 45, 40},  // PurvaBhadrapada
    {45, 31, 37, 50, 34, 51, 54, 38, 40, 35, 31, 51, 53, 19, 39, 24, 38, 42, 48, 44, 61, 57, 29, 28, 43, 56, 68},  // UttaraBhadrapada
    {50, 49, 23, 36, 54, 49, 51, 54, 26, 24, 45, 45, 53, 39, 23,  9, 52, 42, 53, 60, 43, 43, 45, 32, 36, 66, 56},  // Revati
}};

BirthStar StarAtPadaOne(int nakshatra) {
  return *BirthStarFromMoonLongitude(nakshatra * 40.0 / 3.0 + 1.0);
}

TEST(AshtakootaTable, EveryPairOfStarsMatchesTheIndependentTable) {
  for (int bride = 0; bride < 27; ++bride) {
    for (int groom = 0; groom < 27; ++groom) {
      const double expected = kTwiceExpectedTotal[static_cast<std::size_t>(bride)][static_cast<std::size_t>(groom)] / 2.0;
      EXPECT_EQ(ScoreAshtakoota(StarAtPadaOne(bride), StarAtPadaOne(groom)).total, expected)
          << "bride star " << bride << ", groom star " << groom;
    }
  }
}

}  // namespace
}  // namespace orvano::analysis

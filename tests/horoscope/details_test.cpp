// The details row of a body at chosen longitudes: sign, position, nakshatra,
// pada, dignity, direction and the three lords.
#include <gtest/gtest.h>

#include "horoscope/horos_vcl.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

// Details of the Sun at longitude λ (moving direct), the other bodies at 0°.
THorosVCL DetailsOfSunAt(double lambda, double hourLater) {
  WorkingState w;
  w.BirthLongitude[kSun] = lambda;
  w.HourLaterLongitude[kSun] = hourLater;
  THorosVCL h;
  CalcDetails(w, h);
  return h;
}

struct DetailsCase {
  double lambda;
  const char* position;
  const char* sanskrit;
  const char* number;
  const char* nakshatra;
  const char* pada;
  const char* signLord;
  const char* nakshatraLord;
  const char* subLord;
};

TEST(Details, CellsAtChosenLongitudes) {
  const DetailsCase cases[] = {
      {0.0, "00\xB0" "00'00\"", "Mesha", " 1", "Aswini", " 1", "Mars", "Ketu", "Ketu"},
      {30.0, "00\xB0" "00'00\"", "Vrishabha", " 2", "Krittika", " 2", "Venus", "Sun", "Rahu"},
      {0.779, "00\xB0" "46'44\"", "Mesha", " 1", "Aswini", " 1", "Mars", "Ketu", "Ketu"},
      {0.78, "00\xB0" "46'48\"", "Mesha", " 1", "Aswini", " 1", "Mars", "Ketu", "Venus"},
      // Near a nakshatra boundary the nakshatra (unrounded) and its lord (rounded bounds) may differ.
      {26.66, "26\xB0" "39'36\"", "Mesha", " 1", "Bharani", " 4", "Mars", "Venus", "Ketu"},
      {26.67, "26\xB0" "40'12\"", "Mesha", " 1", "Krittika", " 1", "Mars", "Sun", "Sun"},
      {146.7, "26\xB0" "41'59\"", "Simha", " 5", "Uttara Phalguni", " 1", "Sun", "Sun", "Sun"},
      {10.99999, "10\xB0" "59'59\"", "Mesha", " 1", "Aswini", " 4", "Mars", "Ketu", "Saturn"},
      {359.99, "29\xB0" "59'24\"", "Meena", "12", "Revati", " 4", "Jupiter", "Mercury", "Saturn"},
  };
  for (const DetailsCase& c : cases) {
    const THorosVCL h = DetailsOfSunAt(c.lambda, c.lambda + 0.04);
    const auto& cells = h.PlanetDetails[kSun];
    SCOPED_TRACE(c.lambda);
    EXPECT_EQ(cells[1], "Sun    ");
    EXPECT_EQ(cells[2], c.position);
    EXPECT_EQ(cells[3], c.sanskrit);
    EXPECT_EQ(cells[4], c.number);
    EXPECT_EQ(cells[7], c.nakshatra);
    EXPECT_EQ(cells[12], c.pada);
    EXPECT_EQ(cells[9], c.signLord);
    EXPECT_EQ(cells[10], c.nakshatraLord);
    EXPECT_EQ(cells[11], c.subLord);
  }
}

TEST(Details, Dignity) {
  WorkingState w;
  w.BirthLongitude[kSun] = 45;       // Taurus: weak
  w.BirthLongitude[kMoon] = 45;      // Taurus: exalted
  w.BirthLongitude[kMars] = 5;       // Aries: strong
  w.BirthLongitude[kMercury] = 75;   // Gemini: nothing
  w.BirthLongitude[kRahu] = 15;      // the nodes never have a dignity
  THorosVCL h;
  CalcDetails(w, h);
  EXPECT_EQ(h.PlanetDetails[kSun][6], "Weak");
  EXPECT_EQ(h.PlanetDetails[kMoon][6], "Exalted");
  EXPECT_EQ(h.PlanetDetails[kMars][6], "Strong");
  EXPECT_EQ(h.PlanetDetails[kMercury][6], "");
  EXPECT_EQ(h.PlanetDetails[kRahu][6], "");
}

TEST(Details, Direction) {
  const struct {
    double birth, later;
    const char* expected;
  } cases[] = {
      {100.0, 100.0, "Direct"},        // standing still counts as direct
      {100.0, 99.99, "Retrograde"},
      {359.99, 0.01, "Direct"},        // crossing 0° Aries forwards
      {0.01, 359.99, "Retrograde"},    // and backwards
  };
  for (const auto& c : cases)
    EXPECT_EQ(DetailsOfSunAt(c.birth, c.later).PlanetDetails[kSun][8], c.expected) << c.birth << " -> " << c.later;
}

TEST(Details, HousePlacementInputs) {
  const THorosVCL h = DetailsOfSunAt(123.0, 123.1);
  EXPECT_EQ(h.HouseBodyNumber[kSun], kSun);
  EXPECT_EQ(h.HouseBodyLongitude[kSun], 123.0);
  EXPECT_EQ(h.HouseBodyNumber[kPluto], kPluto);
}

}  // namespace
}  // namespace orvano::horoscope

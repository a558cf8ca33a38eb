// The worked examples: 2000-01-01 12:00 UT at 0°/0° without ayanamsa, and
// 1947-08-15 00:00 at zone +5.5, 28.6°N 77.2°E with the Lahiri ayanamsa.
#include <gtest/gtest.h>

#include "horoscope/horos_vcl.h"

namespace orvano::horoscope {
namespace {

constexpr double kTolerance = 0.001;  // the examples are quoted to three decimals

THorosVCL Calculated(const BirthData& birth) {
  THorosVCL h;
  h.Calculate(birth, true);
  EXPECT_TRUE(h.Calculated);
  return h;
}

const BirthData kJ2000{1, 1, 2000, 12, 0, 0.0, 0.0, 0.0, taNone};
const BirthData kIndependence{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, taLahiri};

TEST(WorkedExampleJ2000, TimeBaseAndFrame) {
  const THorosVCL h = Calculated(kJ2000);
  EXPECT_DOUBLE_EQ(h.Working().JulianCenturies, 1.0);
  EXPECT_NEAR(h.Working().SiderealHours, 18.69696, 1e-5);
  EXPECT_NEAR(h.Working().ObliquityDegrees, 23.4392815, 1e-9);
  EXPECT_EQ(h.SiderealTime, "  18.70");
  EXPECT_EQ(h.Obliquity, "23\xB0" "26'21\"");
  EXPECT_EQ(h.Ayanamsa, "00\xB0" "00'00\"");
}

TEST(WorkedExampleJ2000, BodyLongitudes) {
  const THorosVCL h = Calculated(kJ2000);
  const struct {
    Body body;
    double birth;
  } expected[] = {{kSun, 280.384},     {kMercury, 271.908}, {kVenus, 241.581},  {kMars, 327.977},
                  {kJupiter, 25.252},  {kSaturn, 40.394},   {kUranus, 314.960}, {kNeptune, 303.150},
                  {kPluto, 251.342},   {kMoon, 223.322},    {kRahu, 125.040},   {kKetu, 305.040}};
  for (const auto& e : expected) EXPECT_NEAR(h.BodyLongitude[e.body], e.birth, kTolerance) << "body " << e.body;
  const auto& later = h.Working().HourLaterLongitude;
  EXPECT_NEAR(later[kSaturn], 40.393, kTolerance);
  EXPECT_NEAR(later[kJupiter], 25.254, kTolerance);
  EXPECT_NEAR(later[kMoon], 223.822, kTolerance);
  EXPECT_NEAR(later[kRahu], 125.038, kTolerance);
  EXPECT_EQ(h.PlanetDetails[kSaturn][8], "Retrograde");
  EXPECT_EQ(h.PlanetDetails[kJupiter][8], "Direct");
  EXPECT_EQ(h.PlanetDetails[kRahu][8], "Retrograde");
}

TEST(WorkedExampleJ2000, StandardAyanamsaShiftsTheBodies) {
  BirthData birth = kJ2000;
  birth.Ayanamsa = taStdAyan;
  const THorosVCL h = Calculated(birth);
  EXPECT_NEAR(h.Working().AyanamsaDegrees, 23.856498, 1e-9);
  EXPECT_NEAR(h.BodyLongitude[kSun], 256.527, kTolerance);
  EXPECT_NEAR(h.BodyLongitude[kJupiter], 1.396, kTolerance);
  EXPECT_NEAR(h.BodyLongitude[kUranus], 291.042, kTolerance);
  EXPECT_NEAR(h.BodyLongitude[kNeptune], 279.275, kTolerance);
  EXPECT_NEAR(h.BodyLongitude[kPluto], 227.531, kTolerance);
}

TEST(WorkedExampleJ2000, Houses) {
  const THorosVCL h = Calculated(kJ2000);
  const double cusps[] = {11.371,  40.784,  70.196,  99.609,  130.196, 160.784,
                          191.371, 220.784, 250.196, 279.609, 310.196, 340.784};
  for (int house = 1; house <= 12; ++house)
    EXPECT_NEAR(h.Working().HouseCusp[house], cusps[house - 1], kTolerance) << "house " << house;
  EXPECT_NEAR(h.BodyLongitude[kLagna], 11.371, kTolerance);
  EXPECT_EQ(h.Lagna, "Mesha");
}

TEST(WorkedExampleJ2000, Panchanga) {
  const THorosVCL h = Calculated(kJ2000);
  EXPECT_EQ(h.Tithi, "Ekadasi");
  EXPECT_EQ(h.LunarDay, 26);
  EXPECT_EQ(h.Paksha, "Krishna 26");
  EXPECT_EQ(h.NakshatraNum, 16);
  EXPECT_EQ(h.Nakshatra, "Anuradha");
  EXPECT_EQ(h.NakshatraPada, 3);
  EXPECT_EQ(h.Yoga, "Vriddhi");
  EXPECT_EQ(h.Rashi, "Vrischika");
  EXPECT_EQ(h.RashiLord, "Mars");
  EXPECT_EQ(h.Gana, "Deva");
  EXPECT_EQ(h.Yoni, "Hare");
  EXPECT_EQ(h.NakshatraLord, "Mars");
  EXPECT_EQ(h.DasaBorn, "Saturn");
}

TEST(WorkedExampleJ2000, Dasa) {
  const THorosVCL h = Calculated(kJ2000);
  EXPECT_EQ(h.BalDasa, "04Yrs 09Mos 09Days");
  EXPECT_EQ(h.BhimFinal, 72);
  EXPECT_EQ(h.DasaMahaLord[1], "Sa");
  EXPECT_EQ(h.DasaEndDate[1], "01/01/2000");
  EXPECT_EQ(h.DasaMahaLord[72], "Ra");
}

TEST(WorkedExampleIndependence, HousesAndAyanamsa) {
  const THorosVCL h = Calculated(kIndependence);
  EXPECT_EQ(h.Ayanamsa, "23\xB0" "06'35\"");
  EXPECT_NEAR(h.Working().HouseCusp[1], 37.722, kTolerance);
  EXPECT_NEAR(h.Working().HouseCusp[10], 291.453, kTolerance);
  EXPECT_NEAR(h.Working().HouseCusp[12], 2.299, kTolerance);
  EXPECT_EQ(h.Lagna, "Vrishabha");
  EXPECT_EQ(h.LagnaNum, 2);
  EXPECT_EQ(h.LagnaLord, "Venus");
}

TEST(WorkedExampleIndependence, PanchangaAndDasa) {
  const THorosVCL h = Calculated(kIndependence);
  EXPECT_NEAR(h.BodyLongitude[kMoon], 93.9995, 0.001);
  EXPECT_EQ(h.Tithi, "Trayodasi");
  EXPECT_EQ(h.LunarDay, 28);
  EXPECT_EQ(h.Paksha, "Krishna 28");
  EXPECT_EQ(h.Nakshatra, "Pushya");
  EXPECT_EQ(h.NakshatraPada, 1);
  EXPECT_EQ(h.Yoga, "Siddhi");
  EXPECT_EQ(h.Rashi, "Karkata");
  EXPECT_EQ(h.DasaBorn, "Saturn");
  EXPECT_EQ(h.BalDasa, "18Yrs 00Mos 18Days");
  EXPECT_EQ(h.BhimFinal, 54);
  const char* rows[][3] = {{"Sa", "Sa", "09/07/1949"}, {"Sa", "Me", "05/16/1952"}, {"Sa", "Ke", "06/25/1953"}};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(h.DasaMahaLord[r], rows[r - 1][0]);
    EXPECT_EQ(h.DasaAntarLord[r], rows[r - 1][1]);
    EXPECT_EQ(h.DasaEndDate[r], rows[r - 1][2]);
  }
}

}  // namespace
}  // namespace orvano::horoscope

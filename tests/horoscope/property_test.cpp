// Properties over the whole input space that the window admits: years
// 1850..2100, every month and day, hours 0..24, latitudes ±89.9, longitudes
// ±180, zones ±14 and every ayanamsa. Every chart calculates, every value is
// finite and in range, every table is filled, and the dasa dates run in order.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <tuple>

#include "horoscope/horos_vcl.h"

namespace orvano::horoscope {
namespace {

constexpr int kCharts = 100000;

bool InDegreeRange(double x) { return std::isfinite(x) && x >= 0 && x < 360; }

// month/day/year as a comparable (year, month, day).
std::tuple<int, int, int> DateKey(const std::string& text) {
  return {std::stoi(text.substr(6)), std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2))};
}

// Returns the first property that fails, or an empty text.
std::string FirstViolation(const THorosVCL& h) {
  if (!h.Calculated) return "not calculated";
  const WorkingState& w = h.Working();
  for (int body = 0; body < kBodyCount; ++body)
    if (!InDegreeRange(h.BodyLongitude[body])) return "body longitude " + std::to_string(body);
  for (int body = 1; body < kBodyCount; ++body)
    if (!InDegreeRange(w.HourLaterLongitude[body])) return "hour-later longitude " + std::to_string(body);
  for (int house = 1; house <= 12; ++house) {
    if (!InDegreeRange(w.HouseCusp[house])) return "cusp " + std::to_string(house);
    if (h.CuspText[house].size() != 20) return "cusp text " + std::to_string(house);
  }
  for (double value : {w.JulianCenturies, w.DayFraction, w.AyanamsaDegrees, w.ObliquityDegrees})
    if (!std::isfinite(value)) return "working value";
  if (!(w.SiderealHours >= 0 && w.SiderealHours < 24)) return "sidereal time";
  for (int row = 1; row <= 12; ++row)
    for (int cell = 1; cell <= 12; ++cell) {
      const Text& text = h.PlanetDetails[row][cell];
      if (cell == 6 ? text.size() > 7 : text.empty() || text == " " || text == "Unk")
        return "details row " + std::to_string(row) + " cell " + std::to_string(cell);
    }
  for (int row = 0; row <= 12; ++row)
    for (int slot = 1; slot <= 7; ++slot)
      if (h.VargaSigns[row][slot] < 1 || h.VargaSigns[row][slot] > 12) return "varga sign";
  for (int row = 1; row <= 13; ++row)
    if (h.BhavaSign[row] < 1 || h.BhavaSign[row] > 12 || h.BhavaName[row].empty()) return "house placement";
  if (h.LagnaNum < 1 || h.LagnaNum > 12 || h.Lagna.empty() || h.LagnaLord.empty()) return "lagna";
  if (h.LunarDay < 1 || h.LunarDay > 30 || h.NakshatraPada < 1 || h.NakshatraPada > 4) return "panchanga";
  for (const Text* text : {&h.Tithi, &h.Paksha, &h.Nakshatra, &h.Yoga, &h.Rashi, &h.Gana, &h.Yoni,
                                  &h.Nadi, &h.Rajju, &h.Varna, &h.Ayanamsa, &h.Obliquity, &h.SiderealTime})
    if (text->empty()) return "published text";
  if (h.BhimFinal < 9 || h.BhimFinal > 81 || h.BhimFinal % 9 != 0 || h.BalDasa.size() != 18)
    return "dasa size " + std::to_string(h.BhimFinal) + " " + h.BalDasa.str();
  for (int row = 2; row <= h.BhimFinal; ++row)
    if (DateKey(h.DasaEndDate[row].str()) < DateKey(h.DasaEndDate[row - 1].str())) return "dasa order at " + std::to_string(row);
  for (int row = 1; row <= 8; ++row)
    for (int column = 1; column <= (row == 8 ? 13 : 14); ++column)
      if (h.AshtakTable[column][row].empty()) return "ashtakavarga cell";
  return {};
}

TEST(Properties, EveryAdmittedChart) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> year(1850, 2100), month(1, 12), day(1, 31), hour(0, 24), minute(0, 59),
      ayanamsa(0, kAyanamsaCount - 1);
  std::uniform_real_distribution<double> latitude(-89.9, 89.9), longitude(-180, 180), zone(-14, 14);
  for (int i = 0; i < kCharts; ++i) {
    const BirthData b{day(random),       month(random),     year(random), hour(random), minute(random),
                      latitude(random), longitude(random), zone(random), static_cast<TAyanType>(ayanamsa(random))};
    THorosVCL h;
    h.Calculate(b, true);
    const std::string violation = FirstViolation(h);
    ASSERT_EQ(violation, "") << b.Year << '-' << b.Month << '-' << b.Day << ' ' << b.Hour << ':' << b.Minute
                             << " lat " << b.Latitude << " lon " << b.Longitude << " zone " << b.Zone
                             << " ayanamsa " << int{b.Ayanamsa};
  }
}

}  // namespace
}  // namespace orvano::horoscope

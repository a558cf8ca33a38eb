// Transit houses, bindus and sade sati. The Ashtakavarga is read from the
// natal horoscope's own table, so the bindus are those the chart shows.
#include "analysis/transit.h"

#include <charconv>
#include <cstddef>

namespace orvano::analysis {
namespace {

namespace h = horoscope;

// Row of AshtakTable (1..7) of each body that has one, in body-index order;
// the table's rows run Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
constexpr std::array<int, h::kBodyCount> kAshtakRowOfBody = {0, 1, 4, 6, 3, 5, 7, 2, 0, 0, 0, 0, 0};
constexpr int kSarvaRow = 8;

int Bindus(const h::THorosVCL& natal, int row, int sign) {
  if (row == 0) return -1;
  const std::string_view text = natal.AshtakTable[static_cast<std::size_t>(sign) + 1][static_cast<std::size_t>(row)];
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return (error == std::errc() && end == text.data() + text.size()) ? value : -1;
}

}  // namespace

int HouseFrom(int from, int sign) { return sign >= from ? sign - from + 1 : sign - from + 13; }

TransitReading ReadTransit(const h::THorosVCL& natal, const h::THorosVCL& transit) {
  TransitReading reading;
  const int lagnaSign = natal.VargaSigns[h::kLagna][1];
  const int moonSign = natal.VargaSigns[h::kMoon][1];
  for (int body = h::kSun; body <= h::kPluto; ++body) {
    TransitPlanet& planet = reading.planets[static_cast<std::size_t>(body) - 1];
    planet.body = body;
    planet.longitude = transit.BodyLongitude[static_cast<std::size_t>(body)];
    planet.sign = transit.VargaSigns[static_cast<std::size_t>(body)][1];
    planet.houseFromLagna = HouseFrom(lagnaSign, planet.sign);
    planet.houseFromMoon = HouseFrom(moonSign, planet.sign);
    planet.sarvaBindus = Bindus(natal, kSarvaRow, planet.sign);
    planet.ownBindus = Bindus(natal, kAshtakRowOfBody[static_cast<std::size_t>(body)], planet.sign);
  }
  switch (reading.planets[h::kSaturn - 1].houseFromMoon) {
    case 12: reading.sadeSati = SadeSati::kRising; break;
    case 1: reading.sadeSati = SadeSati::kPeak; break;
    case 2: reading.sadeSati = SadeSati::kSetting; break;
    default: break;
  }
  return reading;
}

std::string_view SadeSatiText(SadeSati phase) {
  switch (phase) {
    case SadeSati::kRising: return "first phase (Saturn 12th from the Moon)";
    case SadeSati::kPeak: return "second phase (Saturn over the Moon)";
    case SadeSati::kSetting: return "third phase (Saturn 2nd from the Moon)";
    case SadeSati::kNone: break;
  }
  return "";
}

}  // namespace orvano::analysis

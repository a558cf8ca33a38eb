// Sign arithmetic shared by the dasa systems and the Jaimini tools.
#include "analysis/dasa/chart_facts.h"

#include <cmath>

#include "analysis/angles.h"

namespace orvano::analysis::dasa {
namespace {

constexpr std::array<int, 12> kSignLord = {4, 3, 2, 7, 1, 2, 3, 4, 5, 6, 6, 5};
constexpr std::array<std::string_view, kGrahaCount> kGrahaName = {
    "Lagna", "Sun", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Moon", "Rahu", "Ketu"};
constexpr std::array<std::string_view, 12> kSignName = {"Aries", "Taurus",  "Gemini",      "Cancer",
                                                        "Leo",   "Virgo",   "Libra",       "Scorpio",
                                                        "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// floor(x / step) of a normalised longitude, held to 0..count-1 (a NaN gives 0).
int Part(double longitude, double step, int count) {
  const double part = std::floor(Reduce360(longitude) / step);
  if (!(part >= 0)) return 0;
  return part >= count ? count - 1 : static_cast<int>(part);
}

}  // namespace

ChartFacts FactsOf(const horoscope::THorosVCL& horoscope) {
  ChartFacts facts;
  for (int body = 0; body < kGrahaCount; ++body)
    facts.longitude[static_cast<std::size_t>(body)] = Reduce360(horoscope.BodyLongitude[static_cast<std::size_t>(body)]);
  return facts;
}

int SignOf(double longitude) { return Part(longitude, 30.0, 12); }
double DegreesInSign(double longitude) { return Reduce360(longitude) - 30.0 * SignOf(longitude); }
int SignLord(int sign) { return kSignLord[static_cast<std::size_t>(((sign % 12) + 12) % 12)]; }
int HouseFrom(int fromSign, int toSign) { return ((toSign - fromSign) % 12 + 12) % 12 + 1; }
int NavamsaSign(double longitude) { return Part(longitude, 30.0 / 9, 108) % 12; }
int DwadasamsaSign(double longitude) { return (SignOf(longitude) + Part(DegreesInSign(longitude), 2.5, 12)) % 12; }

bool InSunHora(double longitude) {
  const bool oddSign = SignOf(longitude) % 2 == 0;  // Aries, sign 0, is the first odd sign
  const bool firstHalf = DegreesInSign(longitude) < 15.0;
  return oddSign == firstHalf;
}

bool BrightFortnight(const ChartFacts& facts) {
  return Reduce360(facts.longitude[7] - facts.longitude[1]) < 180.0;
}

bool DayBirth(const ChartFacts& facts) {
  // The ecliptic above the horizon runs back from the Lagna to the seventh cusp.
  const double behindLagna = Reduce360(facts.longitude[0] - facts.longitude[1]);
  return behindLagna > 0.0 && behindLagna < 180.0;
}

std::string_view GrahaName(int body) {
  return body >= 0 && body < kGrahaCount ? kGrahaName[static_cast<std::size_t>(body)] : std::string_view{};
}
std::string_view SignName(int sign) { return kSignName[static_cast<std::size_t>(((sign % 12) + 12) % 12)]; }

}  // namespace orvano::analysis::dasa

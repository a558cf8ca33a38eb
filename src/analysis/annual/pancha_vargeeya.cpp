#include "analysis/annual/pancha_vargeeya.h"

#include <cmath>
#include <cstddef>

#include "analysis/angles.h"
#include "analysis/dignity.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {
namespace {

using namespace horoscope;

struct Term {
  int lord;
  double endDegree;  // within the sign
};

// Egyptian terms, signs Aries..Pisces, five terms each.
constexpr std::array<std::array<Term, 5>, 12> kTerms = {{
    {{{kJupiter, 6}, {kVenus, 12}, {kMercury, 20}, {kMars, 25}, {kSaturn, 30}}},
    {{{kVenus, 8}, {kMercury, 14}, {kJupiter, 22}, {kSaturn, 27}, {kMars, 30}}},
    {{{kMercury, 6}, {kJupiter, 12}, {kVenus, 17}, {kMars, 24}, {kSaturn, 30}}},
    {{{kMars, 7}, {kVenus, 13}, {kMercury, 19}, {kJupiter, 26}, {kSaturn, 30}}},
    {{{kJupiter, 6}, {kVenus, 11}, {kSaturn, 18}, {kMercury, 24}, {kMars, 30}}},
    {{{kMercury, 7}, {kVenus, 17}, {kJupiter, 21}, {kMars, 28}, {kSaturn, 30}}},
    {{{kSaturn, 6}, {kMercury, 14}, {kJupiter, 21}, {kVenus, 28}, {kMars, 30}}},
    {{{kMars, 7}, {kVenus, 11}, {kMercury, 19}, {kJupiter, 24}, {kSaturn, 30}}},
    {{{kJupiter, 12}, {kVenus, 17}, {kMercury, 21}, {kSaturn, 26}, {kMars, 30}}},
    {{{kMercury, 7}, {kJupiter, 14}, {kVenus, 22}, {kSaturn, 26}, {kMars, 30}}},
    {{{kMercury, 7}, {kVenus, 13}, {kJupiter, 20}, {kMars, 25}, {kSaturn, 30}}},
    {{{kVenus, 12}, {kJupiter, 16}, {kMercury, 19}, {kMars, 28}, {kSaturn, 30}}},
}};

constexpr std::array<int, 7> kChaldeanFaces = {kMars, kSun, kVenus, kMercury, kMoon, kSaturn, kJupiter};

// Deep debilitation points, sidereal degrees: 180° from the deep exaltation
// points of Brihat Parashara Hora Shastra, chapter 3 (Sun Aries 10°, Moon
// Taurus 3°, Mars Capricorn 28°, Mercury Virgo 15°, Jupiter Cancer 5°, Venus
// Pisces 27°, Saturn Libra 20°).
constexpr std::array<double, 8> kDebilitation = {0, 190, 345, 177, 118, 275, 20, 213};

std::size_t PartIndex(double longitude, int partsPerSign) {
  const double parts = std::floor(Reduce360(longitude) * partsPerSign / 30.0);
  return static_cast<std::size_t>(parts) % static_cast<std::size_t>(12 * partsPerSign);
}

int SignOf(double longitude) { return static_cast<int>(PartIndex(longitude, 1)) + 1; }

bool InSunsBloc(int body) { return body == kSun || body == kMoon || body == kMars || body == kJupiter; }

// Share of the maximum by the planet's relation to the part's lord.
double Share(int body, int lord, PanchaVargeeyaScheme scheme) {
  if (body == lord) return 1.0;
  if (scheme == PanchaVargeeyaScheme::NarasimhaRao) return InSunsBloc(body) == InSunsBloc(lord) ? 0.5 : 0.25;
  switch (NaturalRelation(body, lord)) {
    case 1: return 0.75;
    case 0: return 0.5;
    default: return 0.25;
  }
}

// The Parashari drekkana's sign: the sign itself, the 5th or the 9th from it.
int ParashariDrekkanaSign(double longitude) {
  const std::size_t part = PartIndex(longitude, 3);
  return static_cast<int>((part / 3 + 4 * (part % 3)) % 12) + 1;
}

}  // namespace

int HaddaLord(double longitude) {
  const double reduced = Reduce360(longitude);
  const double degree = std::fmod(reduced, 30.0);
  for (const Term& term : kTerms[PartIndex(reduced, 1)])
    if (degree < term.endDegree) return term.lord;
  return kSaturn;  // unreachable: every sign's last term ends at 30°
}

int TajakaDrekkanaLord(double longitude) { return kChaldeanFaces[PartIndex(longitude, 3) % kChaldeanFaces.size()]; }

PanchaVargeeya PanchaVargeeyaOf(int body, double longitude, PanchaVargeeyaScheme scheme) {
  PanchaVargeeya bala;
  if (body < kSun || body > kMoon) return bala;
  const auto share = [body, scheme](int lord) { return Share(body, lord, scheme); };
  bala.kshetra = 30.0 * share(SignLordOf(SignOf(longitude)));
  const double fromDebilitation = std::fabs(Reduce360(longitude - kDebilitation[static_cast<std::size_t>(body)]));
  bala.uchcha = (fromDebilitation > 180.0 ? 360.0 - fromDebilitation : fromDebilitation) / 9.0;
  bala.hadda = 15.0 * share(HaddaLord(longitude));
  bala.drekkana = 10.0 * share(scheme == PanchaVargeeyaScheme::NarasimhaRao
                                   ? SignLordOf(ParashariDrekkanaSign(longitude))
                                   : TajakaDrekkanaLord(longitude));
  const int navamsaSign = static_cast<int>(PartIndex(longitude, 9) % 12) + 1;
  bala.navamsa = 5.0 * share(SignLordOf(navamsaSign));
  return bala;
}

}  // namespace orvano::analysis::annual

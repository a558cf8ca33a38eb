// Sunrise found by stepping back from the birth an hour at a time to the
// Sun's rising, then halving the hour to a second.
#include "analysis/dasa/special_lagnas.h"

#include <cmath>
#include <cstdlib>

#include "analysis/angles.h"
#include "analysis/clock_time.h"
#include "analysis/dasa/chart_facts.h"

namespace orvano::analysis::dasa {
namespace {

constexpr long long kHour = 3600;
constexpr int kSearchHours = 36;

// The Lagna's lead over the Sun in (-180, 180]: it turns from negative to
// positive when the Sun rises.
std::optional<double> LagnaLead(const horoscope::THorosVCL& natal, long long secondsBefore) {
  horoscope::THorosVCL h;
  const horoscope::BirthData& birth = natal.Input();
  h.Calculate(WithClock(birth, Shifted(ClockOf(birth), -secondsBefore)), false);
  if (!h.Calculated) return std::nullopt;
  double lead = Reduce360(h.BodyLongitude[0] - h.BodyLongitude[1]);
  if (lead > 180.0) lead -= 360.0;
  return lead;
}

double SunAt(const horoscope::THorosVCL& natal, long long secondsBefore) {
  horoscope::THorosVCL h;
  const horoscope::BirthData& birth = natal.Input();
  h.Calculate(WithClock(birth, Shifted(ClockOf(birth), -secondsBefore)), false);
  return h.BodyLongitude[1];
}

// The sign's number counted from Aries when odd, from Pisces backwards when even.
int VarnadaCount(int sign) { return sign % 2 == 0 ? sign + 1 : 12 - sign; }

}  // namespace

int VarnadaSign(int lagnaSign, int horaLagnaSign) {
  const int a = VarnadaCount(lagnaSign), b = VarnadaCount(horaLagnaSign);
  const bool sameOddity = lagnaSign % 2 == horaLagnaSign % 2;
  int n = sameOddity ? a + b : std::abs(a - b);
  n = ((n - 1) % 12 + 12) % 12 + 1;
  return lagnaSign % 2 == 0 ? n - 1 : 12 - n;
}

std::optional<SpecialLagnas> SpecialLagnasOf(const horoscope::THorosVCL& natal) {
  if (!natal.Calculated) return std::nullopt;
  // Back from the birth to the last hour that began before sunrise.
  long long after = 0;  // seconds before birth, after sunrise
  std::optional<double> leadAfter = LagnaLead(natal, after);
  if (!leadAfter) return std::nullopt;
  long long before = -1;
  for (int hour = 1; hour <= kSearchHours; ++hour) {
    const auto lead = LagnaLead(natal, hour * kHour);
    if (!lead) return std::nullopt;
    // The rising: negative before, positive after, and near the horizon (not the Sun's setting side).
    if (*lead <= 0.0 && *leadAfter > 0.0 && *leadAfter - *lead < 90.0) {
      before = hour * kHour;
      break;
    }
    after = hour * kHour;
    leadAfter = lead;
  }
  if (before < 0) return std::nullopt;
  while (before - after > 1) {
    const long long middle = (before + after) / 2;
    const auto lead = LagnaLead(natal, middle);
    if (!lead) return std::nullopt;
    (*lead > 0.0 ? after : before) = middle;
  }
  SpecialLagnas s;
  s.hoursSinceSunrise = static_cast<double>(after) / kHour;
  s.sunAtSunrise = SunAt(natal, after);
  s.bhava = Reduce360(s.sunAtSunrise + 15.0 * s.hoursSinceSunrise);
  s.hora = Reduce360(s.sunAtSunrise + 30.0 * s.hoursSinceSunrise);
  s.ghati = Reduce360(s.sunAtSunrise + 75.0 * s.hoursSinceSunrise);
  s.varnada = VarnadaSign(SignOf(natal.BodyLongitude[0]), SignOf(s.hora));
  return s;
}

}  // namespace orvano::analysis::dasa

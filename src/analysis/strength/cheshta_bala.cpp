// Cheshta Bala, the strength of motion (BPHS 27, Cheshta Bala), from the
// cheshta kendra: the arc of the seeghrochcha from the mean of the planet's
// mean and true longitudes, at most 180°, divided by 3. For Mars, Jupiter and
// Saturn the seeghrochcha is the mean Sun and the mean planet its mean
// heliocentric longitude; for Mercury and Venus the mean planet is the mean
// Sun and the seeghrochcha their mean heliocentric longitude. A retrograde
// planet, opposite its seeghrochcha, gets nearly 60; one beside the Sun
// nearly 0. The Sun's Cheshta Bala is its Ayana Bala, the Moon's its Paksha
// Bala (BPHS 27).
//
// Mean longitudes: J. Meeus, "Astronomical Algorithms" (2nd ed., 1998),
// table 31.A, mean equinox of date, first order in T (the T² terms move them
// by under 0.001° within 1000-3000), in place of the siddhantic tables
// B.V. Raman's "Graha and Bhava Balas" (ch. VI, tables V-IX) works from.
#include <array>
#include <cstddef>

#include "analysis/strength/shadbala_parts.h"

namespace orvano::analysis::shadbala_parts {
namespace {

using namespace horoscope;

constexpr double kJulianDayJ2000 = 2451545.0;

struct MeanElement {
  double atJ2000, perCentury;  // degrees, degrees a Julian century
};

constexpr MeanElement kMeanSun = {280.466457, 36000.7698278};
constexpr MeanElement kMercury = {252.250906, 149474.0722491};
constexpr MeanElement kVenus = {181.979801, 58519.2130302};
constexpr MeanElement kMars = {355.433000, 19141.6964471};
constexpr MeanElement kJupiter = {34.351519, 3036.3027748};
constexpr MeanElement kSaturn = {50.077444, 1223.5110686};

double MeanLongitude(const MeanElement& element, double julianDay) {
  const double centuries = (julianDay - kJulianDayJ2000) / 36525.0;
  return Circle(element.atJ2000 + element.perCentury * centuries);
}

const MeanElement& HeliocentricOf(int body) {
  switch (body) {
    case horoscope::kMercury: return kMercury;
    case horoscope::kVenus: return kVenus;
    case horoscope::kMars: return kMars;
    case horoscope::kJupiter: return kJupiter;
    default: return kSaturn;
  }
}

}  // namespace

double Cheshta(int body, const StrengthInput& input) {
  if (body == horoscope::kSun) return Ayana(body, input);
  if (body == horoscope::kMoon) return Paksha(body, input);
  const double meanSun = MeanLongitude(kMeanSun, input.julianDayUT);
  const double heliocentric = MeanLongitude(HeliocentricOf(body), input.julianDayUT);
  const bool inner = body == horoscope::kMercury || body == horoscope::kVenus;
  const double mean = inner ? meanSun : heliocentric;
  const double seeghrochcha = inner ? heliocentric : meanSun;
  const double trueTropical = input.longitude[static_cast<std::size_t>(body)] + input.ayanamsa;
  const double halfway = mean + (Circle(trueTropical - mean + 180.0) - 180.0) / 2.0;
  return ArcBetween(seeghrochcha, halfway) / 3.0;
}

}  // namespace orvano::analysis::shadbala_parts

// The twelve bodies at one moment: the Sun first, whose geocentric vector is
// handed to every planet, then the planets, the Moon and the nodes; and the
// move of a frame longitude into the chosen ayanamsa.
#include "horoscope/body_longitudes.h"

#include "horoscope/arithmetic.h"
#include "horoscope/name_tables.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

constexpr std::array<Body, 8> kPlanets = {kMercury, kVenus,  kMars,    kJupiter,
                                          kSaturn,  kUranus, kNeptune, kPluto};

std::string_view BodyName(Body body) {
  std::string_view name = names::kBodyName[static_cast<std::size_t>(body)];
  return name.substr(0, name.find_last_not_of(' ') + 1);
}

}  // namespace

// x + StandardAyanamsa(T) is tropical; the chosen ayanamsa is then taken off.
// One turn is added or removed; only a value still outside [0, 360) (huge
// times or ayanamsas) is reduced fully.
double SiderealFromFrame(const BodyMoment& moment, double x) {
  double v = x + StandardAyanamsa(moment.JulianCenturies) - moment.AyanamsaDegrees;
  if (v >= 360) v -= 360;
  if (v < 0) v += 360;
  return InRange360(v);
}

BodyLongitudes BodyLongitudesAt(const BodyMoment& moment) {
  BodyLongitudes out;
  auto& longitude = out.Longitude;
  Body body = kSun;
  try {
    const OrbitVector sun = OrbitPosition(moment, kSun);
    longitude[kSun] = SiderealFromFrame(moment, GeocentricFrameLongitude(sun, sun));
    for (Body planet : kPlanets) {
      body = planet;
      longitude[planet] =
          SiderealFromFrame(moment, GeocentricFrameLongitude(sun, OrbitPosition(moment, planet)));
    }
    body = kMoon;
    const MoonAndNodes moon = MoonAndNodesAt(moment);
    longitude[kMoon] = moon.Moon;
    longitude[kRahu] = moon.Rahu;
    longitude[kKetu] = moon.Ketu;
  } catch (ArithmeticFailure& failure) {
    failure.PutPlaceInFront(BodyName(body));
    throw;
  }
  return out;
}

}  // namespace orvano::horoscope

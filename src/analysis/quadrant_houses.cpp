// Placidus, Koch and Campanus cusps by the formulas of spherical astronomy
// (R. W. Holden, The Elements of House Division, 1977). Angles in degrees.
#include "analysis/quadrant_houses.h"

#include <cmath>
#include <numbers>

#include "analysis/angles.h"

namespace orvano::analysis {
namespace {

constexpr double kRad = std::numbers::pi / 180;
constexpr double kDeg = 180 / std::numbers::pi;

// Whether |latitude| reaches the polar circle of this obliquity, where parts
// of the ecliptic stay above or below the horizon.
bool BeyondPolarCircle(double latitude, double obliquity) {
  return !(std::fabs(latitude) < 90 - obliquity);
}

// The ecliptic point with right ascension ra.
double LongitudeOfRightAscension(double ra, double obliquity) {
  return Reduce360(std::atan2(std::sin(ra * kRad), std::cos(ra * kRad) * std::cos(obliquity * kRad)) * kDeg);
}

// Ascensional difference of a declination: half the excess of its diurnal
// arc over 180°; nothing when the point never rises or never sets.
std::optional<double> AscensionalDifference(double declination, double latitude) {
  const double x = std::tan(latitude * kRad) * std::tan(declination * kRad);
  if (!(std::fabs(x) <= 1)) return std::nullopt;
  return std::asin(x) * kDeg;
}

double DeclinationOf(double longitude, double obliquity) {
  return std::asin(std::sin(obliquity * kRad) * std::sin(longitude * kRad)) * kDeg;
}

// The angles and the opposite cusps filled in around cusps 11, 12, 2, 3.
Cusps WithAnglesAndOpposites(double ramc, double latitude, double obliquity, double c11, double c12,
                             double c2, double c3) {
  const double asc = TropicalAscendant(ramc, latitude, obliquity);
  const double mc = TropicalMidheaven(ramc, obliquity);
  Cusps cusps{asc, c2, c3, mc + 180, c11 + 180, c12 + 180, asc + 180, c2 + 180, c3 + 180, mc, c11, c12};
  for (double& cusp : cusps) cusp = Reduce360(cusp);
  return cusps;
}

// Placidus cusp whose right ascension is ramc + offset + share × its own
// ascensional difference, found by iteration to a billionth of a degree.
std::optional<double> PlacidusCusp(double ramc, double latitude, double obliquity, double offset,
                                   double share) {
  const double tanLatitude = std::tan(latitude * kRad);
  const double sinObliquity = std::sin(obliquity * kRad);
  double longitude = LongitudeOfRightAscension(ramc + offset, obliquity);
  for (int i = 0; i < 100; ++i) {
    // tan δ of the ecliptic point, from sin δ = sin ε sin λ.
    const double sinDeclination = sinObliquity * std::sin(longitude * kRad);
    const double x = tanLatitude * sinDeclination / std::sqrt(1 - sinDeclination * sinDeclination);
    if (!(std::fabs(x) <= 1)) return std::nullopt;  // the point never rises or never sets
    const double next = LongitudeOfRightAscension(ramc + offset + share * std::asin(x) * kDeg, obliquity);
    const double change = std::fabs(std::remainder(next - longitude, 360.0));
    longitude = next;
    if (change < 1e-9) return longitude;
  }
  return std::nullopt;
}

}  // namespace

double TropicalAscendant(double ramc, double latitude, double obliquity) {
  const double t = ramc * kRad;
  const double e = obliquity * kRad;
  return Reduce360(
      std::atan2(std::cos(t), -(std::sin(t) * std::cos(e) + std::tan(latitude * kRad) * std::sin(e))) * kDeg);
}

double TropicalMidheaven(double ramc, double obliquity) { return LongitudeOfRightAscension(ramc, obliquity); }

std::optional<Cusps> PlacidusCusps(double ramc, double latitude, double obliquity) {
  if (BeyondPolarCircle(latitude, obliquity)) return std::nullopt;
  // Right ascensions above the meridian: 11th ramc + DSA/3, 12th ramc + 2·DSA/3;
  // below it: 2nd ramc + 180 − 2·NSA/3, 3rd ramc + 180 − NSA/3, where the
  // semi-arcs are 90° ± the ascensional difference.
  const auto c11 = PlacidusCusp(ramc, latitude, obliquity, 30, 1.0 / 3);
  const auto c12 = PlacidusCusp(ramc, latitude, obliquity, 60, 2.0 / 3);
  const auto c2 = PlacidusCusp(ramc, latitude, obliquity, 120, 2.0 / 3);
  const auto c3 = PlacidusCusp(ramc, latitude, obliquity, 150, 1.0 / 3);
  if (!c11 || !c12 || !c2 || !c3) return std::nullopt;
  return WithAnglesAndOpposites(ramc, latitude, obliquity, *c11, *c12, *c2, *c3);
}

std::optional<Cusps> KochCusps(double ramc, double latitude, double obliquity) {
  if (BeyondPolarCircle(latitude, obliquity)) return std::nullopt;
  const double mc = TropicalMidheaven(ramc, obliquity);
  const auto ad = AscensionalDifference(DeclinationOf(mc, obliquity), latitude);
  if (!ad) return std::nullopt;
  const double third = (90 + *ad) / 3;  // a third of the midheaven's diurnal semi-arc
  const auto ascendantAt = [&](double k) { return TropicalAscendant(ramc + k * third, latitude, obliquity); };
  return WithAnglesAndOpposites(ramc, latitude, obliquity, ascendantAt(-2), ascendantAt(-1), ascendantAt(1),
                                ascendantAt(2));
}

std::optional<Cusps> CampanusCusps(double ramc, double latitude, double obliquity) {
  if (!(std::fabs(latitude) < 90)) return std::nullopt;
  // The house circle h degrees from the meridian along the prime vertical
  // meets the equator at H with tan H = tan h · cos φ; it is the horizon of a
  // place of latitude asin(sin φ · sin h), whose own meridian is at ramc + H − 90.
  const auto cuspAt = [&](double h) {
    const double equatorAngle =
        std::atan2(std::sin(h * kRad) * std::cos(latitude * kRad), std::cos(h * kRad)) * kDeg;
    const double pole = std::asin(std::sin(latitude * kRad) * std::sin(h * kRad)) * kDeg;
    return TropicalAscendant(ramc + equatorAngle - 90, pole, obliquity);
  };
  return WithAnglesAndOpposites(ramc, latitude, obliquity, cuspAt(30), cuspAt(60), cuspAt(120), cuspAt(150));
}

}  // namespace orvano::analysis

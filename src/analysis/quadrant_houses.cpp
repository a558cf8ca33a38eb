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

// Placidus cusp `share` of its own semi-arc from the meridian. Its right
// ascension α (radians) solves g(α) = α − base − share·AD(α) = 0, where the
// ascensional difference AD of the ecliptic point at α has sin AD = k sin α,
// k = tan φ tan ε (that point's declination has tan δ = tan ε sin α).
// Inside the polar circles |k| < 1, and then |k cos α| ≤ √(1 − k² sin² α), so
// g′ = 1 − share·k cos α / √(1 − k² sin² α) lies between 1 − share ≥ 1/3 and
// 1 + share: g has one root, which Newton's method reaches in three or four
// steps from one step of the plain iteration. Once a step is below 1e-9 rad
// the error left is of the order of its square times g″/g′ (below 1e4 even
// at the polar circle), far below 1e-12°. Returns the ecliptic longitude in
// degrees, or nothing if the steps do not settle.
std::optional<double> PlacidusCusp(double base, double share, double k, double cosObliquity) {
  const auto ascensionalDifference = [k](double sinAlpha) { return std::asin(k * sinAlpha); };
  double alpha = base + share * ascensionalDifference(std::sin(base));
  for (int i = 0; i < 20; ++i) {
    const double sinAlpha = std::sin(alpha);
    const double cosAlpha = std::cos(alpha);
    const double g = alpha - base - share * ascensionalDifference(sinAlpha);
    const double slope = 1 - share * k * cosAlpha / std::sqrt(1 - k * k * sinAlpha * sinAlpha);
    const double step = g / slope;
    alpha -= step;
    if (std::fabs(step) < 1e-9)
      return Reduce360(std::atan2(std::sin(alpha), std::cos(alpha) * cosObliquity) * kDeg);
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
  const double k = std::tan(latitude * kRad) * std::tan(obliquity * kRad);
  const double cosObliquity = std::cos(obliquity * kRad);
  const auto cusp = [&](double offset, double share) {
    return PlacidusCusp((ramc + offset) * kRad, share, k, cosObliquity);
  };
  const auto c11 = cusp(30, 1.0 / 3);
  const auto c12 = cusp(60, 2.0 / 3);
  const auto c2 = cusp(120, 2.0 / 3);
  const auto c3 = cusp(150, 1.0 / 3);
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

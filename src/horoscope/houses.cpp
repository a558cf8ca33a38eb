// Obliquity, local sidereal time, the sidereal ascendant (Lagna) and
// midheaven, the twelve Porphyry cusps, and the house of each body.
#include <cmath>

#include "horoscope/arithmetic.h"
#include "horoscope/house_placement.h"
#include "horoscope/name_tables.h"
#include "horoscope/steps.h"
#include "horoscope/text_format.h"

namespace orvano::horoscope {
namespace {

// Cusps n, n+1, n+2 at start, start + step, start + 2·step.
void SetCuspTriple(WorkingState& w, int n, double start, double step) {
  for (int i = 0; i <= 2; ++i) {
    double cusp = start + i * step;
    if (cusp >= 360) cusp -= 360;
    At(w.HouseCusp, n + i) = InRange360(cusp);
  }
}

double LocalSiderealHours(const WorkingState& w) {
  const double s0 = 24 * Frac(100.00214 * w.JulianCenturies + 0.2769);
  const double s1 = 24 * w.DayFraction + 12;
  const double s2 = w.PlaceLongitude / 15;
  double hours = 24 * Frac((s0 + s1 + s2) / 24);
  if (hours < 0) hours += 24;
  return hours;
}

void PlaceBodiesInHouses(const WorkingState& w, THorosVCL& h) {
  for (int r = 1; r <= 13; ++r) {
    const int house = HouseOfLongitude(w.HouseCusp, h.HouseBodyLongitude[r]);
    if (house == 0) continue;  // the row keeps its earlier content
    const int sign = TruncInt(w.HouseCusp[house] / 30 + 1);
    h.BhavaSign[r] = sign;
    h.BhavaSignText[r] = ShortString(FormatInt(sign), 20);
    h.BhavaName[r] = ShortString(At(names::kBodyName, TruncInt(h.HouseBodyNumber[r])), 20);
  }
}

// "%s %-14s" of the position within the sign and the sign's name, cut to 20 characters.
Text CuspTextOf(double cusp) {
  const int sign = TruncInt(cusp / 30 + 1);
  const double withinSign = cusp - 30 * (sign - 1);
  constexpr std::size_t kNameField = 14;  // every sign name fits
  char buffer[kMaxDmsText + 1 + kNameField];
  char* p = WriteDms(buffer, withinSign);
  *p++ = ' ';
  p = WritePadRight(p, At(names::kEnglishSign, sign).substr(0, kNameField), kNameField);
  return ShortString(std::string_view(buffer, p), 20);
}

}  // namespace

int HouseOfLongitude(const std::array<double, 13>& cusps, double L) {
  int found = 0;
  for (int house = 1; house <= 12; ++house) {
    const double lo = cusps[house];
    const double hi = cusps[house == 12 ? 1 : house + 1];
    if ((lo <= L && L < hi) || (lo > hi && (L < hi || L >= lo))) found = house;
  }
  return found;
}

namespace {

// Sine and cosine of the obliquity, which the ascendant and the midheaven share.
struct ObliquityTerms {
  double sin, cos;
};

ObliquityTerms ObliquityTermsOf(const WorkingState& w) {
  const double e = w.ObliquityDegrees * DegToRad;
  return {std::sin(e), std::cos(e)};
}

double AscendantWith(const WorkingState& w, ObliquityTerms e, double latitude, double siderealHours) {
  const double k = DegToRad;
  const double hAngle = kPiApprox * siderealHours / 12;
  const double p = latitude * k;

  double A = 90;
  if (!(hAngle == 0 && p == 0)) {
    const double numerator = -std::cos(hAngle);
    const double denominator = std::sin(hAngle) * e.cos + e.sin * std::sin(p) / std::cos(p);
    if (denominator == 0)
      A = numerator >= 0 ? 90 : -90;
    else
      A = std::atan(numerator / denominator) / k;
    if (A < 0) A += 180;
    // Of the two opposite points that the tangent gives, the one rising in
    // the east has the sign of cos H in its sine (the quadrant of
    // atan2(−numerator, −denominator)); at cos H = 0 it is 0° or 180° by the
    // sign of the denominator. A test of A against the east point of the
    // equator (within 75° of 15·H + 90°) makes the same choice except
    // towards the poles, where the rising point strays further and that test
    // took the setting one.
    const double sineSign = -numerator;
    if (sineSign < 0 || (sineSign == 0 && denominator > 0)) A += 180;
  }
  A -= w.AyanamsaDegrees;
  if (A < 0) A += 360;
  if (A > 360) A -= 360;
  return InRange360(A);
}

}  // namespace

// Ascendant of latitude φ (degrees) and sidereal time H (hours): the sidereal
// longitude rising in the east, in [0, 360). With φ = 0 and H − 6 it gives the
// midheaven. A vanishing denominator is taken as its limit, ±90°.
double AscendantOf(const WorkingState& w, double latitude, double siderealHours) {
  return AscendantWith(w, ObliquityTermsOf(w), latitude, siderealHours);
}

// Mean obliquity and local sidereal time of the classic formulas.
void SetClassicObliquityAndSiderealTime(WorkingState& w) {
  w.ObliquityDegrees = 23.452294 - 0.0130125 * w.JulianCenturies;
  w.SiderealHours = LocalSiderealHours(w);
}

// Cusps from the obliquity and sidereal time already in the working state.
void CalcHouses(WorkingState& w, THorosVCL& h) {
  const ObliquityTerms obliquity = ObliquityTermsOf(w);
  const double asc = AscendantWith(w, obliquity, w.PlaceLatitude, w.SiderealHours);
  const double mc = AscendantWith(w, obliquity, 0, w.SiderealHours - 6);
  double d = ((180 + mc) - asc) / 3;
  if (mc > asc) d -= 120;
  const double f = 60 - d;
  SetCuspTriple(w, 1, asc, d);
  SetCuspTriple(w, 4, mc + 180, f);
  SetCuspTriple(w, 7, asc + 180, d);
  SetCuspTriple(w, 10, mc, f);

  h.Ayanamsa = FormatDms(w.AyanamsaDegrees);
  h.Obliquity = FormatDms(w.ObliquityDegrees);
  h.SiderealTime = FormatFixed(w.SiderealHours, 7, 2);
  for (int house = 1; house <= 12; ++house) h.CuspText[house] = CuspTextOf(w.HouseCusp[house]);

  // Row 13 describes the Lagna itself.
  h.HouseBodyNumber[13] = kLagna;
  h.HouseBodyLongitude[13] = w.HouseCusp[1];
  PlaceBodiesInHouses(w, h);
}

}  // namespace orvano::horoscope

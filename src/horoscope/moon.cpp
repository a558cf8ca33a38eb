// The Moon from its mean longitude and 37 periodic terms, reduced to the
// ecliptic; Rahu the mean ascending node and Ketu the point opposite.
#include <array>
#include <cmath>

#include "horoscope/arithmetic.h"
#include "horoscope/steps.h"

namespace orvano::horoscope {
namespace {

// One periodic term: coefficient (degrees) times the sine of
// m·Mm + s·Ms + d·D + f·F (+ the node itself where node is set).
// The multiples are whole numbers, held as doubles so that no term converts them.
struct MoonTerm {
  double coefficient;
  double m, s, d, f;
  bool node;
};

constexpr std::array<MoonTerm, 37> kMoonTerms = {{
    {+6.2888, 1, 0, 0, 0, false},  {+0.2136, 2, 0, 0, 0, false},  {+0.0100, 3, 0, 0, 0, false},
    {+1.2740, -1, 0, 2, 0, false}, {+0.0085, -2, 0, 4, 0, false}, {-0.0347, 0, 0, 1, 0, false},
    {+0.6583, 0, 0, 2, 0, false},  {+0.0039, 0, 0, 4, 0, false},  {-0.1856, 0, 1, 0, 0, false},
    {-0.0021, 0, 2, 0, 0, false},  {+0.0052, 1, 0, -1, 0, false}, {-0.0588, 2, 0, -2, 0, false},
    {+0.0572, -1, -1, 2, 0, false}, {+0.0533, 1, 0, 2, 0, false}, {+0.0458, 0, -1, 2, 0, false},
    {+0.0410, 1, -1, 0, 0, false}, {-0.0305, 1, 1, 0, 0, false},  {-0.0237, -1, 0, 0, 2, false},
    {-0.0153, 0, 0, -2, 2, false}, {+0.0107, -1, 0, 4, 0, false}, {-0.0079, -1, 1, 2, 0, false},
    {-0.0068, 0, 1, 2, 0, false},  {+0.0050, 0, 1, 1, 0, false},  {-0.0023, 1, 0, 1, 0, false},
    {+0.0040, 2, 0, 2, 0, false},  {+0.0040, 1, -1, 2, 0, false}, {-0.0037, 3, 0, -2, 0, false},
    {-0.0026, 1, 0, -2, 2, false}, {+0.0027, 2, -1, 0, 0, false}, {-0.0024, 2, 1, -2, 0, false},
    {+0.0022, 0, -2, 2, 0, false}, {-0.0021, 2, 1, 0, 0, false},  {+0.0021, 0, 0, 0, 0, true},
    {+0.0021, -1, -2, 2, 0, false}, {-0.0018, 1, 0, 2, -2, false}, {+0.0012, -1, -1, 4, 0, false},
    {-0.0008, -1, 0, 3, 0, false},
}};

}  // namespace

MoonAndNodes MoonAndNodesAt(const BodyMoment& moment) {
  const double T = moment.JulianCenturies;
  const double k = DegToRad;

  const double Ls = 360 * Frac(99.99826 * T + 0.71455);
  const double Ps = 258.76 + 0.323 * T;
  const double Lm = 360 * Frac(1336.851353 * T + 0.68882);
  const double Pm = 360 * Frac(11.298994 * T + 0.8663 - 0.00003 * (T * T));
  double N = 360 * Frac(0.65756 - 5.376495 * T);
  if (N < 0) N += 360;

  const double Mm = (Lm - Pm) * k;
  const double Ms = (Ls - Ps) * k;
  const double D = (Lm - Ls) * k;
  const double F = (Lm - N) * k;

  double lambda = Lm;
  for (const MoonTerm& term : kMoonTerms) {
    const double argument =
        term.node ? N * k : term.m * Mm + term.s * Ms + term.d * D + term.f * F;
    lambda += term.coefficient * std::sin(argument);
  }

  double moon = (lambda - 0.1143 * std::sin(2 * (lambda - N) * k)) + 0.004;
  if (moon >= 360) moon -= 360;
  if (moon < 0) moon += 360;

  double ketu = N + 180;
  if (ketu >= 360) ketu -= 360;

  return {SiderealFromFrame(moment, RequireFinite(moon)), SiderealFromFrame(moment, RequireFinite(N)),
          SiderealFromFrame(moment, ketu)};
}

}  // namespace orvano::horoscope

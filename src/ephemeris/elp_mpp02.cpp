// The lunar theory ELP/MPP02 (J. Chapront and G. Francou, "The lunar theory
// ELP revisited. Introduction of new planetary perturbations", Astronomy &
// Astrophysics 404, 735, 2003), parameters fitted to DE405/DE406, from the
// terms of elp_mpp02_table.cpp.
//
// Longitude V = W1 + Σn Tⁿ Σ A sin φ, latitude U = Σn Tⁿ Σ A sin φ and
// distance r = r_a0 Σn Tⁿ Σ A sin φ on the mean ecliptic of date, with φ the
// term's phase plus its integer combination of the thirteen arguments (each
// term's e^{iφ} taken as the product of powers of e^{i·argument}, by angle
// addition, instead of a sine and cosine per term);
// rotated to the mean ecliptic and equinox J2000 by the theory's
// precession angles P and Q (polynomials of degree 5 in T). The velocity is
// the derivative of the same series (the slow rotation by P and Q, a few
// metres a day, is left out of it). Units: km, km/day, radians.
#include "ephemeris/elp_mpp02.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "ephemeris/elp_mpp02_table.h"
#include "ephemeris/polynomial.h"

namespace orvano::ephemeris {
namespace {

constexpr double kDaysPerCentury = 36525.0;
// The ratio of the semi-major axes a0(DE405) / a0(ELP) the distance is scaled by.
constexpr double kDistanceScale = 384747.961370173 / 384747.980674318;
constexpr double kP[6] = {0.0, 0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14};
constexpr double kQ[6] = {0.0, -0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14};

// d/dT of a polynomial of degree 4.
double PolynomialRate(const double (&c)[5], double t) {
  return c[1] + t * (2.0 * c[2] + t * (3.0 * c[3] + t * 4.0 * c[4]));
}

struct SeriesValue {
  double Value = 0.0;  // Σ A sin φ
  double Rate = 0.0;   // its derivative, per century
};

// A term as the sum is taken: A cos φ0 and A sin φ0, and only the arguments
// it has, so A sin(φ0 + θ) = (A cos φ0) sin θ + (A sin φ0) cos θ with
// e^{iθ} the product of the arguments' powers.
constexpr int kMostArgumentsInATerm = 7;
constexpr int kHighestMultiplier = 64;
struct CompactTerm {
  double CosinePart = 0.0, SinePart = 0.0;
  int Count = 0;
  std::uint8_t Argument[kMostArgumentsInATerm] = {};
  std::int8_t Multiplier[kMostArgumentsInATerm] = {};
};

struct CompactTable {
  std::vector<CompactTerm> Series[3][4];
  int HighestMultiplier[elp::kArgumentCount] = {};
};

const CompactTable& Compact() {
  static const CompactTable table = [] {
    CompactTable compact;
    for (int coordinate = 0; coordinate < 3; ++coordinate) {
      for (int power = 0; power < 4; ++power) {
        const elp::Series& series = elp::kSeries[coordinate][power];
        for (std::size_t i = 0; i < series.Count; ++i) {
          const elp::Term& term = series.Terms[i];
          CompactTerm entry;
          entry.CosinePart = term.Amplitude * std::cos(term.Phase);
          entry.SinePart = term.Amplitude * std::sin(term.Phase);
          for (int k = 0; k < elp::kArgumentCount; ++k) {
            if (term.Multiplier[k] == 0) continue;
            // The generator guarantees both bounds; a table breaking them is a build fault.
            if (entry.Count == kMostArgumentsInATerm || std::abs(term.Multiplier[k]) > kHighestMultiplier) std::abort();
            entry.Argument[entry.Count] = static_cast<std::uint8_t>(k);
            entry.Multiplier[entry.Count] = term.Multiplier[k];
            ++entry.Count;
            compact.HighestMultiplier[k] = std::max(compact.HighestMultiplier[k], std::abs(term.Multiplier[k]));
          }
          compact.Series[coordinate][power].push_back(entry);
        }
      }
    }
    return compact;
  }();
  return table;
}

// e^{i j a_k} for every argument k and j = 0 .. its highest multiplier, by
// angle addition from one sine and cosine per argument.
struct ArgumentPowers {
  double Cosine[elp::kArgumentCount][kHighestMultiplier + 1];
  double Sine[elp::kArgumentCount][kHighestMultiplier + 1];
};

void FillPowers(const CompactTable& table, const double (&argument)[elp::kArgumentCount], ArgumentPowers& powers) {
  for (int k = 0; k < elp::kArgumentCount; ++k) {
    const double c = std::cos(argument[k]), s = std::sin(argument[k]);
    powers.Cosine[k][0] = 1.0;
    powers.Sine[k][0] = 0.0;
    for (int j = 1; j <= table.HighestMultiplier[k]; ++j) {
      powers.Cosine[k][j] = powers.Cosine[k][j - 1] * c - powers.Sine[k][j - 1] * s;
      powers.Sine[k][j] = powers.Sine[k][j - 1] * c + powers.Cosine[k][j - 1] * s;
    }
  }
}

SeriesValue Sum(const std::vector<CompactTerm>& series, const ArgumentPowers& powers,
                const double (&rate)[elp::kArgumentCount]) {
  SeriesValue sum;
  for (const CompactTerm& term : series) {
    double cosine = 1.0, sine = 0.0, phaseRate = 0.0;
    for (int f = 0; f < term.Count; ++f) {
      const int k = term.Argument[f];
      const int m = term.Multiplier[f];
      const int j = m < 0 ? -m : m;
      const double c = powers.Cosine[k][j];
      const double s = m < 0 ? -powers.Sine[k][j] : powers.Sine[k][j];
      const double nextCosine = cosine * c - sine * s;
      sine = sine * c + cosine * s;
      cosine = nextCosine;
      phaseRate += m * rate[k];
    }
    sum.Value += term.CosinePart * sine + term.SinePart * cosine;
    sum.Rate += (term.CosinePart * cosine - term.SinePart * sine) * phaseRate;
  }
  return sum;
}

// One coordinate: Σn Tⁿ series(n) and its derivative.
SeriesValue Coordinate(const CompactTable& table, int coordinate, double t, const ArgumentPowers& powers,
                       const double (&rate)[elp::kArgumentCount]) {
  SeriesValue total;
  double power = 1.0, previousPower = 0.0;
  for (int n = 0; n < 4; ++n) {
    const SeriesValue part = Sum(table.Series[coordinate][n], powers, rate);
    total.Value += part.Value * power;
    total.Rate += part.Rate * power + n * part.Value * previousPower;
    previousPower = power;
    power *= t;
  }
  return total;
}

}  // namespace

ElpState EvaluateElpMpp02(double t) {
  double argument[elp::kArgumentCount], rate[elp::kArgumentCount];
  for (int k = 0; k < elp::kArgumentCount; ++k) {
    argument[k] = Polynomial(elp::kArguments[k], t);
    rate[k] = PolynomialRate(elp::kArguments[k], t);
  }
  const CompactTable& table = Compact();
  ArgumentPowers powers;
  FillPowers(table, argument, powers);
  SeriesValue longitude = Coordinate(table, 0, t, powers, rate);
  longitude.Value += Polynomial(elp::kMeanLongitude, t);
  longitude.Rate += PolynomialRate(elp::kMeanLongitude, t);
  const SeriesValue latitude = Coordinate(table, 1, t, powers, rate);
  SeriesValue distance = Coordinate(table, 2, t, powers, rate);
  distance.Value *= kDistanceScale;
  distance.Rate *= kDistanceScale;

  const double cosV = std::cos(longitude.Value), sinV = std::sin(longitude.Value);
  const double cosU = std::cos(latitude.Value), sinU = std::sin(latitude.Value);
  const double r = distance.Value;
  const double ofDate[3] = {r * cosU * cosV, r * cosU * sinV, r * sinU};
  const double rateOfDate[3] = {
      distance.Rate * cosU * cosV - r * sinU * cosV * latitude.Rate - r * cosU * sinV * longitude.Rate,
      distance.Rate * cosU * sinV - r * sinU * sinV * latitude.Rate + r * cosU * cosV * longitude.Rate,
      distance.Rate * sinU + r * cosU * latitude.Rate};

  const double p = Polynomial(kP, t), q = Polynomial(kQ, t);
  const double s = 2.0 * std::sqrt(1.0 - p * p - q * q);
  const double toJ2000[3][3] = {{1.0 - 2.0 * p * p, 2.0 * p * q, p * s},
                                {2.0 * p * q, 1.0 - 2.0 * q * q, -q * s},
                                {-p * s, q * s, 1.0 - 2.0 * p * p - 2.0 * q * q}};
  ElpState state;
  for (int row = 0; row < 3; ++row) {
    state.Position[row] = 0.0;
    state.Velocity[row] = 0.0;
    for (int k = 0; k < 3; ++k) {
      state.Position[row] += toJ2000[row][k] * ofDate[k];
      state.Velocity[row] += toJ2000[row][k] * rateOfDate[k] / kDaysPerCentury;
    }
  }
  return state;
}

}  // namespace orvano::ephemeris

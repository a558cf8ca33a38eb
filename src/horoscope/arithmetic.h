// Arithmetic helpers of the engine. Every integer part of a real is taken by
// truncation toward zero; a value that cannot be converted (NaN, infinite or
// outside the int range) raises ArithmeticFailure, which ends the calculation
// with Calculated false instead of undefined behaviour.
#pragma once

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace orvano::horoscope {

struct ArithmeticFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Degree-to-radian factor, pi taken as 3.14159265359 / 180.
constexpr double DegToRad = 0.017453292519944444;
constexpr double kPiApprox = 3.14159265359;
constexpr double kTwoPiApprox = 6.28318530718;

// x minus its integer part truncated toward zero; negative for negative x.
inline double Frac(double x) { return x - std::trunc(x); }

// Integer part of x, truncated toward zero, as an int.
inline int TruncInt(double x) {
  if (!(x > -2147483649.0 && x < 2147483648.0)) throw ArithmeticFailure("integer conversion out of range");
  return static_cast<int>(x);
}

// Bounds-checked index into a fixed table.
template <typename Table>
auto& At(Table& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(table))
    throw ArithmeticFailure("table index out of range");
  return table[static_cast<std::size_t>(index)];
}

inline double RequireFinite(double x) {
  if (!std::isfinite(x)) throw ArithmeticFailure("non-finite value");
  return x;
}

// Reduces a longitude fully into [0, 360).
inline double Normalize360(double x) {
  RequireFinite(x);
  double r = std::fmod(x, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r -= 360.0;  // -tiny + 360 rounds to 360
  return r;
}

// x itself when it already lies in [0, 360), else x reduced fully.
inline double InRange360(double x) { return (x >= 0 && x < 360) ? x : Normalize360(x); }

}  // namespace orvano::horoscope

// Arithmetic helpers of the engine. Every integer part of a real is taken by
// truncation toward zero; a value that cannot be converted (NaN, infinite or
// outside the int range) raises ArithmeticFailure, which ends the calculation
// with Calculated false instead of undefined behaviour.
#pragma once

#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace orvano::horoscope {

// What went wrong, with the value at fault where there is one. The steps it
// leaves through put their names in front: "houses: integer part out of
// range (1e+300)".
class ArithmeticFailure : public std::exception {
 public:
  explicit ArithmeticFailure(std::string reason) : reason_(std::move(reason)) {}
  ArithmeticFailure(std::string_view what, double value);
  void PutPlaceInFront(std::string_view place) { reason_.insert(0, std::string(place) + ": "); }
  const char* what() const noexcept override { return reason_.c_str(); }

 private:
  std::string reason_;
};

// Out of line, so that the checks below stay small where they are inlined.
[[noreturn]] void FailOnValue(std::string_view what, double value);

// Runs step(); a failure inside it leaves with the step's name in front.
template <typename Step>
decltype(auto) NamedStep(std::string_view name, Step&& step) {
  try {
    return step();
  } catch (ArithmeticFailure& failure) {
    failure.PutPlaceInFront(name);
    throw;
  }
}

// Degree-to-radian factor, pi taken as 3.14159265359 / 180.
constexpr double DegToRad = 0.017453292519944444;
constexpr double kPiApprox = 3.14159265359;
constexpr double kTwoPiApprox = 6.28318530718;

// x minus its integer part truncated toward zero; negative for negative x.
inline double Frac(double x) { return x - std::trunc(x); }

// Integer part of x, truncated toward zero, as an int.
inline int TruncInt(double x) {
  if (!(x > -2147483649.0 && x < 2147483648.0)) FailOnValue("integer part out of range", x);
  return static_cast<int>(x);
}

// Bounds-checked index into a fixed table.
template <typename Table>
auto& At(Table& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(table))
    FailOnValue("table index out of range", index);
  return table[static_cast<std::size_t>(index)];
}

inline double RequireFinite(double x) {
  if (!std::isfinite(x)) FailOnValue("value not finite", x);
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

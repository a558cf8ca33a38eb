#include "ephemeris/planet_table.h"

#include <cmath>

#include "ephemeris/planet_chebyshev.h"

namespace orvano::ephemeris {
namespace {

// Σ c_k T_k(x) and its derivative Σ c_k k U_{k-1}(x) by the three-term
// recurrences (stable on [-1, 1] for these low degrees).
void SumWithDerivative(const double* coefficients, int count, double x, double& value, double& derivative) {
  double tPrevious = 1.0, t = x;      // T_0, T_1
  double uPrevious = 0.0, u = 1.0;    // U_{-1}, U_0
  value = coefficients[0] + (count > 1 ? coefficients[1] * x : 0.0);
  derivative = count > 1 ? coefficients[1] : 0.0;
  for (int k = 2; k < count; ++k) {
    const double tNext = 2.0 * x * t - tPrevious;
    const double uNext = 2.0 * x * u - uPrevious;
    tPrevious = t, t = tNext;
    uPrevious = u, u = uNext;
    value += coefficients[k] * t;
    derivative += coefficients[k] * k * u;
  }
}

}  // namespace

bool HeliocentricByTable(int index, double ttA, double ttB, double position[3], double velocity[3]) {
  const ChebyshevTable& table = kHeliocentricChebyshev[index];
  const double days = (ttA - table.FirstJulianDay) + ttB;
  const double intervals = days / table.IntervalDays;
  // The comparison also turns away a NaN before it reaches the conversion.
  if (!(intervals >= 0.0 && intervals < table.IntervalCount)) return false;
  const int interval = static_cast<int>(intervals);
  const double x = 2.0 * (intervals - interval) - 1.0;
  const double* coefficients =
      table.Coefficients + static_cast<long>(interval) * 3 * table.CoefficientCount;
  const double perDay = 2.0 / table.IntervalDays;
  for (int axis = 0; axis < 3; ++axis) {
    double derivative = 0.0;
    SumWithDerivative(coefficients + axis * table.CoefficientCount, table.CoefficientCount, x, position[axis],
                      derivative);
    velocity[axis] = derivative * perDay;
  }
  return true;
}

}  // namespace orvano::ephemeris

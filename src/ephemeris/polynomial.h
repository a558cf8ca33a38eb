// c[0] + c[1]·t + c[2]·t² + ... by Horner's rule.
#pragma once

namespace orvano::ephemeris {

template <unsigned N>
double Polynomial(const double (&c)[N], double t) {
  double sum = 0.0;
  for (unsigned i = N; i-- > 0;) sum = sum * t + c[i];
  return sum;
}

}  // namespace orvano::ephemeris

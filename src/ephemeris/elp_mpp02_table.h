// The terms of the lunar theory ELP/MPP02 that the program evaluates,
// generated from the published series by scripts/generate_elp_mpp02_table.py.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace orvano::ephemeris::elp {

inline constexpr int kArgumentCount = 13;

// Amplitude · sin(Phase + Σ Multiplier[k] · argument k); longitude and
// latitude amplitudes in radians, distance amplitudes in kilometres (per
// Julian century^n in a series of T^n).
struct Term {
  std::int8_t Multiplier[kArgumentCount];
  double Amplitude;
  double Phase;
};

struct Series {
  const Term* Terms;
  std::size_t Count;
};

// The arguments D, F, l, l′ (Delaunay), Me, Ve, EM, Ma, Ju, Sa, Ur, Ne (the
// planets' mean longitudes) and ζ: polynomials in T (TDB Julian centuries
// from J2000.0), radians, coefficients of T⁰..T⁴.
extern const double kArguments[kArgumentCount][5];

// W1, the Moon's mean longitude, the same way.
extern const double kMeanLongitude[5];

// [coordinate][power of T]: coordinate 0 longitude, 1 latitude, 2 distance.
extern const Series kSeries[3][4];

}  // namespace orvano::ephemeris::elp

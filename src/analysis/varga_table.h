// The varga table: the sign of the Lagna and of every body in each of the
// sixteen divisions, with the body's dignity in that sign.
#pragma once

#include <array>
#include <string_view>

#include "analysis/dignity.h"
#include "horoscope/division_rules.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

using horoscope::kDivisionCount;

struct VargaCell {
  int sign = 0;  // 1..12
  Dignity dignity = Dignity::None;
};

// Rows in body-index order (0 the Lagna), columns in the order of
// horoscope::kDivisionNumbers.
using VargaTable = std::array<std::array<VargaCell, kDivisionCount>, horoscope::kBodyCount>;

// The table of bodies at the given longitudes (body-index order, degrees).
VargaTable VargaTableOf(const std::array<double, horoscope::kBodyCount>& longitudes);

// The table of a calculated horoscope.
inline VargaTable VargaTableOf(const horoscope::THorosVCL& horoscope) {
  return VargaTableOf(horoscope.BodyLongitude);
}

// Three-letter sign names for tables, signs 1..12 ("Ari" .. "Pis").
std::string_view SignShortName(int sign);

}  // namespace orvano::analysis

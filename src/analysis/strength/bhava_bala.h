// Bhava Bala, the strength of the twelve houses (B.V. Raman, "Graha and
// Bhava Balas", ch. IX, p. 92 ff., after BPHS 27): the Shadbala of the
// house's lord (Bhavadhipati Bala), the strength of the sign on the house's
// middle by its kind (Bhava Dig Bala) and the aspects on that middle (Bhava
// Drishti Bala), in virupas, in the houses of the chosen system.
#pragma once

#include <array>

#include "analysis/strength/shadbala.h"

namespace orvano::analysis {

struct HouseStrength {
  int house = 1;              // 1..12
  int sign = 1;               // of the house's middle (its cusp; Sripati's bhava madhya)
  int lord = 0;               // body index
  double bhavadhipati = 0.0;  // the lord's Shadbala total
  double dig = 0.0;           // 0..60
  double drishti = 0.0;       // aspects of benefics less malefics, a quarter each
  double total = 0.0;
  double rupas = 0.0;
  int rank = 0;  // 1 the strongest
};

using BhavaBala = std::array<HouseStrength, 12>;

BhavaBala BhavaBalaOf(const StrengthInput& input, const Shadbala& shadbala, const ShadbalaOptions& options = {});

}  // namespace orvano::analysis

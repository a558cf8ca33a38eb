// Ishta and Kashta phala, the capacity of the seven planets for good and
// for ill (BPHS ch. 28; B.V. Raman, "Graha and Bhava Balas", ch. X, p. 101):
// Ishta = √(Uccha Bala × Cheshta Bala), Kashta = √((60 − Uccha) × (60 −
// Cheshta)), virupas 0..60. The Sun's Cheshta Bala (its doubled Ayana Bala)
// is held to 60 here, the measure the rule is made for.
#pragma once

#include <array>

#include "analysis/strength/shadbala.h"

namespace orvano::analysis {

struct IshtaKashta {
  int body = 0;
  double ishta = 0.0;
  double kashta = 0.0;
};

// In the order of the Shadbala table (Sun .. Saturn).
std::array<IshtaKashta, 7> IshtaKashtaOf(const Shadbala& shadbala);

}  // namespace orvano::analysis

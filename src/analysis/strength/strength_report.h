// Everything the strength views show for one horoscope, calculated in one
// place so that the window and the command line read the same numbers:
// the Vedic day, Shadbala, Ishta and Kashta phala, Bhava Bala, the reduced
// Ashtakavarga and the upagrahas.
#pragma once

#include <optional>

#include "analysis/strength/ashtakavarga_reduction.h"
#include "analysis/strength/bhava_bala.h"
#include "analysis/strength/ishta_kashta.h"
#include "analysis/strength/shadbala.h"
#include "analysis/strength/upagrahas.h"

namespace orvano::analysis {

struct StrengthOptions {
  HouseSystem houses = HouseSystem::Porphyry;  // the Vargas page's default
  VedicDayOptions day;
  ShadbalaOptions shadbala;
  UpagrahaOptions upagrahas;
};

struct StrengthReport {
  HouseCusps houses;
  VedicDay day;
  Shadbala shadbala;
  std::array<IshtaKashta, 7> ishtaKashta;
  BhavaBala bhavaBala;
  std::optional<AshtakavargaReduction> ashtakavarga;  // with Full only
  std::array<UpagrahaPosition, kUpagrahaCount> upagrahas;
};

// For a calculated horoscope.
StrengthReport StrengthReportOf(const horoscope::THorosVCL& horoscope, const StrengthOptions& options = {});

// The same with the Vedic day already known (it costs a precise Sun), for
// callers that hold it.
StrengthReport StrengthReportOf(const horoscope::THorosVCL& horoscope, const VedicDay& day,
                                const StrengthOptions& options);

}  // namespace orvano::analysis

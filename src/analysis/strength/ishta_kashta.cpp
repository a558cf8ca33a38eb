// Ishta and Kashta phala from the Uccha and Cheshta Balas.
#include "analysis/strength/ishta_kashta.h"

#include <algorithm>
#include <cmath>

namespace orvano::analysis {

std::array<IshtaKashta, 7> IshtaKashtaOf(const Shadbala& shadbala) {
  std::array<IshtaKashta, 7> table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const PlanetShadbala& planet = shadbala[i];
    const double uccha = std::clamp(planet.Part(ShadbalaPart::Uccha), 0.0, 60.0);
    const double cheshta = std::clamp(planet.Part(ShadbalaPart::Cheshta), 0.0, 60.0);
    table[i] = {planet.body, std::sqrt(uccha * cheshta), std::sqrt((60.0 - uccha) * (60.0 - cheshta))};
  }
  return table;
}

}  // namespace orvano::analysis

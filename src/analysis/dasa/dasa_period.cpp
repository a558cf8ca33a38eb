// The running periods of a tree, found by descending through the levels.
#include "analysis/dasa/dasa_period.h"

#include <algorithm>

namespace orvano::analysis::dasa {

std::vector<const DasaPeriod*> RunningPeriods(const std::vector<DasaPeriod>& mahas, double yearsFromBirth) {
  std::vector<const DasaPeriod*> running;
  const std::vector<DasaPeriod>* level = &mahas;
  while (!level->empty()) {
    // The first period ending after the moment; it holds the moment when it has begun.
    const auto found = std::upper_bound(level->begin(), level->end(), yearsFromBirth,
                                        [](double t, const DasaPeriod& p) { return t < p.end; });
    if (found == level->end() || !(found->start <= yearsFromBirth)) break;
    running.push_back(&*found);
    level = &found->periods;
  }
  return running;
}

}  // namespace orvano::analysis::dasa

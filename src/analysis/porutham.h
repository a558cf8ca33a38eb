// The ten poruthams of two birth stars, counted from the bride's star or
// sign to the groom's, each agreeing or not, and the verdict.
#pragma once

#include <array>

#include "analysis/birth_star.h"

namespace orvano::analysis {

enum class Porutham {
  Dina, Gana, Mahendra, StreeDeergha, Yoni, Rasi, Rasiyathipathi, Vasya, Rajju, Vedha
};
constexpr int kPoruthamCount = 10;

enum class PoruthamVerdict { Good, Acceptable, NotRecommended };

struct PoruthamResult {
  Porutham porutham;
  bool agrees;
};

struct PoruthamMatch {
  std::array<PoruthamResult, kPoruthamCount> poruthams;
  int agreeing = 0;
  PoruthamVerdict verdict = PoruthamVerdict::NotRecommended;
};

PoruthamMatch MatchPoruthams(const BirthStar& bride, const BirthStar& groom);

}  // namespace orvano::analysis

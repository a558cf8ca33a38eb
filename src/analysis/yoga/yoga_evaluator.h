// Evaluation of catalogue entries over one chart: which entries are present,
// the bodies and houses that make each, and which cancellation applies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/yoga/chart_facts.h"
#include "analysis/yoga/yoga_rule.h"

namespace orvano::analysis::yoga {

// The bodies (bit per body index) and houses from the Lagna (bit per house
// 1..12) that made an expression true.
struct Witness {
  std::uint16_t bodies = 0;
  std::uint16_t houses = 0;
};

// Whether the expression holds; when it does, what made it so is added to
// `witness` (an "or" names every branch that holds, a "not" names nothing).
bool Holds(const Expression& expression, const ChartFacts& facts, Witness& witness);

struct YogaFinding {
  const YogaEntry* entry = nullptr;
  Witness witness;  // the houses also hold those the named bodies stand in
  bool cancelled = false;
  std::string cancelledBy;  // the words of each cancellation that applies, "; " between
};

// Every entry present in the chart, in catalogue order. The entries must
// outlive the findings.
std::vector<YogaFinding> EvaluateYogas(const std::vector<YogaEntry>& entries, const ChartFacts& facts);

// Body indices of a witness mask, in body-index order.
std::vector<int> BodiesOf(std::uint16_t mask);
// Houses 1..12 of a witness mask, in order.
std::vector<int> HousesOf(std::uint16_t mask);

}  // namespace orvano::analysis::yoga

// The one division routine of every dasa system.
#include "analysis/dasa/dasa_system.h"

#include <algorithm>
#include <cstddef>

namespace orvano::analysis::dasa {
namespace {

int HeldLevels(int levels) { return std::clamp(levels, 1, kMaxLevels); }

std::vector<DasaPeriod> Children(const DasaSystem& system, const DasaPeriod& parent, int level,
                                 const ChartFacts& facts) {
  const std::vector<DasaShare> shares = system.Divide(parent, level, facts);
  std::vector<DasaPeriod> children;
  children.reserve(shares.size());
  double start = parent.start;
  double fractionSoFar = 0.0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    fractionSoFar += shares[i].fraction;
    DasaPeriod child;
    child.lord = shares[i].lord;
    child.lordName = system.LordName(child.lord);
    child.alias = system.LordAlias(child.lord);
    child.start = start;
    child.end = i + 1 == shares.size() ? parent.end : parent.start + fractionSoFar * parent.Years();
    start = child.end;
    children.push_back(std::move(child));
  }
  return children;
}

void Divide(const DasaSystem& system, DasaPeriod& parent, int level, int levels, const ChartFacts& facts) {
  if (level >= levels) return;
  parent.periods = Children(system, parent, level, facts);
  for (DasaPeriod& child : parent.periods) Divide(system, child, level + 1, levels, facts);
}

}  // namespace

std::vector<DasaPeriod> BuildDasaTree(const DasaSystem& system, const ChartFacts& facts, int levels) {
  std::vector<DasaPeriod> mahas = system.MahaDasas(facts);
  for (DasaPeriod& maha : mahas) Divide(system, maha, 1, HeldLevels(levels), facts);
  return mahas;
}

std::vector<DasaPeriod> RunningDasa(const DasaSystem& system, const ChartFacts& facts, int levels,
                                    double yearsFromBirth) {
  std::vector<DasaPeriod> running;
  std::vector<DasaPeriod> level = system.MahaDasas(facts);
  for (int depth = 1; depth <= HeldLevels(levels); ++depth) {
    const std::vector<const DasaPeriod*> found = RunningPeriods(level, yearsFromBirth);
    if (found.empty()) break;
    running.push_back(*found.front());
    if (depth == HeldLevels(levels)) break;
    level = Children(system, running.back(), depth, facts);
  }
  return running;
}

}  // namespace orvano::analysis::dasa

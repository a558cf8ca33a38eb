// One dasa system as the framework sees it: how its maha dasas follow from a
// chart, how any period divides into the next level, and whether the books
// apply it to the chart. BuildDasaTree turns a system into the periods of
// up to five levels; every system shares that one routine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/dasa/chart_facts.h"
#include "analysis/dasa/dasa_period.h"

namespace orvano::analysis::dasa {

// Maha dasas are listed from the one running at birth until the first that
// ends this many years after birth or later: a whole life.
constexpr double kLifeYears = 120.0;

struct Applicability {
  bool applies = true;
  std::string why;  // "applies because ...", "does not apply because ..."
};

class DasaSystem {
 public:
  virtual ~DasaSystem() = default;
  virtual std::string_view Id() const = 0;     // "vimsottari", for --system
  virtual std::string_view Title() const = 0;  // "Vimsottari"
  virtual std::string_view Source() const = 0;  // book and chapter of the rules followed
  virtual Applicability AppliesTo(const ChartFacts& facts) const = 0;
  // The maha dasas, start and end filled in, lords named, no sub-periods.
  virtual std::vector<DasaPeriod> MahaDasas(const ChartFacts& facts) const = 0;
  // How a period of `level` (1 maha .. 4) divides into the next level: the
  // lords in order and their shares of its years, summing to 1.
  virtual std::vector<DasaShare> Divide(const DasaPeriod& parent, int level, const ChartFacts& facts) const = 0;
  // The names of a lord of this system.
  virtual std::string_view LordName(int lord) const = 0;
  virtual std::string_view LordAlias(int /*lord*/) const { return {}; }
};

// The maha dasas with their sub-periods to `levels` (1..5, held to that).
// Each level tiles its parent: the first child starts where the parent does,
// each starts where the one before ends, the last ends where the parent does.
std::vector<DasaPeriod> BuildDasaTree(const DasaSystem& system, const ChartFacts& facts, int levels);

// The running lords at a moment for `levels` levels, without building the
// tree beyond the periods that hold it; maha first, empty outside the mahas.
std::vector<DasaPeriod> RunningDasa(const DasaSystem& system, const ChartFacts& facts, int levels,
                                    double yearsFromBirth);

}  // namespace orvano::analysis::dasa

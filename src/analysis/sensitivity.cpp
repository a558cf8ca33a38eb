// The sensitivity map, by the real engine only: a coarse grid of whole
// calculations over the window brackets each change, and bisection on whole
// seconds pins it to the first second of the new value.
//
// Why no change slips between two grid points: a bracket is trusted only
// when each factor crosses at most one of its boundaries inside it, so equal
// values at both ends mean no change, and unequal values one change.
// - The Lagna is the fastest mover, and at high latitudes it can sweep a sign
//   in minutes. Its real advance between the two ends is measured, and a
//   bracket in which it moves more than half the narrowest step of any Lagna
//   factor (LagnaStepLimit) is halved until it does not, or is one second.
// - The Moon moves less than 16° a day, 0.011° in the grid step of one
//   minute, against 1.875° for its narrowest factor (a sixteenth of a sign).
// - The dasa at birth moves with the Moon through its nakshatra: the
//   shortest antar is a twentieth of its maha dasa, 0.67° of the Moon's path,
//   more than forty minutes of birth time.
#include "analysis/sensitivity.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {
namespace {

namespace h = horoscope;

constexpr long long kGridSeconds = 60;

struct Sample {
  std::vector<int> values;
  double lagna = 0.0;
};

// Calculations of one birth at offsets from its stated time, each done once.
class Probe {
 public:
  explicit Probe(const h::BirthData& birth) : birth_(birth), stated_(Normalized(ClockOf(birth))) {}

  const Sample* At(long long offset) {
    const auto known = samples_.find(offset);
    if (known != samples_.end()) return &known->second;
    horoscope_.Calculate(WithClock(birth_, Shifted(stated_, offset)), false);
    ++calculations_;
    Sample sample;
    if (!SensitivityValues(horoscope_, sample.values)) return nullptr;
    sample.lagna = horoscope_.BodyLongitude[h::kLagna];
    return &samples_.emplace(offset, std::move(sample)).first->second;
  }

  const ClockTime& Stated() const { return stated_; }
  int Calculations() const { return calculations_; }

 private:
  h::BirthData birth_;
  ClockTime stated_;
  // One horoscope recalculated again and again: every field read here is
  // rewritten by each calculation without Full.
  h::THorosVCL horoscope_;
  std::unordered_map<long long, Sample> samples_;
  int calculations_ = 0;
};

// Degrees the Lagna moved forward from one look to the next.
double LagnaAdvance(double from, double to) { return std::fmod(to - from + 360.0, 360.0); }

class Mapper {
 public:
  Mapper(Probe& probe, SensitivityMap& map) : probe_(probe), map_(map) {}

  // Brackets [a, b], both ends calculated; false when a calculation fails.
  bool Scan(long long a, long long b) {
    const Sample* start = probe_.At(a);
    const Sample* end = probe_.At(b);
    if (start == nullptr || end == nullptr) return false;
    if (b - a > 1 && LagnaAdvance(start->lagna, end->lagna) > LagnaStepLimit()) {
      const long long middle = a + (b - a) / 2;
      return Scan(a, middle) && Scan(middle, b);
    }
    for (std::size_t f = 0; f < start->values.size(); ++f) {
      if (start->values[f] != end->values[f] && !Bisect(f, a, b)) return false;
    }
    return true;
  }

 private:
  // Narrows the bracket of factor f to one second; the change is recorded at
  // its first second.
  bool Bisect(std::size_t f, long long low, long long high) {
    const int before = probe_.At(low)->values[f];
    while (high - low > 1) {
      const long long middle = low + (high - low) / 2;
      const Sample* sample = probe_.At(middle);
      if (sample == nullptr) return false;
      (sample->values[f] == before ? low : high) = middle;
    }
    map_.factors[f].changes.push_back({high, before, probe_.At(high)->values[f]});
    return true;
  }

  Probe& probe_;
  SensitivityMap& map_;
};

}  // namespace

const FactorChange* FactorTimeline::Nearest() const {
  const FactorChange* nearest = nullptr;
  for (const FactorChange& change : changes)
    if (nearest == nullptr || std::llabs(change.offset) < std::llabs(nearest->offset)) nearest = &change;
  return nearest;
}

std::optional<SensitivityMap> MapSensitivity(const h::BirthData& birth, long long windowSeconds) {
  if (windowSeconds < 1 || windowSeconds > static_cast<long long>(kMaxSensitivityHours * 3600)) return std::nullopt;
  Probe probe(birth);
  SensitivityMap map;
  map.stated = probe.Stated();
  map.windowSeconds = windowSeconds;
  const Sample* stated = probe.At(0);
  if (stated == nullptr) return std::nullopt;
  map.factors.resize(stated->values.size());
  for (std::size_t f = 0; f < map.factors.size(); ++f) map.factors[f].atBirth = stated->values[f];

  Mapper mapper(probe, map);
  for (long long a = -windowSeconds; a < windowSeconds; a += kGridSeconds) {
    if (!mapper.Scan(a, std::min(a + kGridSeconds, windowSeconds))) return std::nullopt;
  }
  for (FactorTimeline& factor : map.factors) {
    const FactorChange* nearest = factor.Nearest();
    factor.fragile = nearest != nullptr && std::llabs(nearest->offset) <= kFragileSeconds;
  }
  map.calculations = probe.Calculations();
  return map;
}

std::string OffsetText(long long seconds) {
  const long long magnitude = std::llabs(seconds);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%c%lld min %02lld s", seconds < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return buffer;
}

}  // namespace orvano::analysis

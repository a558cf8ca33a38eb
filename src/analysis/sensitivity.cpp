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
// - The KP sub lords of the cusps: near the polar circles a cusp can pass its
//   narrowest sub (13°20′ × 6/120 = 0.67°) in well under a second, so no
//   grid step is argued for them. Where the cusps only advance (cusp_motion.h
//   says where, and why), a cusp that moved from λ1 to λ2 between two looks
//   crossed exactly the sub boundaries of the forward arc from λ1 to λ2, each
//   once. A bracket with the same sub at both ends and an arc under 180°
//   holds none (a whole turn takes the cusp a sidereal day); any other is
//   halved until each crossing is pinned to its second, and crossings that
//   fall in one second are one change, from that second's previous value.
//   Halving also meets a look where the system fell back to Porphyry
//   (a Placidus cusp that found no solution): ends in different systems are
//   halved down to the second too.
// - Where the cusps may move backward (beyond the polar circles, where
//   Placidus falls back to Porphyry and the Lagna turns back for part of each
//   day, and in Koch houses) no arc is trusted: the sub lords are read at
//   every second of the window, exactly as a second-by-second scan would.
#include "analysis/sensitivity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "analysis/cusp_motion.h"
#include "horoscope/horos_vcl.h"

namespace orvano::analysis {
namespace {

namespace h = horoscope;

constexpr long long kGridSeconds = 60;

struct Sample {
  std::vector<int> values;
  double lagna = 0.0;
  HouseCusps houses;  // of the cusp factors
  std::array<int, 12> subs{};  // KpSubIndex of each cusp
  bool steadyCusps = false;    // CuspsAdvanceSteadily here
};

// Calculations of one birth at offsets from its stated time.
class Probe {
 public:
  Probe(const h::BirthData& birth, HouseSystem cuspSystem, const h::CalculationSettings& settings)
      : birth_(birth), stated_(Normalized(ClockOf(birth))), cuspSystem_(cuspSystem), settings_(settings) {}

  // Each offset calculated once, and kept.
  const Sample* At(long long offset) {
    const auto known = samples_.find(offset);
    if (known != samples_.end()) return &known->second;
    Sample sample;
    if (!Look(offset, sample)) return nullptr;
    return &samples_.emplace(offset, std::move(sample)).first->second;
  }

  // Calculated afresh and not kept; false when the calculation fails.
  bool Look(long long offset, Sample& sample) {
    horoscope_.Calculate(WithClock(birth_, Shifted(stated_, offset)), false, settings_);
    ++calculations_;
    if (!horoscope_.Calculated) return false;
    sample.houses = HouseCuspsOf(horoscope_, cuspSystem_);
    if (!SensitivityValues(horoscope_, sample.houses, sample.values)) return false;
    sample.lagna = horoscope_.BodyLongitude[h::kLagna];
    for (std::size_t c = 0; c < sample.subs.size(); ++c) sample.subs[c] = KpSubIndex(sample.houses.cusps[c]);
    const h::WorkingState& w = horoscope_.Working();
    sample.steadyCusps = CuspsAdvanceSteadily(sample.houses.system, w.PlaceLatitude, w.ObliquityDegrees);
    return true;
  }

  const ClockTime& Stated() const { return stated_; }
  int Calculations() const { return calculations_; }

 private:
  h::BirthData birth_;
  ClockTime stated_;
  HouseSystem cuspSystem_;
  h::CalculationSettings settings_;
  // One horoscope recalculated again and again: every field read here is
  // rewritten by each calculation without Full.
  h::THorosVCL horoscope_;
  std::unordered_map<long long, Sample> samples_;
  int calculations_ = 0;
};

// Degrees a point moved forward from one look to the next.
double ForwardArc(double from, double to) { return std::fmod(to - from + 360.0, 360.0); }

class Mapper {
 public:
  // steadyCusps: the cusps only advance, so their sub lords are located by arcs.
  Mapper(Probe& probe, SensitivityMap& map, bool steadyCusps)
      : probe_(probe), map_(map), steadyCusps_(steadyCusps), firstCusp_(FirstCuspFactor()) {}

  // Brackets [a, b], both ends calculated; false when a calculation fails.
  bool Scan(long long a, long long b) {
    const Sample* start = probe_.At(a);
    const Sample* end = probe_.At(b);
    if (start == nullptr || end == nullptr) return false;
    if (b - a > 1 && ForwardArc(start->lagna, end->lagna) > LagnaStepLimit()) {
      const long long middle = a + (b - a) / 2;
      return Scan(a, middle) && Scan(middle, b);
    }
    for (std::size_t f = 0; f < firstCusp_; ++f) {
      if (start->values[f] != end->values[f] && !Bisect(f, a, b)) return false;
    }
    if (steadyCusps_) {
      for (std::size_t c = 0; c < kCuspFactorCount; ++c)
        if (!LocateSubs(c, a, b)) return false;
    }
    return true;
  }

 private:
  // Every change of cusp c's sub lord in [a, b], both ends calculated.
  bool LocateSubs(std::size_t c, long long a, long long b) {
    const Sample* start = probe_.At(a);
    const Sample* end = probe_.At(b);
    if (start == nullptr || end == nullptr) return false;
    const std::size_t f = firstCusp_ + c;
    if (b - a == 1) {
      if (start->values[f] != end->values[f]) map_.factors[f].changes.push_back({b, start->values[f], end->values[f]});
      return true;
    }
    const bool noCrossing = start->houses.system == end->houses.system && start->subs[c] == end->subs[c] &&
                            ForwardArc(start->houses.cusps[c], end->houses.cusps[c]) < 180;
    if (noCrossing) return true;
    const long long middle = a + (b - a) / 2;
    return LocateSubs(c, a, middle) && LocateSubs(c, middle, b);
  }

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
  bool steadyCusps_;
  std::size_t firstCusp_;
};

// The cusp sub lords read at each second of the window, for places where the
// cusps may move backward; nothing is kept, the window may hold a day.
bool ScanCuspsEverySecond(Probe& probe, SensitivityMap& map) {
  const std::size_t first = FirstCuspFactor();
  Sample previous, now;
  if (!probe.Look(-map.windowSeconds, previous)) return false;
  for (long long t = -map.windowSeconds + 1; t <= map.windowSeconds; ++t) {
    if (!probe.Look(t, now)) return false;
    for (std::size_t f = first; f < now.values.size(); ++f)
      if (now.values[f] != previous.values[f]) map.factors[f].changes.push_back({t, previous.values[f], now.values[f]});
    std::swap(previous, now);
  }
  return true;
}

}  // namespace

const FactorChange* FactorTimeline::Nearest() const {
  const FactorChange* nearest = nullptr;
  for (const FactorChange& change : changes)
    if (nearest == nullptr || std::llabs(change.offset) < std::llabs(nearest->offset)) nearest = &change;
  return nearest;
}

std::optional<SensitivityMap> MapSensitivity(const h::BirthData& birth, long long windowSeconds,
                                             HouseSystem cuspSystem, const h::CalculationSettings& settings) {
  if (windowSeconds < 1 || windowSeconds > static_cast<long long>(kMaxSensitivityHours * 3600)) return std::nullopt;
  Probe probe(birth, cuspSystem, settings);
  SensitivityMap map;
  map.stated = probe.Stated();
  map.windowSeconds = windowSeconds;
  const Sample* stated = probe.At(0);
  if (stated == nullptr) return std::nullopt;
  map.factors.resize(stated->values.size());
  for (std::size_t f = 0; f < map.factors.size(); ++f) map.factors[f].atBirth = stated->values[f];
  map.requestedCuspSystem = cuspSystem;
  map.cuspSystem = stated->houses.system;
  map.houseNote = stated->houses.note;
  map.cuspsEverySecond = !stated->steadyCusps;

  Mapper mapper(probe, map, !map.cuspsEverySecond);
  for (long long a = -windowSeconds; a < windowSeconds; a += kGridSeconds) {
    if (!mapper.Scan(a, std::min(a + kGridSeconds, windowSeconds))) return std::nullopt;
  }
  if (map.cuspsEverySecond && !ScanCuspsEverySecond(probe, map)) return std::nullopt;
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

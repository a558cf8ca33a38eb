// Timeline rows from the sensitivity map.
#include "app/pages/birth_time/timeline_rows.h"

#include <cstddef>

namespace orvano::app {

std::string WindowText(long long seconds) {
  if (seconds % 3600 == 0) return std::to_string(seconds / 3600) + " h";
  if (seconds % 60 == 0) return std::to_string(seconds / 60) + " min";
  return std::to_string(seconds) + " s";
}

std::string NearestChangeText(const analysis::FactorTimeline& factor) {
  const analysis::FactorChange* nearest = factor.Nearest();
  return nearest == nullptr ? std::string("no change within the window") : analysis::OffsetText(nearest->offset);
}

std::vector<TimelineRow> TimelineRows(const analysis::SensitivityMap& map) {
  std::vector<TimelineRow> rows;
  const auto factors = analysis::SensitivityFactors();
  for (std::size_t f = 0; f < map.factors.size() && f < factors.size(); ++f) {
    const analysis::FactorTimeline& timeline = map.factors[f];
    TimelineRow& row = rows.emplace_back();
    row.name = factors[f].name;
    row.atBirth = analysis::FactorValueText(factors[f].kind, timeline.atBirth);
    row.fragile = timeline.fragile;
    row.nearest = NearestChangeText(timeline);
    // The value before the first change held from the window's start.
    long long from = -map.windowSeconds;
    int value = timeline.changes.empty() ? timeline.atBirth : timeline.changes.front().before;
    for (const analysis::FactorChange& change : timeline.changes) {
      row.segments.push_back({from, change.offset, analysis::FactorValueText(factors[f].kind, value)});
      from = change.offset;
      value = change.after;
    }
    row.segments.push_back({from, map.windowSeconds, analysis::FactorValueText(factors[f].kind, value)});
  }
  return rows;
}

}  // namespace orvano::app

// The atlas search behind the address box, one keystroke at a time: the
// completer's list refilled for the text typed so far, as the window does,
// and the zone offsets looked up for a chosen place.
#include <benchmark/benchmark.h>

#include <QString>
#include <array>

#include "atlas/geonames_atlas.h"
#include "atlas/place_list_model.h"
#include "atlas/zone_at_birth.h"

namespace {

using namespace orvano;

// What a user has typed after a few keystrokes: short texts that match
// thousands of names, longer ones that match a few, accents typed and not.
constexpr std::array kTyped{"D", "De", "Delh", "Delhi", "s", "sa", "sao p", "New Y", "york", "Zürich", "qxz"};

// One keystroke: the list refilled for the text typed so far. The first
// search of a process waits for the index; it is built before the timing.
void BM_AtlasKeystroke(benchmark::State& state) {
  const atlas::GeonamesAtlas finder;
  atlas::PlaceListModel places(finder);
  places.SetTyped(QStringLiteral("warm up"));
  const QString typed = QString::fromUtf8(kTyped[static_cast<size_t>(state.range(0))]);
  state.SetLabel(typed.toStdString());
  for (auto _ : state) {
    places.SetTyped(typed);
    benchmark::DoNotOptimize(places.rowCount());
  }
}
BENCHMARK(BM_AtlasKeystroke)->DenseRange(0, kTyped.size() - 1)->Unit(benchmark::kMicrosecond);

void BM_ZoneOffsetsAt(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(atlas::ZoneOffsetsAt(QStringLiteral("America/New_York"), {1955, 7, 4}, {9, 30}));
}
BENCHMARK(BM_ZoneOffsetsAt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

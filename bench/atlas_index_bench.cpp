// Building the atlas's search index, once per process: reading the geonames
// list into places, and indexing the words of their names.
#include <benchmark/benchmark.h>

#include "atlas/geonames_atlas.h"
#include "atlas/place_index.h"

namespace {

using namespace orvano;

void BM_ReadGeonamesList(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(atlas::GeonamesPlaces());
}
BENCHMARK(BM_ReadGeonamesList)->Unit(benchmark::kMillisecond);

void BM_IndexPlaces(benchmark::State& state) {
  const std::vector<atlas::AtlasPlace> places = atlas::GeonamesPlaces();
  state.counters["places"] = static_cast<double>(places.size());
  for (auto _ : state) benchmark::DoNotOptimize(atlas::PlaceIndex(places));
}
BENCHMARK(BM_IndexPlaces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

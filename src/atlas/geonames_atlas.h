// Places from the geonames city list that Debian ships (about 24,000 cities
// with their coordinates, populations and time-zone names).
#pragma once

#include <vector>

#include "atlas/atlas_place.h"

namespace orvano::atlas {

// Every city of the list, in the list's order.
std::vector<AtlasPlace> GeonamesPlaces();

class GeonamesAtlas final : public PlaceFinder {
 public:
  // Matches are ordered as PlaceIndex::Find orders them. The first search
  // builds the index (once per process) unless Prepare has started it.
  QList<AtlasPlace> Find(const QString& typed, int maxResults) const override;
  // Starts building the search index on a pool thread, once per process.
  void Prepare() const override;
};

}  // namespace orvano::atlas

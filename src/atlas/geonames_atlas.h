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
  // Starts building the search index in the background (once per process),
  // so that it is ready by the time the first letter is typed.
  GeonamesAtlas();
  // Matches are ordered as PlaceIndex::Find orders them.
  QList<AtlasPlace> Find(const QString& typed, int maxResults) const override;
};

}  // namespace orvano::atlas

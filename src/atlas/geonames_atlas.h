// Places from the geonames city list that Debian ships (about 24,000 cities
// with their coordinates and time-zone names).
#pragma once

#include "atlas/atlas_place.h"

namespace orvano::atlas {

class GeonamesAtlas final : public PlaceFinder {
 public:
  // Matches are ordered by how well the name matches, then by population.
  QList<AtlasPlace> Find(const QString& typed, int maxResults) const override;
};

}  // namespace orvano::atlas

// GLib's headers first: they use names that Qt defines as macros.
#include <geonames.h>

#include <QThreadPool>
#include <mutex>

#include "atlas/geonames_atlas.h"
#include "atlas/place_index.h"

namespace orvano::atlas {
namespace {

AtlasPlace PlaceOf(GeonamesCity* city) {
  AtlasPlace place;
  place.city = QString::fromUtf8(geonames_city_get_name(city));
  place.state = QString::fromUtf8(geonames_city_get_state(city));
  place.country = QString::fromUtf8(geonames_city_get_country(city));
  place.timeZoneId = QString::fromUtf8(geonames_city_get_timezone(city));
  place.latitude = geonames_city_get_latitude(city);
  place.longitude = geonames_city_get_longitude(city);
  place.population = geonames_city_get_population(city);
  return place;
}

// The index over the geonames list, built by whoever asks first; a search
// that asks while the background build runs waits for it.
const PlaceIndex& SharedIndex() {
  static const PlaceIndex index(GeonamesPlaces());
  return index;
}

}  // namespace

std::vector<AtlasPlace> GeonamesPlaces() {
  std::vector<AtlasPlace> places;
  const gint count = geonames_get_n_cities();
  places.reserve(static_cast<size_t>(std::max(count, 0)));
  for (gint i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(i);
    if (city == nullptr) continue;
    places.push_back(PlaceOf(city));
    geonames_city_free(city);
  }
  return places;
}

void GeonamesAtlas::Prepare() const {
  static std::once_flag started;
  std::call_once(started, [] { QThreadPool::globalInstance()->start([] { SharedIndex(); }); });
}

QList<AtlasPlace> GeonamesAtlas::Find(const QString& typed, int maxResults) const {
  return SharedIndex().Find(typed, maxResults);
}

}  // namespace orvano::atlas

#include <geonames.h>

#include <algorithm>

#include "atlas/geonames_atlas.h"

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

// 0 for an exact name, 1 for a name that starts with the text, 2 otherwise.
int MatchRank(const AtlasPlace& place, const QString& typed) {
  if (place.city.compare(typed, Qt::CaseInsensitive) == 0) return 0;
  if (place.city.startsWith(typed, Qt::CaseInsensitive)) return 1;
  return 2;
}

}  // namespace

QList<AtlasPlace> GeonamesAtlas::Find(const QString& typed, int maxResults) const {
  const QString text = typed.trimmed();
  if (text.isEmpty() || maxResults <= 0) return {};

  const QByteArray query = text.toUtf8();
  guint count = 0;
  gint* indices = geonames_query_cities_sync(query.constData(), GEONAMES_QUERY_DEFAULT, &count, nullptr, nullptr);
  QList<AtlasPlace> places;
  places.reserve(static_cast<qsizetype>(count));
  for (guint i = 0; i < count; ++i) {
    GeonamesCity* city = geonames_get_city(indices[i]);
    if (city == nullptr) continue;
    places << PlaceOf(city);
    geonames_city_free(city);
  }
  g_free(indices);

  std::stable_sort(places.begin(), places.end(), [&text](const AtlasPlace& a, const AtlasPlace& b) {
    const int rankA = MatchRank(a, text), rankB = MatchRank(b, text);
    if (rankA != rankB) return rankA < rankB;
    return a.population > b.population;
  });
  if (places.size() > maxResults) places.resize(maxResults);
  return places;
}

}  // namespace orvano::atlas

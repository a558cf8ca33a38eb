#include <geonames.h>

#include <QSet>
#include <algorithm>

#include "atlas/geonames_atlas.h"
#include "atlas/place_name_match.h"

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

// The indices of the cities the library finds for `query`, added to `found`
// unless `seen` holds them already.
void AddCitiesFound(const QString& query, QList<gint>& found, QSet<gint>& seen) {
  const QByteArray utf8 = query.toUtf8();
  guint count = 0;
  gint* indices = geonames_query_cities_sync(utf8.constData(), GEONAMES_QUERY_DEFAULT, &count, nullptr, nullptr);
  for (guint i = 0; i < count; ++i) {
    if (seen.contains(indices[i])) continue;
    seen.insert(indices[i]);
    found << indices[i];
  }
  g_free(indices);
}

}  // namespace

QList<AtlasPlace> GeonamesAtlas::Find(const QString& typed, int maxResults) const {
  const QString text = typed.trimmed();
  if (text.isEmpty() || maxResults <= 0) return {};

  // The library matches the typed letters as they are: "Zürich" would miss
  // "Zurich". The plain form finds accented and plain names alike; the text
  // as typed still finds what has no plain form.
  const NameMatcher matcher(text);
  QList<gint> found;
  QSet<gint> seen;
  AddCitiesFound(matcher.PlainTyped(), found, seen);
  if (matcher.PlainTyped() != text.toCaseFolded()) AddCitiesFound(text, found, seen);
  struct Match {
    AtlasPlace place;
    NameMatch match;
  };
  QList<Match> matches;
  matches.reserve(found.size());
  for (const gint index : found) {
    GeonamesCity* city = geonames_get_city(index);
    if (city == nullptr) continue;
    const AtlasPlace place = PlaceOf(city);
    matches << Match{place, matcher.Of(place.city)};
    geonames_city_free(city);
  }

  std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
    if (a.match != b.match) return a.match < b.match;
    return a.place.population > b.place.population;
  });
  QList<AtlasPlace> places;
  for (qsizetype i = 0; i < matches.size() && i < maxResults; ++i) places << matches[i].place;
  return places;
}

}  // namespace orvano::atlas

// A place of the offline atlas, and the interface that finds places by name.
#pragma once

#include <QList>
#include <QString>

namespace orvano::atlas {

struct AtlasPlace {
  QString city;
  QString state;
  QString country;
  QString timeZoneId;  // IANA name, e.g. "Asia/Kolkata"
  double latitude = 0.0;
  double longitude = 0.0;
  quint32 population = 0;

  // "City, State, Country", leaving out an empty or repeated part.
  QString Label() const;
};

class PlaceFinder {
 public:
  virtual ~PlaceFinder() = default;
  // Places whose name matches the typed text, best matches first.
  virtual QList<AtlasPlace> Find(const QString& typed, int maxResults) const = 0;
  // Starts any slow preparation of the search in the background, so that the
  // first search need not wait for it. Searching works without it.
  virtual void Prepare() const {}
};

}  // namespace orvano::atlas

// BtnGoogleClick: looks up the latitude and longitude of the typed address
// and guesses the zone from the longitude. A convenience that shows no error
// message: every failure gives nothing and the boxes stay as they are. Only a
// service too slow to answer is worth a word, or the user would wait on.
#pragma once

#include <QString>
#include <optional>

#include "app/platform/http_fetcher.h"
#include "app/pages/data/geocode/geocode_reply.h"
#include "app/pages/data/geocode/geocoder_settings.h"

namespace orvano::app {

struct AddressLookup {
  // The boxes to write, or nothing when the service could not be asked. A
  // reply without a result still gives boxes: empty latitude and longitude,
  // and no zone.
  std::optional<GeocodeBoxes> Boxes;
  // A line for the "Data" page when the lookup was given up for want of a
  // reply; empty otherwise.
  QString Note;
};

AddressLookup LookUpAddress(HttpFetcher& fetcher, const GeocoderSettings& settings,
                            const QString& address) noexcept;

}  // namespace orvano::app

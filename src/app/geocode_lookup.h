// BtnGoogleClick: looks up the latitude and longitude of the typed address
// and guesses the zone from the longitude. A convenience that never reports
// an error: every failure gives nothing and the boxes stay as they are.
#pragma once

#include <QString>
#include <optional>

#include "app/geocode_fetcher.h"
#include "app/geocode_reply.h"
#include "app/geocoder_settings.h"

namespace orvano::app {

// The boxes to write, or nothing when the service could not be asked. A
// reply without a result still gives boxes: empty latitude and longitude,
// and no zone.
std::optional<GeocodeBoxes> LookUpAddress(HttpFetcher& fetcher, const GeocoderSettings& settings,
                                          const QString& address) noexcept;

}  // namespace orvano::app

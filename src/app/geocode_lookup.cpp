#include "app/geocode_lookup.h"

#include "app/geocode_request.h"

namespace orvano::app {

std::optional<GeocodeBoxes> LookUpAddress(HttpFetcher& fetcher, const GeocoderSettings& settings,
                                          const QString& address) noexcept {
  try {
    return ParseGeocodeReply(fetcher.FetchUrl(GeocodeRequestUrl(settings, address)));
  } catch (...) {
    // The lookup is silent by design: the user can still type the place.
    return std::nullopt;
  }
}

}  // namespace orvano::app

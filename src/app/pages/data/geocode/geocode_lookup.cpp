#include <QCoreApplication>

#include "app/pages/data/geocode/geocode_lookup.h"

#include "app/pages/data/geocode/geocode_request.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "GeocodeLookup" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(GeocodeLookup)
};

}  // namespace


AddressLookup LookUpAddress(HttpFetcher& fetcher, const GeocoderSettings& settings,
                            const QString& address) noexcept {
  try {
    return {ParseGeocodeReply(fetcher.FetchUrl(GeocodeRequestUrl(settings, address))), {}};
  } catch (const FetchTimeout& timeout) {
    const double seconds = static_cast<double>(timeout.Limit().count()) / 1000.0;
    return {std::nullopt,
            PageText::tr("Search gave up: no reply within %1 seconds.").arg(seconds)};
  } catch (...) {
    // Otherwise silent: the user can still type the place.
    return {};
  }
}

}  // namespace orvano::app

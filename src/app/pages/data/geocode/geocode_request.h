// The request of the address lookup: an HTTP GET of
//   <base>/maps/api/geocode/xml?address=<address>&sensor=false[&key=<key>]
// with the address percent-encoded (UTF-8, everything but letters, digits
// and "-._~"), so blanks, commas and "&" reach the service as one value.
#pragma once

#include <QString>
#include <QUrl>

#include "app/pages/data/geocode/geocoder_settings.h"

namespace orvano::app {

// The key is added only when the base address is HTTPS: it must never
// travel in the clear (and platform/redacted_url.h hides it in messages).
QUrl GeocodeRequestUrl(const GeocoderSettings& settings, const QString& address);

}  // namespace orvano::app

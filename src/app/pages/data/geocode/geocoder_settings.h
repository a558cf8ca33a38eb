// Where the address lookup sends its requests: the service's base address
// and an optional API key, read from the environment.
//   ORVANO_GEOCODER_URL  base address (default: the service's HTTPS address)
//   ORVANO_GEOCODER_KEY  API key, sent only over HTTPS and never shown
#pragma once

#include <QString>

namespace orvano::app {

inline constexpr char kDefaultGeocoderUrl[] = "https://maps.googleapis.com";

struct GeocoderSettings {
  QString BaseUrl = QString::fromLatin1(kDefaultGeocoderUrl);
  QString ApiKey;
};

// The settings of this process; unset or empty variables give the defaults.
GeocoderSettings GeocoderSettingsFromEnvironment();

}  // namespace orvano::app

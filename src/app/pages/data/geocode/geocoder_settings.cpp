#include "app/pages/data/geocode/geocoder_settings.h"

#include <QtGlobal>

namespace orvano::app {

GeocoderSettings GeocoderSettingsFromEnvironment() {
  GeocoderSettings settings;
  const QString url = qEnvironmentVariable("ORVANO_GEOCODER_URL").trimmed();
  if (!url.isEmpty()) settings.BaseUrl = url;
  settings.ApiKey = qEnvironmentVariable("ORVANO_GEOCODER_KEY").trimmed();
  return settings;
}

}  // namespace orvano::app

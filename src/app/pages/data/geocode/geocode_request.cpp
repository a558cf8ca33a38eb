#include "app/pages/data/geocode/geocode_request.h"

#include <QByteArray>

namespace orvano::app {

QUrl GeocodeRequestUrl(const GeocoderSettings& settings, const QString& address) {
  QByteArray url = settings.BaseUrl.toUtf8();
  while (url.endsWith('/')) url.chop(1);
  url += "/maps/api/geocode/xml?address=" + QUrl::toPercentEncoding(address) + "&sensor=false";
  const bool secure = QUrl(settings.BaseUrl).scheme().compare(u"https", Qt::CaseInsensitive) == 0;
  if (secure && !settings.ApiKey.isEmpty()) url += "&key=" + QUrl::toPercentEncoding(settings.ApiKey);
  return QUrl::fromEncoded(url, QUrl::StrictMode);
}

}  // namespace orvano::app

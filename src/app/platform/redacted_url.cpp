#include "app/platform/redacted_url.h"

#include <QUrlQuery>

namespace orvano::app {

QString RedactedUrl(const QUrl& url) {
  QUrl shown = url;
  QUrlQuery query(url);
  if (query.hasQueryItem(QStringLiteral("key"))) {
    query.removeAllQueryItems(QStringLiteral("key"));
    query.addQueryItem(QStringLiteral("key"), QStringLiteral("***"));
    shown.setQuery(query);
  }
  return shown.toString(QUrl::RemovePassword | QUrl::FullyEncoded);
}

}  // namespace orvano::app

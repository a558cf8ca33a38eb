// A URL as it may be shown or logged, for the HTTP fetcher's messages and
// the address lookup that builds URLs carrying a key.
#pragma once

#include <QString>
#include <QUrl>

namespace orvano::app {

// The URL with the value of a "key" query item replaced by "***", and no
// password.
QString RedactedUrl(const QUrl& url);

}  // namespace orvano::app

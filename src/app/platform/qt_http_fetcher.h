// FetchUrl over Qt Network. The request runs asynchronously inside a local
// event loop: the window keeps painting and answering while it waits, under
// a busy cursor. A request is given up after a time limit, a reply is cut
// off after a size limit, and caches are bypassed. The system's proxy
// settings apply.
#pragma once

#include <QNetworkAccessManager>
#include <chrono>

#include "app/platform/http_fetcher.h"

namespace orvano::app {

inline constexpr std::chrono::milliseconds kFetchTimeLimit{15'000};
inline constexpr qint64 kFetchSizeLimit = 1 << 20;

class QtHttpFetcher final : public HttpFetcher {
 public:
  explicit QtHttpFetcher(std::chrono::milliseconds timeLimit = kFetchTimeLimit,
                         qint64 sizeLimit = kFetchSizeLimit);

  // Only http and https URLs are fetched. A reply longer than the size limit
  // gives its first sizeLimit bytes. Throws FetchError when the server
  // cannot be reached or answers with an HTTP error, and when a fetch is
  // already running (a second click on "Search" while waiting); FetchTimeout
  // when it is too slow.
  QByteArray FetchUrl(const QUrl& url) override;

 private:
  QNetworkAccessManager manager_;
  std::chrono::milliseconds timeLimit_;
  qint64 sizeLimit_;
  bool busy_ = false;
};

}  // namespace orvano::app

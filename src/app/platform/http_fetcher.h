// FetchUrl: the whole body of the reply to an HTTP GET, behind an interface
// so that the lookup can be tested against a server of the test's own.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <chrono>
#include <stdexcept>
#include <string>

namespace orvano::app {

// The URL could not be fetched; the message names it, key hidden.
class FetchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The server gave no complete reply within the time limit.
class FetchTimeout : public FetchError {
 public:
  FetchTimeout(const std::string& message, std::chrono::milliseconds limit)
      : FetchError(message), limit_(limit) {}
  std::chrono::milliseconds Limit() const { return limit_; }

 private:
  std::chrono::milliseconds limit_;
};

class HttpFetcher {
 public:
  virtual ~HttpFetcher() = default;
  virtual QByteArray FetchUrl(const QUrl& url) = 0;
};

}  // namespace orvano::app

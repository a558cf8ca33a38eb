#include "app/platform/qt_http_fetcher.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

#include "app/platform/redacted_url.h"

namespace orvano::app {
namespace {

constexpr char kAgent[] = "Orvano (Qt Network)";

// The waiting cursor while a request runs, where there is a screen to show it.
class BusyCursor {
 public:
  BusyCursor() : shown_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~BusyCursor() {
    if (shown_) QGuiApplication::restoreOverrideCursor();
  }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool shown_;
};

class BusyFlag {
 public:
  explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyFlag() { flag_ = false; }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

 private:
  bool& flag_;
};

struct DeleteLater {
  void operator()(QObject* object) const { object->deleteLater(); }
};

std::string CannotOpenText(const QUrl& url, const QString& reason) {
  return QCoreApplication::translate("HttpFetcher", "Cannot open URL %1 (%2)").arg(RedactedUrl(url), reason).toStdString();
}

[[noreturn]] void CannotOpen(const QUrl& url, const QString& reason) {
  throw FetchError(CannotOpenText(url, reason));
}

// Why a reply failed, in words that cannot carry the URL and its key (Qt's
// own error texts quote the URL).
QString FailureReason(const QNetworkReply& reply) {
  const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid()) return QCoreApplication::translate("HttpFetcher", "HTTP status %1").arg(status.toInt());
  return QString::fromLatin1(
      QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error()));
}

bool IsWebUrl(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && !url.host().isEmpty() &&
         (scheme == u"http" || scheme == u"https");
}

}  // namespace

QtHttpFetcher::QtHttpFetcher(std::chrono::milliseconds timeLimit, qint64 sizeLimit)
    : timeLimit_(timeLimit), sizeLimit_(sizeLimit) {
  QNetworkProxyFactory::setUseSystemConfiguration(true);
}

QByteArray QtHttpFetcher::FetchUrl(const QUrl& url) {
  if (busy_) CannotOpen(url, QCoreApplication::translate("HttpFetcher", "another lookup is running"));
  if (!IsWebUrl(url)) CannotOpen(url, QCoreApplication::translate("HttpFetcher", "not an http or https address"));
  const BusyFlag busy(busy_);
  const BusyCursor cursor;

  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray(kAgent));
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                       QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
  const std::unique_ptr<QNetworkReply, DeleteLater> reply(manager_.get(request));
  reply->setReadBufferSize(64 * 1024);

  QByteArray body;
  bool cutOff = false;
  bool timedOut = false;
  QEventLoop loop;
  const auto takeData = [&] {
    if (!reply->isOpen()) return;  // aborted
    body += reply->read(sizeLimit_ - body.size());
    if (body.size() >= sizeLimit_ && !reply->isFinished()) {
      cutOff = true;
      reply->abort();
    }
  };
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, takeData);
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
    loop.quit();
  });
  // Closing the window while waiting gives the request up at once.
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    QObject::connect(gui, &QGuiApplication::lastWindowClosed, &loop, [&] { reply->abort(); });
  }
  deadline.start(timeLimit_);
  if (!reply->isFinished()) loop.exec();
  if (!cutOff) takeData();

  if (timedOut) {
    const double seconds = static_cast<double>(timeLimit_.count()) / 1000.0;
    const QString reason = QCoreApplication::translate("HttpFetcher", "no reply within %1 seconds").arg(seconds);
    throw FetchTimeout(CannotOpenText(url, reason), timeLimit_);
  }
  if (cutOff) return body;
  if (reply->error() != QNetworkReply::NoError) CannotOpen(url, FailureReason(*reply));
  return body;
}

}  // namespace orvano::app

// The address lookup: the request URL, reading the reply, the zone guess,
// and the whole road against a real HTTP server on 127.0.0.1 that the test
// runs itself.
#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/pages/data/geocode/geocode_lookup.h"
#include "app/platform/qt_http_fetcher.h"
#include "app/platform/redacted_url.h"
#include "app/pages/data/geocode/geocode_request.h"

namespace orvano::app {
namespace {

using namespace std::chrono_literals;

// Part of a reply of the service, with two results: only the first counts.
const QByteArray kTwoResults =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n <status>OK</status>\n"
    " <result>\n  <geometry>\n   <location>\n    <lat>40.7127753</lat>\n"
    "    <lng>-74.0059728</lng>\n   </location>\n  </geometry>\n </result>\n"
    " <result>\n  <geometry>\n   <location>\n    <lat>51.5</lat>\n    <lng>-0.12</lng>\n"
    "   </location>\n  </geometry>\n </result>\n</GeocodeResponse>\n";
const QByteArray kZeroResults =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n"
    " <status>ZERO_RESULTS</status>\n</GeocodeResponse>\n";

struct ZoneCase {
  const char* longitude;
  std::optional<QString> zone;
};

TEST(GeocodeZone, RoundsTheLongitudeToWholeHoursHalvesToEven) {
  const ZoneCase cases[] = {
      {"-73.9", "-5.0"}, {"77.2", "5.0"},  {"-82.5", "-6.0"}, {"7.5", "0.0"},
      {"22.5", "2.0"},   {"0.3", "0.0"},   {"-0.3", "0.0"},   {"-7.5", "0.0"},
      {"180", "12.0"},   {"+37.5", "2.0"}, {"", std::nullopt}, {"abc", std::nullopt},
      {"12,5", std::nullopt}, {"nan", std::nullopt}, {"1e400", std::nullopt},
      {"999999999999999999999", std::nullopt}};
  for (const ZoneCase& c : cases) {
    EXPECT_EQ(ZoneOfLongitude(QString::fromLatin1(c.longitude)), c.zone) << c.longitude;
  }
}

TEST(GeocodeReply, TakesTheFirstElementsAsSpelled) {
  EXPECT_EQ(ParseGeocodeReply(kTwoResults),
            (GeocodeBoxes{"40.7127753", "-74.0059728", QStringLiteral("-5.0")}));
  EXPECT_EQ(ParseGeocodeReply(kZeroResults), (GeocodeBoxes{"", "", std::nullopt}));
}

TEST(GeocodeReply, ElementText) {
  struct Case {
    QByteArray reply;
    const char* text;
  };
  const Case cases[] = {
      {"<lat>1.5</lat>", "1.5"},
      {"x<lat></lat>", ""},
      {"<lat>1.5", ""},
      {"1.5</lat>", ""},                 // no opening tag: nothing, not the reply's head
      {"</lat><lat>1.5</lat>", ""},      // the first closing tag comes first
      {"<lat> 2 </lat><lat>3</lat>", " 2 "},
      {"<lat>a<lat>b</lat>", "a<lat>b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstElementText(c.reply, "lat"), QString::fromLatin1(c.text)) << c.reply.data();
  }
}

TEST(GeocodeRequest, AddressIsOnePercentEncodedValueBeforeSensor) {
  struct Case {
    QString address;
    const char* query;
  };
  const Case cases[] = {
      {"", "address=&sensor=false"},
      {"Pune", "address=Pune&sensor=false"},
      {"12 Main St, Springfield & Co", "address=12%20Main%20St%2C%20Springfield%20%26%20Co&sensor=false"},
      {"a+b=c?#/%", "address=a%2Bb%3Dc%3F%23%2F%25&sensor=false"},
      {QString::fromUtf8("Zürich"), "address=Z%C3%BCrich&sensor=false"},
  };
  for (const Case& c : cases) {
    const QUrl url = GeocodeRequestUrl({"https://geo.example", ""}, c.address);
    EXPECT_EQ(url.toEncoded(), QByteArray("https://geo.example/maps/api/geocode/xml?") + c.query);
  }
}

TEST(GeocodeRequest, KeyTravelsOnlyOverHttpsAndIsNeverShown) {
  const QUrl secure = GeocodeRequestUrl({"https://geo.example/", "s3cret key"}, "Pune");
  EXPECT_EQ(secure.toEncoded(),
            "https://geo.example/maps/api/geocode/xml?address=Pune&sensor=false&key=s3cret%20key");
  EXPECT_FALSE(RedactedUrl(secure).contains("s3cret"));
  EXPECT_TRUE(RedactedUrl(secure).contains("key=***"));

  const QUrl plain = GeocodeRequestUrl({"http://geo.example", "s3cret"}, "Pune");
  EXPECT_EQ(plain.toEncoded(), "http://geo.example/maps/api/geocode/xml?address=Pune&sensor=false");
}

TEST(GeocoderSettings, ComeFromTheEnvironmentWithHttpsByDefault) {
  qunsetenv("ORVANO_GEOCODER_URL");
  qunsetenv("ORVANO_GEOCODER_KEY");
  const GeocoderSettings defaults = GeocoderSettingsFromEnvironment();
  EXPECT_EQ(defaults.BaseUrl, QString::fromLatin1(kDefaultGeocoderUrl));
  EXPECT_TRUE(defaults.BaseUrl.startsWith("https://"));
  EXPECT_TRUE(defaults.ApiKey.isEmpty());

  qputenv("ORVANO_GEOCODER_URL", "http://127.0.0.1:8080");
  qputenv("ORVANO_GEOCODER_KEY", "k");
  const GeocoderSettings set = GeocoderSettingsFromEnvironment();
  qunsetenv("ORVANO_GEOCODER_URL");
  qunsetenv("ORVANO_GEOCODER_KEY");
  EXPECT_EQ(set.BaseUrl, "http://127.0.0.1:8080");
  EXPECT_EQ(set.ApiKey, "k");
}

// A small HTTP server on 127.0.0.1: it records the request target of each
// request and answers as the test says.
class LocalServer {
 public:
  // What the server does once it has read a request's head.
  using Answer = std::function<void(QTcpSocket&)>;

  explicit LocalServer(Answer answer) : answer_(std::move(answer)) {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] { Accept(); });
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
  }

  GeocoderSettings Settings() const {
    return {QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()), QString()};
  }
  void Close() { server_.close(); }

  QList<QByteArray> targets;

  static Answer Reply(QByteArray status, QByteArray body) {
    return [status, body](QTcpSocket& socket) {
      socket.write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml; charset=UTF-8\r\n" +
                   "Content-Length: " + QByteArray::number(body.size()) +
                   "\r\nConnection: close\r\n\r\n" + body);
      socket.disconnectFromHost();
    };
  }
  static Answer Silence() {
    return [](QTcpSocket&) {};
  }

 private:
  void Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      auto head = std::make_shared<QByteArray>();
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, head] {
        *head += socket->readAll();
        if (!head->contains("\r\n\r\n")) return;
        targets << head->split(' ').value(1);
        head->clear();
        answer_(*socket);
      });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  QTcpServer server_;
  Answer answer_;
};

class GeocodeLookup : public testing::Test {
 protected:
  std::optional<GeocodeBoxes> LookUp(LocalServer& server, const QString& address) {
    return LookUpAddress(fetcher_, server.Settings(), address).Boxes;
  }
  QtHttpFetcher fetcher_{300ms, 4096};
};

TEST_F(GeocodeLookup, FillsTheBoxesFromTheFirstResult) {
  LocalServer server(LocalServer::Reply("200 OK", kTwoResults));
  EXPECT_EQ(LookUp(server, "Wall St, New York"),
            (GeocodeBoxes{"40.7127753", "-74.0059728", QStringLiteral("-5.0")}));
  ASSERT_EQ(server.targets.size(), 1);
  EXPECT_EQ(server.targets[0], "/maps/api/geocode/xml?address=Wall%20St%2C%20New%20York&sensor=false");
}

TEST_F(GeocodeLookup, EmptyAddressIsStillAsked) {
  LocalServer server(LocalServer::Reply("200 OK", kZeroResults));
  LookUp(server, "");
  EXPECT_EQ(server.targets, QList<QByteArray>{"/maps/api/geocode/xml?address=&sensor=false"});
}

TEST_F(GeocodeLookup, NoResultEmptiesLatitudeAndLongitudeAndKeepsTheZone) {
  LocalServer server(LocalServer::Reply("200 OK", kZeroResults));
  EXPECT_EQ(LookUp(server, "Nowhere"), (GeocodeBoxes{"", "", std::nullopt}));
}

TEST_F(GeocodeLookup, FailuresChangeNothing) {
  const std::pair<const char*, LocalServer::Answer> failures[] = {
      {"server error", LocalServer::Reply("500 Internal Server Error", kTwoResults)},
      {"not found", LocalServer::Reply("404 Not Found", "<lat>1</lat>")},
      {"garbage", [](QTcpSocket& socket) {
         socket.write(QByteArray(64, '\x07') + "\r\n\r\n" + QByteArray(64, '\xFF'));
         socket.disconnectFromHost();
       }},
      {"hang-up", [](QTcpSocket& socket) { socket.abort(); }},
      {"slow", LocalServer::Silence()},
      {"trickle", [](QTcpSocket& socket) {
         // Never idle, never done: only the overall time limit ends it.
         socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n<lat>1</lat>");
         auto* timer = new QTimer(&socket);
         QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write(" "); });
         timer->start(20);
       }},
  };
  for (const auto& [what, answer] : failures) {
    LocalServer server(answer);
    EXPECT_EQ(LookUp(server, "Pune"), std::nullopt) << what;
    EXPECT_FALSE(server.targets.isEmpty()) << what;  // Qt may retry a broken connection
  }
}

TEST_F(GeocodeLookup, NoServerChangesNothing) {
  LocalServer server(LocalServer::Silence());
  const GeocoderSettings settings = server.Settings();
  server.Close();
  EXPECT_EQ(LookUpAddress(fetcher_, settings, "Pune").Boxes, std::nullopt);
  EXPECT_EQ(LookUpAddress(fetcher_, {"file:///etc", ""}, "Pune").Boxes, std::nullopt);
}

// Only a lookup given up for want of a reply leaves a word for the page.
TEST_F(GeocodeLookup, NoteOnlyWhenNoReplyCameInTime) {
  LocalServer silent(LocalServer::Silence());
  const AddressLookup slow = LookUpAddress(fetcher_, silent.Settings(), "Pune");
  EXPECT_EQ(slow.Boxes, std::nullopt);
  EXPECT_EQ(slow.Note, "Search gave up: no reply within 0.3 seconds.");

  LocalServer failing(LocalServer::Reply("500 Internal Server Error", kTwoResults));
  EXPECT_EQ(LookUpAddress(fetcher_, failing.Settings(), "Pune").Note, "");
  LocalServer answering(LocalServer::Reply("200 OK", kTwoResults));
  EXPECT_EQ(LookUpAddress(fetcher_, answering.Settings(), "Pune").Note, "");
}

TEST_F(GeocodeLookup, HugeReplyIsCutOffAtTheSizeLimit) {
  LocalServer server(
      LocalServer::Reply("200 OK", "<lat>18.52</lat><lng>73.86</lng>" + QByteArray(1 << 21, ' ')));
  EXPECT_EQ(fetcher_.FetchUrl(GeocodeRequestUrl(server.Settings(), "Pune")).size(), 4096);
  EXPECT_EQ(LookUp(server, "Pune"), (GeocodeBoxes{"18.52", "73.86", QStringLiteral("5.0")}));
}

TEST_F(GeocodeLookup, WindowKeepsWorkingUnderABusyCursorWhileWaiting) {
  LocalServer server(LocalServer::Silence());
  int ticks = 0;
  std::optional<Qt::CursorShape> cursorWhileWaiting;
  bool secondLookupRefused = false;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (++ticks != 3) return;
    if (const QCursor* cursor = QGuiApplication::overrideCursor()) {
      cursorWhileWaiting = cursor->shape();
    }
    try {
      fetcher_.FetchUrl(GeocodeRequestUrl(server.Settings(), "again"));
    } catch (const FetchError&) {
      secondLookupRefused = true;
    }
  });
  ticker.start(20);
  EXPECT_EQ(LookUp(server, "Pune"), std::nullopt);
  EXPECT_GE(ticks, 3);
  EXPECT_EQ(cursorWhileWaiting, Qt::WaitCursor);
  EXPECT_TRUE(secondLookupRefused);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(server.targets.size(), 1);
}

}  // namespace
}  // namespace orvano::app

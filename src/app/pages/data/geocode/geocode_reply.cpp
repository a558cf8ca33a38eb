#include "app/pages/data/geocode/geocode_reply.h"

#include <QByteArray>
#include <cmath>

#include "app/widgets/numeric_text.h"

namespace orvano::app {

QString FirstElementText(QByteArrayView reply, QByteArrayView name) {
  const QByteArray open = '<' + name.toByteArray() + '>';
  const QByteArray close = "</" + name.toByteArray() + '>';
  const qsizetype start = reply.indexOf(open);
  const qsizetype end = reply.indexOf(close);
  if (start < 0 || end < 0) return {};
  const qsizetype first = start + open.size();
  if (end <= first) return {};
  return QString::fromUtf8(reply.sliced(first, end - first));
}

std::optional<QString> ZoneOfLongitude(const QString& longitude) {
  double degrees = 0.0;
  try {
    degrees = StrToFloat(longitude);
  } catch (const ConvertError&) {
    return std::nullopt;
  }
  // The default rounding mode rounds halves to even: -5.5 gives -6.
  const double zone = std::nearbyint(degrees * 24 / 360);
  // A whole number of hours that an int holds; "1e999" degrees is no zone.
  if (!(std::fabs(zone) < 1e9)) return std::nullopt;
  return QString::number(static_cast<int>(zone)) + QStringLiteral(".0");
}

GeocodeBoxes ParseGeocodeReply(QByteArrayView reply) {
  GeocodeBoxes boxes;
  boxes.Lat = FirstElementText(reply, "lat");
  boxes.Lng = FirstElementText(reply, "lng");
  boxes.TZ = ZoneOfLongitude(boxes.Lng);
  return boxes;
}

}  // namespace orvano::app

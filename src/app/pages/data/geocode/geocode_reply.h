// Reading the service's XML reply the simple way: the text between the first
// "<lat>" and the first "</lat>", and between the first "<lng>" and the
// first "</lng>". Nothing else of the reply is looked at.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace orvano::app {

// What the lookup writes into the "Data" page's boxes.
struct GeocodeBoxes {
  QString Lat;                    // as the reply spells it; empty when absent
  QString Lng;                    // likewise
  std::optional<QString> TZ;      // absent when the longitude is not a number

  friend bool operator==(const GeocodeBoxes&, const GeocodeBoxes&) = default;
};

// The text between the first "<name>" and the first "</name>"; empty when
// either is missing or the closing tag comes first.
QString FirstElementText(QByteArrayView reply, QByteArrayView name);

// The zone guessed from a longitude text: degrees × 24 / 360, rounded to the
// nearest whole hour with halves to the even neighbour, written "%d.0"
// ("-5.0"). Nothing when the text is not a number.
std::optional<QString> ZoneOfLongitude(const QString& longitude);

GeocodeBoxes ParseGeocodeReply(QByteArrayView reply);

}  // namespace orvano::app

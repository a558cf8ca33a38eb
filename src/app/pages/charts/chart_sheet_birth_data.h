// The birth data printed at the head of the chart sheet, so that a printout
// can be matched to its person: the date, time and zone, the ayanamsa, the
// place and its coordinates, as the natal chart was calculated.
#pragma once

#include <QString>
#include <QStringList>

namespace orvano::chart {
class TRashi;
}

namespace orvano::app {

// A zone of hours east of Greenwich as "UTC+05:30" (to the minute).
QString UtcOffsetText(double hours);

// A latitude or longitude in degrees, shortest exact decimal, with its
// hemisphere letter: "28.6 N", "73.95 W".
QString CoordinateText(double degrees, char positive, char negative);

// Two lines: "Date: 1947-08-15    Time: 00:00    Zone: UTC+05:30    Ayanamsa:
// Lahiri Corrected" and "Place: New Delhi    Latitude: 28.6 N    Longitude:
// 77.2 E". The place is left out when empty.
QStringList BirthDataLines(const chart::TRashi& chart, const QString& place,
                           const QString& ayanamsaName);

}  // namespace orvano::app

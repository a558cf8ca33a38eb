// The standard and daylight-saving offsets of a time zone in force at a local
// birth date and time, from the system's time-zone database.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace orvano::atlas {

struct ZoneAtBirth {
  bool known = false;          // false for an unknown zone name or an invalid date
  double standardHours = 0.0;  // the zone's standard offset from UT, hours east
  double daylightHours = 0.0;  // the daylight-saving correction on top of it
  QString zoneId;

  // "Asia/Kolkata, +5.5 h, no daylight saving" or
  // "Europe/London, +0 h, daylight saving +1 h".
  QString Describe() const;
};

ZoneAtBirth ZoneOffsetsAt(const QString& zoneId, QDate localDate, QTime localTime);

}  // namespace orvano::atlas

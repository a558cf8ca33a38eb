// The standard and daylight-saving offsets of a time zone in force at a local
// birth date and time, from the system's time-zone database, and what a
// clock change did to that local time: skipped it or showed it twice.
#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace orvano::atlas {

// How often a wall-clock reading occurs on a given day of a zone.
enum class LocalTimeKind {
  Once,
  Skipped,   // the clocks went forward over it: no instant shows it
  Repeated,  // the clocks went back over it: two instants show it
};

struct ZoneAtBirth {
  bool known = false;          // false for an unknown zone name or an invalid date
  double standardHours = 0.0;  // the zone's standard offset from UT, hours east
  double daylightHours = 0.0;  // the daylight-saving correction on top of it
  QString zoneId;
  // A skipped time takes the offsets in force just after the change (the
  // clock reading the person most likely meant lies on the new clock); a
  // repeated time takes the first of its two instants.
  LocalTimeKind localTime = LocalTimeKind::Once;
  QTime clocksChangedAt;  // for a skipped time: the reading at which the clocks went forward

  // "Asia/Kolkata, +5.5 h, no daylight saving" or
  // "Europe/London, +0 h, daylight saving +1 h".
  QString Describe() const;
  // "this local time does not exist: clocks went forward at 01:00",
  // "this local time occurs twice: the first is used", or empty.
  QString ClockChangeNote() const;
};

ZoneAtBirth ZoneOffsetsAt(const QString& zoneId, QDate localDate, QTime localTime);

}  // namespace orvano::atlas

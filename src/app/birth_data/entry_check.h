// The checks GO makes on the numeric boxes of the "Data" page before it
// calculates: a character test of all nine boxes, then the range tests in a
// fixed order, each box converted just before its test, and last the tests
// that the date exists and the place lies on the globe. The first failure
// decides the message. A box that passes the character test but does not
// convert throws ConvertError naming the box, which is left to the general
// error handler.
#pragma once

#include <QString>

namespace orvano::app {

struct EntryTexts {
  QString Lat, Lng, Year, Month, Day, Hour, Min, TZ, Corr;
};

struct EntryValues {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  double Zone = 0.0;  // time zone plus hour correction
  double Latitude = 0.0;
  double Longitude = 0.0;
};

struct EntryCheck {
  QString Refusal;  // the message to show; empty when the boxes pass
  EntryValues Values;
};

EntryCheck CheckEntry(const EntryTexts& texts);

}  // namespace orvano::app

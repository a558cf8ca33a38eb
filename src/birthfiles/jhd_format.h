// Birth files with the extension ".jhd", the plain-text birth data that the
// most widely used Vedic program writes and that several other programs read.
// One value per line (CR LF or LF), as the format's readers describe it:
//
//   1  month, 1..12
//   2  day, 1..31
//   3  year
//   4  clock time as H.MMSS: hours, then two digits of minutes and two of
//      seconds after the point ("17.4023" is 17:40:23; "17.4" is 17:40:00,
//      the trailing zeros dropped as a number prints)
//   5  time zone as H.MM, hours WEST of Greenwich, so the sign is the inverse
//      of the usual one ("-5.30" is 5:30 east, India's zone)
//   6  longitude as D.MMSS, WEST positive ("-77.35" is 77°35' east)
//   7  latitude as D.MMSS, north positive
//   8  and after: numbers the writers add (altitude, a second zone, daylight
//      saving, settings) that differ between versions; the first line that is
//      not a number is the place, the next such line its country.
//
// Variants that readers document and that are taken here: a comma for the
// decimal point (written by systems with such a locale), blanks around a
// value, a missing country line, and files that end after line 7.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "birthfiles/birth_boxes.h"

namespace orvano::birthfiles {

struct JhdChart {
  BirthBoxes boxes;
  // What the boxes could not hold, for the user ("the seconds 23 of the time
  // are dropped: a chart takes whole minutes").
  std::vector<std::string> notes;
};

// The chart of a file's text (already UTF-8). The name box is left empty: the
// format holds no name, callers use the file's name. Nothing on bad input;
// error then names the line: "line 4: '17.75' is not a time H.MMSS (75 minutes)".
std::optional<JhdChart> ParseJhd(std::string_view text, std::string& error);

}  // namespace orvano::birthfiles

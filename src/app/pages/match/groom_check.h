// The checks of the groom's boxes on the "Match" page: the very checks GO
// makes on the Data page's boxes (entry_check.h), in the same order and with
// the same messages, each said of the groom, and a box without a number
// named. A box that passes the character test but does not convert throws
// ConvertError naming the box, as on the Data page.
#pragma once

#include <QString>

#include "horoscope/types.h"

namespace orvano::app {

struct MatchPage;

struct GroomCheck {
  QString Refusal;  // the message to show; empty when the boxes pass
  horoscope::BirthData Birth;
};

GroomCheck CheckGroomBoxes(const MatchPage& page);

}  // namespace orvano::app

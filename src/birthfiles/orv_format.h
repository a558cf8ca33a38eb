// This program's own birth-data file (".orv"): eleven text lines, one per
// entry box in the order of kNamedBoxes, each ending in CR LF (LF or CR alone
// are read too); missing lines leave boxes empty, lines after the eleventh
// are not read. Text is read as text_decoding.h says (UTF-8 behind a mark,
// valid UTF-8, else Windows-1252), as the window reads it.
#pragma once

#include <string_view>

#include "birthfiles/birth_boxes.h"

namespace orvano::birthfiles {

BirthBoxes ParseOrvText(std::string_view bytes);

}  // namespace orvano::birthfiles

// Reads a birth-data file (".orv") without the window: eleven lines, one per
// entry box, as typed (birthfiles/orv_format.h says how), from a plain file
// only and no further than a chart file's limit, as the window reads it.
#pragma once

#include <optional>
#include <string>

#include "birthfiles/birth_boxes.h"

namespace orvano::cli {

// The eleven boxes in file order, as UTF-8.
using OrvBoxes = birthfiles::BirthBoxes;

// Nothing when the path is not a plain file or cannot be read; error then
// says why.
std::optional<OrvBoxes> ReadOrvFile(const std::string& path, std::string& error);

}  // namespace orvano::cli

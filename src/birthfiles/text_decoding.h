// The text of a birth-data file as UTF-8: files written on Windows are
// Windows-1252, files from Linux editors UTF-8, with or without a mark.
#pragma once

#include <string>
#include <string_view>

namespace orvano::birthfiles {

// UTF-8 behind a byte-order mark (the mark dropped), valid UTF-8 as it
// stands, anything else read byte by byte as Windows-1252 (every byte maps
// to a character, so the result is always valid UTF-8).
std::string DecodeFileText(std::string_view bytes);

bool IsValidUtf8(std::string_view text);

}  // namespace orvano::birthfiles

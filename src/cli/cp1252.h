// The engine writes its texts in the single-byte Windows-1252 code page (the
// degree sign is byte 0xB0); everything the command line prints is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace orvano::cli {

// At most this many UTF-8 bytes come from one Windows-1252 byte.
inline constexpr int kMaxUtf8PerCp1252Byte = 3;

// Writes the UTF-8 form of one Windows-1252 byte at out and returns the end.
// The five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the C1 control characters of the same number, so no byte is
// lost.
char* WriteCp1252AsUtf8(char* out, unsigned char byte);

std::string Cp1252ToUtf8(std::string_view text);

}  // namespace orvano::cli

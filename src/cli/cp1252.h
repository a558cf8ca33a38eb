// The engine writes its texts in the single-byte Windows-1252 code page (the
// degree sign is byte 0xB0); everything the command line prints is UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "horoscope/windows1252.h"

namespace orvano::cli {

// At most this many UTF-8 bytes come from one Windows-1252 byte.
inline constexpr int kMaxUtf8PerCp1252Byte = 3;

// Writes the UTF-8 form of one Windows-1252 byte at out and returns the end.
// The five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) become the C1 control characters of the same number, so no byte is
// lost. Usable at compile time, for tables of the converted bytes.
constexpr char* WriteCp1252AsUtf8(char* out, unsigned char byte) {
  const auto byteOf = [](unsigned value) { return static_cast<char>(value & 0xFFu); };
  if (byte < 0x80) {
    *out++ = static_cast<char>(byte);
    return out;
  }
  const unsigned code = horoscope::Windows1252ToUnicode(byte);
  if (code < 0x800) {
    *out++ = byteOf(0xC0u | (code >> 6));
  } else {
    *out++ = byteOf(0xE0u | (code >> 12));
    *out++ = byteOf(0x80u | ((code >> 6) & 0x3Fu));
  }
  *out++ = byteOf(0x80u | (code & 0x3Fu));
  return out;
}

std::string Cp1252ToUtf8(std::string_view text);

}  // namespace orvano::cli

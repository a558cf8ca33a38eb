// The engine's texts are single-byte Windows-1252. This is the one table of
// the code page that the window, the chart drawing and the command line share.
#pragma once

#include <array>
#include <optional>

namespace orvano::horoscope {

// Unicode code points of the bytes 0x80..0x9F; the rest of the code page
// equals Latin-1. The five bytes the code page leaves undefined map to the
// control characters of the same value.
inline constexpr std::array<char16_t, 32> kWindows1252HighRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// Unicode code point of a Windows-1252 byte.
constexpr char16_t Windows1252ToUnicode(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kWindows1252HighRange[byte - 0x80u] : char16_t{byte};
}

// The Windows-1252 byte of a code point, or nothing when the code page has none.
constexpr std::optional<unsigned char> UnicodeToWindows1252(char16_t code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<unsigned char>(code);
  for (unsigned byte = 0x80; byte < 0xA0; ++byte)
    if (kWindows1252HighRange[byte - 0x80u] == code) return static_cast<unsigned char>(byte);
  return std::nullopt;
}

}  // namespace orvano::horoscope

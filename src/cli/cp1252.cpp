#include "cli/cp1252.h"

#include <array>

namespace orvano::cli {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

char ByteOf(unsigned value) { return static_cast<char>(value & 0xFFu); }

}  // namespace

char* WriteCp1252AsUtf8(char* out, unsigned char byte) {
  if (byte < 0x80) {
    *out++ = static_cast<char>(byte);
    return out;
  }
  const unsigned code = byte < 0xA0 ? kHighControlRange[byte - 0x80u] : byte;
  if (code < 0x800) {
    *out++ = ByteOf(0xC0u | (code >> 6));
  } else {
    *out++ = ByteOf(0xE0u | (code >> 12));
    *out++ = ByteOf(0x80u | ((code >> 6) & 0x3Fu));
  }
  *out++ = ByteOf(0x80u | (code & 0x3Fu));
  return out;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out(text.size() * kMaxUtf8PerCp1252Byte, '\0');
  char* end = out.data();
  for (const char c : text) end = WriteCp1252AsUtf8(end, static_cast<unsigned char>(c));
  out.resize(static_cast<std::size_t>(end - out.data()));
  return out;
}

}  // namespace orvano::cli

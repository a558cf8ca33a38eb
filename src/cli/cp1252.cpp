#include "cli/cp1252.h"

#include "horoscope/windows1252.h"

namespace orvano::cli {
namespace {

char ByteOf(unsigned value) { return static_cast<char>(value & 0xFFu); }

}  // namespace

char* WriteCp1252AsUtf8(char* out, unsigned char byte) {
  if (byte < 0x80) {
    *out++ = static_cast<char>(byte);
    return out;
  }
  const unsigned code = horoscope::Windows1252ToUnicode(byte);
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

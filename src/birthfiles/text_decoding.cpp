// Deciding a file's encoding and converting it to UTF-8.
#include "birthfiles/text_decoding.h"

#include "birthfiles/valid_utf8.h"
#include "horoscope/windows1252.h"

namespace orvano::birthfiles {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void AppendUtf8(std::string& out, char32_t code) {
  const auto byte = [](char32_t value) { return static_cast<char>(value & 0xFFu); };
  if (code < 0x80) {
    out += byte(code);
  } else if (code < 0x800) {
    out += byte(0xC0u | (code >> 6));
    out += byte(0x80u | (code & 0x3Fu));
  } else {
    out += byte(0xE0u | (code >> 12));
    out += byte(0x80u | ((code >> 6) & 0x3Fu));
    out += byte(0x80u | (code & 0x3Fu));
  }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (const char c : bytes) AppendUtf8(out, horoscope::Windows1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return ValidUtf8(text) == text; }

std::string DecodeFileText(std::string_view bytes) {
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
    return ValidUtf8(bytes);
  }
  return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

}  // namespace orvano::birthfiles

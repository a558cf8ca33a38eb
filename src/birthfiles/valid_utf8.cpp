// Replacement of ill-formed UTF-8 by the rules of the Unicode standard's
// table of well-formed byte sequences (chapter 3, table 3-7).
#include "birthfiles/valid_utf8.h"

namespace orvano::birthfiles {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the sequence a lead byte opens, and the range its second
// byte must fall in (later bytes are 0x80..0xBF); length 0 for a byte that
// opens none.
struct Lead {
  int length;
  unsigned char low, high;
};

constexpr Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, 0};
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  if (byte == 0xE0) return {3, 0xA0, 0xBF};              // no overlong forms
  if (byte == 0xED) return {3, 0x80, 0x9F};              // no surrogates
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};              // no overlong forms
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};              // nothing past U+10FFFF
  return {0, 0, 0};
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const Lead lead = LeadOf(static_cast<unsigned char>(bytes[i]));
    if (lead.length == 1) {
      text += bytes[i++];
      continue;
    }
    if (lead.length == 0) {
      text += kReplacement;
      ++i;
      continue;
    }
    // How many bytes from i form the start of a well-formed sequence.
    std::size_t good = 1;
    while (good < static_cast<std::size_t>(lead.length) && i + good < bytes.size()) {
      const auto next = static_cast<unsigned char>(bytes[i + good]);
      const unsigned char low = good == 1 ? lead.low : 0x80;
      const unsigned char high = good == 1 ? lead.high : 0xBF;
      if (next < low || next > high) break;
      ++good;
    }
    if (good == static_cast<std::size_t>(lead.length)) {
      text.append(bytes.substr(i, good));
      i += good;
    } else {
      text += kReplacement;
      i += good;
    }
  }
  return text;
}

}  // namespace orvano::birthfiles

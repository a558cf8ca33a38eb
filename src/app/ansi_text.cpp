#include "app/ansi_text.h"

#include <array>

namespace orvano::app {
namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the code page equals Latin-1.
// The five unassigned bytes map to themselves, as the code page's own table does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QString FromAnsi(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool high = byte >= 0x80 && byte <= 0x9F;
    result.append(QChar(high ? kHighControls[byte - 0x80u] : char16_t{byte}));
  }
  return result;
}

}  // namespace orvano::app

#include "chart/windows1252_qt.h"

#include "horoscope/windows1252.h"

namespace orvano::chart {

QString FromWindows1252(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text)
    result.append(QChar(horoscope::Windows1252ToUnicode(static_cast<unsigned char>(c))));
  return result;
}

std::optional<QByteArray> ToWindows1252(QStringView text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) {
    const std::optional<unsigned char> byte = horoscope::UnicodeToWindows1252(c.unicode());
    if (!byte) return std::nullopt;
    bytes.append(static_cast<char>(*byte));
  }
  return bytes;
}

}  // namespace orvano::chart

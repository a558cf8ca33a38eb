#include "app/ansi_text.h"

#include "horoscope/windows1252.h"

namespace orvano::app {

QString FromAnsi(std::string_view text) {
  QString result;
  result.reserve(static_cast<qsizetype>(text.size()));
  for (const char c : text) result.append(QChar(horoscope::Windows1252ToUnicode(static_cast<unsigned char>(c))));
  return result;
}

}  // namespace orvano::app

#include "app/orv_file_format.h"

#include <QStringDecoder>
#include <optional>

#include "app/ansi_text.h"

namespace orvano::app {
namespace {

constexpr qsizetype kLineCount = static_cast<qsizetype>(kOrvLineOrder.size());

// The Windows-1252 byte of a character, if the code page has one. Only
// 0x80..0x9F differ from Latin-1; FromAnsi knows them.
std::optional<char> AnsiByte(QChar c) {
  const char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  for (int byte = 0x80; byte <= 0x9F; ++byte) {
    const char b = static_cast<char>(byte);
    if (FromAnsi(std::string_view(&b, 1)).front() == c) return b;
  }
  return std::nullopt;
}

std::optional<QByteArray> ToAnsi(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar c : text) {
    const std::optional<char> b = AnsiByte(c);
    if (!b) return std::nullopt;
    bytes.append(*b);
  }
  return bytes;
}

QString OneLine(QString text) {
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

QString JoinedLines(const OrvBoxTexts& boxes) {
  QString all;
  for (const auto box : kOrvLineOrder) all += OneLine(boxes.*box) + QStringLiteral("\r\n");
  return all;
}

// UTF-8 after the file's own byte-order mark. A U+FEFF that follows it is part
// of the first box (a name may begin with one), so it is kept, not skipped.
QString FromUtf8AfterByteOrderMark(QByteArrayView contents) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  return decoder(contents.sliced(kUtf8ByteOrderMark.size()));
}

}  // namespace

QByteArray EncodeOrvFile(const OrvBoxTexts& boxes) {
  const QString all = JoinedLines(boxes);
  // Windows-1252 text that happens to begin with the three bytes of the mark
  // ("ï»¿") would read back as UTF-8, so it is written as UTF-8 too.
  std::optional<QByteArray> ansi = ToAnsi(all);
  if (ansi && !ansi->startsWith(kUtf8ByteOrderMark)) return *ansi;
  return kUtf8ByteOrderMark.toByteArray() + all.toUtf8();
}

OrvBoxTexts DecodeOrvFile(QByteArrayView contents) {
  const QString text = contents.startsWith(kUtf8ByteOrderMark)
                           ? FromUtf8AfterByteOrderMark(contents)
                           : FromAnsi(std::string_view(contents.data(),
                                                       static_cast<std::size_t>(contents.size())));
  OrvBoxTexts boxes;
  qsizetype line = 0;
  qsizetype start = 0;
  while (line < kLineCount && start < text.size()) {
    qsizetype end = start;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
    boxes.*kOrvLineOrder[static_cast<std::size_t>(line)] = text.sliced(start, end - start);
    ++line;
    if (end < text.size() && text[end] == u'\r') ++end;
    if (end < text.size() && text[end] == u'\n') ++end;
    start = end;
  }
  return boxes;
}

}  // namespace orvano::app

#include "app/birth_data/orv_file_format.h"

#include <QStringDecoder>
#include <algorithm>
#include <optional>
#include <utility>

#include "chart/windows1252_qt.h"

namespace orvano::app {
namespace {

constexpr qsizetype kLineCount = static_cast<qsizetype>(kOrvLineOrder.size());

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

bool IsPlainAscii(QByteArrayView bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char b) { return static_cast<unsigned char>(b) < 0x80; });
}

struct Utf8Decoded {
  QString text;
  bool valid;  // no malformed sequence; those that were became U+FFFD
};

// A leading U+FEFF is kept as a character, not skipped as a mark.
Utf8Decoded DecodeUtf8(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
  QString text = decoder(bytes);
  return {std::move(text), !decoder.hasError()};
}

// The text of a file that reads as UTF-8: one with a byte-order mark (a
// U+FEFF after the mark is part of the first box: a name may begin with one),
// and one without that is not plain ASCII but valid UTF-8 (what most editors
// on Linux write). Nothing for a file that reads as Windows-1252.
std::optional<QString> Utf8TextOf(QByteArrayView contents) {
  if (contents.startsWith(kUtf8ByteOrderMark)) {
    return DecodeUtf8(contents.sliced(kUtf8ByteOrderMark.size())).text;
  }
  if (IsPlainAscii(contents)) return std::nullopt;
  Utf8Decoded decoded = DecodeUtf8(contents);
  if (!decoded.valid) return std::nullopt;
  return std::move(decoded.text);
}

}  // namespace

QByteArray EncodeOrvFile(const OrvBoxTexts& boxes) {
  const QString all = JoinedLines(boxes);
  // Windows-1252 text whose bytes would read back as UTF-8 ("Ã«" is the
  // UTF-8 of "ë"; "ï»¿" is the byte-order mark) is written as UTF-8 too.
  std::optional<QByteArray> ansi = chart::ToWindows1252(all);
  if (ansi && !Utf8TextOf(*ansi)) return *ansi;
  return kUtf8ByteOrderMark.toByteArray() + all.toUtf8();
}

OrvBoxTexts DecodeOrvFile(QByteArrayView contents) {
  std::optional<QString> utf8 = Utf8TextOf(contents);
  const QString text =
      utf8 ? *std::move(utf8)
           : chart::FromWindows1252(
                 std::string_view(contents.data(), static_cast<std::size_t>(contents.size())));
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

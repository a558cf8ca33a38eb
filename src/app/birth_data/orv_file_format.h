// The birth-data file (".orv"): eleven text lines, one per entry box of the
// "Data" page, each ending in CR LF, no header. The boxes are kept as typed,
// neither validated nor converted.
//
// A file is written in the single-byte Windows-1252 code page whenever every
// character fits, byte for byte as other readers of the format expect. A file
// is read as UTF-8 when it begins with the UTF-8 byte-order mark, or when it is
// not plain ASCII but valid UTF-8 (what editors on Linux write); any other
// file is Windows-1252. So nothing is lost or misread on the way back, text
// that Windows-1252 cannot hold, and Windows-1252 text whose bytes would
// themselves read as UTF-8 ("Ã«"), are written as UTF-8 behind the mark.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

namespace orvano::app {

// The texts of the eleven entry boxes.
struct OrvBoxTexts {
  QString Name;
  QString Address;
  QString Lat;
  QString Lng;
  QString Year;
  QString Month;
  QString Day;
  QString Hour;
  QString Min;
  QString TZ;
  QString Corr;

  friend bool operator==(const OrvBoxTexts&, const OrvBoxTexts&) = default;
};

// The boxes in the order of the file's lines.
inline constexpr std::array<QString OrvBoxTexts::*, 11> kOrvLineOrder = {
    &OrvBoxTexts::Name,  &OrvBoxTexts::Address, &OrvBoxTexts::Lat,  &OrvBoxTexts::Lng,
    &OrvBoxTexts::Year,  &OrvBoxTexts::Month,   &OrvBoxTexts::Day,  &OrvBoxTexts::Hour,
    &OrvBoxTexts::Min,   &OrvBoxTexts::TZ,      &OrvBoxTexts::Corr};

inline constexpr QByteArrayView kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The whole file for these boxes. A line break inside a box text (which an
// edit box cannot hold, but a caller might pass) becomes a blank, so the
// file keeps its eleven lines.
QByteArray EncodeOrvFile(const OrvBoxTexts& boxes);

// The boxes of a file's contents. Lines end in CR LF, LF or CR; missing lines
// give empty boxes and lines after the eleventh are ignored. Any bytes
// decode: Windows-1252 maps every byte to a character.
OrvBoxTexts DecodeOrvFile(QByteArrayView contents);

}  // namespace orvano::app

// A streaming JSON writer that appends compact JSON to a string. Charts are
// written by the tens of thousands per second in batch runs, so values go
// straight to text instead of through a document tree, and the text gathers
// in a buffer of the writer's own that reaches the string in large pieces
// rather than value by value.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "horoscope/fixed_text.h"

namespace orvano::cli {

class JsonWriter {
 public:
  // The text reaches `out` each time a top-level value is complete (and in
  // between whenever the buffer fills); the caller may append to `out`
  // itself between top-level values.
  explicit JsonWriter(std::string& out) : out_(out) {}
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  // Object member name: plain ASCII without quotes or backslashes, written
  // as it stands.
  void Key(std::string_view name);

  void Null();
  void Bool(bool value);
  void Integer(long long value);
  // Shortest text that reads back as the same double; null for NaN and
  // infinities, which JSON cannot hold.
  void Number(double value);
  // An engine text in Windows-1252, written as UTF-8.
  void Cp1252String(std::string_view text);
  // A text that is valid UTF-8 already.
  void Utf8String(std::string_view text);
  // An array of engine texts: the same as BeginArray, Cp1252String for each
  // and EndArray, in one call, which for the hundreds of texts of a chart is
  // about half the work.
  void Cp1252StringArray(std::span<const horoscope::FixedText> texts);

 private:
  // The room made before each piece of text: a number, a short text with
  // every byte escaped (an engine text holds at most 23), a piece of a
  // longer one.
  static constexpr std::size_t kMaxPiece = 160;
  static constexpr std::size_t kNumberRoom = 40;
  // The longest escape, \u001f; longer than any UTF-8 form of a
  // Windows-1252 byte.
  static constexpr std::size_t kMaxEscapeBytes = 6;
  // The escaped or converted form of a byte is stored as a block of this
  // many bytes, the ones past its end written over afterwards.
  static constexpr std::size_t kFormBlock = 8;
  // The bytes of a text that go in one piece, however many of them grow
  // (3: the comma and the quotes; and the block of the last form reaches
  // past its end).
  static constexpr std::size_t kPieceBytes = (kMaxPiece - 3 - (kFormBlock - kMaxEscapeBytes)) / kMaxEscapeBytes;

  // Makes room for kMaxPiece bytes and returns where they go.
  char* Room();
  // Makes room for `bytes` bytes at `at`, the end of the text so far, and
  // returns where they go.
  char* Room(char* at, std::size_t bytes);
  // Room for a value, after the comma that separates it from the one before.
  char* BeginValue();
  // The value ends at `end`; a complete top-level value goes out.
  void EndValue(char* end);
  void Open(char bracket);
  void Close(char bracket);
  void Literal(std::string_view text);
  // The two kinds of finite number at `at`; they return the end.
  char* PutWhole(char* at, double value);
  char* PutFraction(char* at, double value);
  // Any text as it stands, in pieces.
  void Put(std::string_view text);
  void Flush();
  // The quoted text; bytes from 0x80 up are either converted from
  // Windows-1252 or passed on as they are.
  void PutQuoted(std::string_view text, bool fromCp1252);
  // The text with escapes (and converted) from `end` on, in pieces; returns
  // the end.
  char* PutConverted(char* end, std::string_view text, bool fromCp1252);

  std::string& out_;
  std::array<char, 4096> buffer_;
  char* end_ = buffer_.data();  // the end of the text not yet in out_
  int depth_ = 0;               // open objects and arrays
  bool firstInContainer_ = true;
  bool afterKey_ = false;

  // The texts of recently written fractional numbers by their bits: a chart
  // lists its body longitudes twice (by body and by house), and the shortest
  // conversion is the dearest part of a number. Zero bits (+0.0, a whole
  // number) mark an empty slot.
  struct RememberedNumber {
    std::uint64_t bits = 0;
    unsigned char size = 0;
    std::array<char, 32> text;  // the longest shortest form of a double has 24 characters
  };
  std::array<RememberedNumber, 128> remembered_;
};

}  // namespace orvano::cli

#include "cli/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "cli/cp1252.h"

namespace orvano::cli {

void JsonWriter::Flush() {
  // The pointer-and-count form: the iterator-pair form takes a slow generic path.
  out_.append(buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data()));
  end_ = buffer_.data();
}

char* JsonWriter::Room() {
  if (buffer_.data() + buffer_.size() - end_ < static_cast<std::ptrdiff_t>(kMaxPiece)) Flush();
  return end_;
}

void JsonWriter::Put(std::string_view text) {
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, kMaxPiece);
    char* at = Room();
    std::memcpy(at, piece.data(), piece.size());
    end_ = at + piece.size();
    text.remove_prefix(piece.size());
  }
}

char* JsonWriter::BeginValue() {
  char* at = Room();
  if (afterKey_) {
    afterKey_ = false;
  } else {
    if (!firstInContainer_) *at++ = ',';
    firstInContainer_ = false;
  }
  return at;
}

void JsonWriter::EndValue(char* end) {
  end_ = end;
  if (depth_ == 0) Flush();
}

void JsonWriter::Open(char bracket) {
  char* at = BeginValue();
  *at++ = bracket;
  end_ = at;
  ++depth_;
  firstInContainer_ = true;
}

void JsonWriter::Close(char bracket) {
  char* at = Room();
  *at++ = bracket;
  --depth_;
  firstInContainer_ = false;
  EndValue(at);
}

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
  char* at = BeginValue();
  *at++ = '"';
  end_ = at;
  Put(name);
  Put("\":");
  afterKey_ = true;
}

void JsonWriter::Null() { Literal("null"); }

void JsonWriter::Bool(bool value) { Literal(value ? "true" : "false"); }

void JsonWriter::Literal(std::string_view text) {
  char* at = BeginValue();
  std::memcpy(at, text.data(), text.size());
  EndValue(at + text.size());
}

void JsonWriter::Integer(long long value) {
  char* at = BeginValue();
  EndValue(std::to_chars(at, at + kNumberRoom, value).ptr);
}

void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  char* const at = BeginValue();
  char* end = nullptr;
  // House and sign numbers are whole: their shortest form is their digits
  // (below 100,000 no exponent form is shorter), written without the
  // general conversion. Negative zero keeps its sign through the latter.
  if (std::abs(value) < 1e5 && value == std::trunc(value) && !(value == 0.0 && std::signbit(value))) {
    end = std::to_chars(at, at + kNumberRoom, static_cast<long>(value)).ptr;
  } else {
    end = std::to_chars(at, at + kNumberRoom, value).ptr;
  }
  // A whole value keeps a fraction so that readers see a real, not an integer.
  if (std::find_if(at, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
    *end++ = '.';
    *end++ = '0';
  }
  EndValue(end);
}

namespace {

using ByteSet = std::array<bool, 256>;

// Bytes that a JSON string cannot hold as they are.
constexpr ByteSet kEscapedBytes = [] {
  ByteSet set{};
  for (std::size_t byte = 0; byte < 0x20; ++byte) set[byte] = true;
  set['"'] = true;
  set['\\'] = true;
  return set;
}();

// The same, and every byte from 0x80 up, which Windows-1252 text converts.
constexpr ByteSet kEscapedOrConvertedBytes = [] {
  ByteSet set = kEscapedBytes;
  for (std::size_t byte = 0x80; byte < set.size(); ++byte) set[byte] = true;
  return set;
}();

// The longest escape, \u001f; longer than any UTF-8 form of a Windows-1252 byte.
constexpr std::ptrdiff_t kMaxEscapeLength = 6;
static_assert(kMaxEscapeLength >= kMaxUtf8PerCp1252Byte);

// Writes the JSON escape of a quote, backslash or control character at out
// and returns the end.
char* WriteEscaped(char* out, unsigned char byte) {
  const auto put = [&out](std::string_view text) {
    for (const char c : text) *out++ = c;
    return out;
  };
  switch (byte) {
    case '"': return put("\\\"");
    case '\\': return put("\\\\");
    case '\n': return put("\\n");
    case '\r': return put("\\r");
    case '\t': return put("\\t");
    default: break;
  }
  constexpr std::string_view kHex = "0123456789abcdef";
  put("\\u00");
  *out++ = kHex[byte >> 4];
  *out++ = kHex[byte & 0x0F];
  return out;
}

}  // namespace

void JsonWriter::PutQuoted(std::string_view text, bool fromCp1252) {
  const ByteSet& special = fromCp1252 ? kEscapedOrConvertedBytes : kEscapedBytes;
  // The text goes in pieces that fit the room made for them however many
  // of their bytes grow: an engine text is a single piece.
  constexpr std::size_t kPieceBytes = (kMaxPiece - 3) / kMaxEscapeLength;  // 3: comma and quotes
  char* end = BeginValue();
  *end++ = '"';
  for (;;) {
    const std::string_view piece = text.substr(0, kPieceBytes);
    for (const char c : piece) {
      const auto byte = static_cast<unsigned char>(c);
      if (!special[byte]) {
        *end++ = c;
      } else if (byte >= 0x80) {
        end = WriteCp1252AsUtf8(end, byte);
      } else {
        end = WriteEscaped(end, byte);
      }
    }
    text.remove_prefix(piece.size());
    if (text.empty()) break;
    end_ = end;
    end = Room();
  }
  *end++ = '"';
  EndValue(end);
}

void JsonWriter::Cp1252String(std::string_view text) { PutQuoted(text, true); }

void JsonWriter::Utf8String(std::string_view text) { PutQuoted(text, false); }

}  // namespace orvano::cli

#include "cli/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "cli/cp1252.h"

namespace orvano::cli {

void JsonWriter::AppendRange(const char* begin, const char* end) {
  // The pointer-and-count form: the iterator-pair form takes a slow generic path.
  out_.append(begin, static_cast<std::size_t>(end - begin));
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!firstInContainer_) out_.push_back(',');
  firstInContainer_ = false;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_.push_back('{');
  firstInContainer_ = true;
}

void JsonWriter::EndObject() {
  out_.push_back('}');
  firstInContainer_ = false;
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_.push_back('[');
  firstInContainer_ = true;
}

void JsonWriter::EndArray() {
  out_.push_back(']');
  firstInContainer_ = false;
}

void JsonWriter::Key(std::string_view name) {
  Utf8String(name);
  out_.push_back(':');
  afterKey_ = true;
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Integer(long long value) {
  BeforeValue();
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  AppendRange(buffer.data(), result.ptr);
}

void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  std::array<char, 40> buffer;
  char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
  // A whole value keeps a fraction so that readers see a real, not an integer.
  if (std::find_if(buffer.data(), end, [](char c) { return c == '.' || c == 'e'; }) == end) {
    *end++ = '.';
    *end++ = '0';
  }
  AppendRange(buffer.data(), end);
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

void JsonWriter::AppendQuoted(std::string_view text, bool fromCp1252) {
  const ByteSet& special = fromCp1252 ? kEscapedOrConvertedBytes : kEscapedBytes;
  // The text goes out through a buffer on the stack, so that a short text
  // costs a single append; a long one is flushed whenever the buffer fills.
  std::array<char, 512> buffer;
  char* const flushAt = buffer.data() + buffer.size() - (kMaxEscapeLength + 1);
  char* end = buffer.data();
  *end++ = '"';
  for (const char c : text) {
    if (end > flushAt) {
      AppendRange(buffer.data(), end);
      end = buffer.data();
    }
    const auto byte = static_cast<unsigned char>(c);
    if (!special[byte]) {
      *end++ = c;
    } else if (byte >= 0x80) {
      end = WriteCp1252AsUtf8(end, byte);
    } else {
      end = WriteEscaped(end, byte);
    }
  }
  *end++ = '"';
  AppendRange(buffer.data(), end);
}

void JsonWriter::Cp1252String(std::string_view text) {
  BeforeValue();
  AppendQuoted(text, true);
}

void JsonWriter::Utf8String(std::string_view text) {
  BeforeValue();
  AppendQuoted(text, false);
}

}  // namespace orvano::cli

#include "cli/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include "cli/cp1252.h"

namespace orvano::cli {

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
  out_.append(buffer.data(), result.ptr);
}

void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  out_ += text;
  // A whole value keeps a fraction so that readers see a real, not an integer.
  if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
}

void JsonWriter::AppendEscaped(char c) {
  switch (c) {
    case '"': out_ += "\\\""; return;
    case '\\': out_ += "\\\\"; return;
    case '\n': out_ += "\\n"; return;
    case '\r': out_ += "\\r"; return;
    case '\t': out_ += "\\t"; return;
    default: break;
  }
  constexpr std::string_view kHex = "0123456789abcdef";
  out_ += "\\u00";
  out_.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
  out_.push_back(kHex[static_cast<unsigned char>(c) & 0x0F]);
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

}  // namespace

void JsonWriter::AppendQuoted(std::string_view text, bool fromCp1252) {
  const ByteSet& special = fromCp1252 ? kEscapedOrConvertedBytes : kEscapedBytes;
  out_.push_back('"');
  // Runs of bytes that need nothing are copied in one piece.
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!special[byte]) continue;
    out_.append(text.data() + runStart, i - runStart);
    if (byte >= 0x80) {
      AppendCp1252AsUtf8(out_, byte);
    } else {
      AppendEscaped(text[i]);
    }
    runStart = i + 1;
  }
  out_.append(text.data() + runStart, text.size() - runStart);
  out_.push_back('"');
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

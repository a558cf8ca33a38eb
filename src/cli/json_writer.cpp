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

void JsonWriter::AppendEscapedByte(char c) {
  switch (c) {
    case '"': out_ += "\\\""; return;
    case '\\': out_ += "\\\\"; return;
    case '\n': out_ += "\\n"; return;
    case '\r': out_ += "\\r"; return;
    case '\t': out_ += "\\t"; return;
    default: break;
  }
  if (static_cast<unsigned char>(c) < 0x20) {
    constexpr std::string_view kHex = "0123456789abcdef";
    out_ += "\\u00";
    out_.push_back(kHex[static_cast<unsigned char>(c) >> 4]);
    out_.push_back(kHex[static_cast<unsigned char>(c) & 0x0F]);
    return;
  }
  out_.push_back(c);
}

void JsonWriter::Cp1252String(std::string_view text) {
  BeforeValue();
  out_.push_back('"');
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      AppendEscapedByte(c);
    } else {
      AppendCp1252AsUtf8(out_, byte);
    }
  }
  out_.push_back('"');
}

void JsonWriter::Utf8String(std::string_view text) {
  BeforeValue();
  out_.push_back('"');
  for (const char c : text) AppendEscapedByte(c);
  out_.push_back('"');
}

}  // namespace orvano::cli

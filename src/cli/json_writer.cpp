#include "cli/json_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
  if (text.size() > kMaxPiece) {
    Flush();
    out_.append(text);
    return;
  }
  char* at = Room();
  std::memcpy(at, text.data(), text.size());
  end_ = at + text.size();
}

void JsonWriter::PutChar(char c) {
  char* at = Room();
  *at = c;
  end_ = at + 1;
}

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!firstInContainer_) PutChar(',');
  firstInContainer_ = false;
}

void JsonWriter::AfterValue() {
  if (depth_ == 0) Flush();
}

void JsonWriter::BeginObject() {
  BeforeValue();
  PutChar('{');
  ++depth_;
  firstInContainer_ = true;
}

void JsonWriter::EndObject() {
  PutChar('}');
  --depth_;
  firstInContainer_ = false;
  AfterValue();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  PutChar('[');
  ++depth_;
  firstInContainer_ = true;
}

void JsonWriter::EndArray() {
  PutChar(']');
  --depth_;
  firstInContainer_ = false;
  AfterValue();
}

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  Put("\"");
  Put(name);
  Put("\":");
  afterKey_ = true;
}

void JsonWriter::Null() {
  BeforeValue();
  Put("null");
  AfterValue();
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  Put(value ? "true" : "false");
  AfterValue();
}

void JsonWriter::Integer(long long value) {
  BeforeValue();
  char* at = Room();
  end_ = std::to_chars(at, at + kMaxPiece, value).ptr;
  AfterValue();
}

void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  BeforeValue();
  char* const at = Room();
  char* end = nullptr;
  // House and sign numbers are whole: their shortest form is their digits
  // (below 100,000 no exponent form is shorter), written without the
  // general conversion. Negative zero keeps its sign through the latter.
  if (std::abs(value) < 1e5 && value == std::trunc(value) && !(value == 0.0 && std::signbit(value))) {
    end = std::to_chars(at, at + kMaxPiece, static_cast<long>(value)).ptr;
  } else {
    end = std::to_chars(at, at + kMaxPiece, value).ptr;
  }
  // A whole value keeps a fraction so that readers see a real, not an integer.
  if (std::find_if(at, end, [](char c) { return c == '.' || c == 'e'; }) == end) {
    *end++ = '.';
    *end++ = '0';
  }
  end_ = end;
  AfterValue();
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

// Texts are copied eight bytes at a time where none of the eight needs
// escaping or converting: the test below looks at all eight at once, with the
// bit tricks for "has a zero byte" and "has a byte less than n" (Sean
// Eron Anderson, Bit Twiddling Hacks, "Determine if a word has a zero byte").
constexpr std::size_t kBlock = 8;

constexpr std::uint64_t EveryByte(unsigned char byte) { return 0x0101010101010101ull * byte; }

constexpr bool HasZeroByte(std::uint64_t word) {
  return ((word - EveryByte(0x01)) & ~word & EveryByte(0x80)) != 0;
}

// Whether any of the block's eight bytes is one the special sets above hold.
bool AnySpecial(std::string_view block, bool fromCp1252) {
  std::uint64_t word = 0;
  std::memcpy(&word, block.data(), kBlock);
  const bool control = ((word - EveryByte(0x20)) & ~word & EveryByte(0x80)) != 0;
  const bool high = (word & EveryByte(0x80)) != 0;
  return control || HasZeroByte(word ^ EveryByte('"')) || HasZeroByte(word ^ EveryByte('\\')) ||
         (fromCp1252 && high);
}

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
  static_assert(kMaxPiece >= kBlock * kMaxEscapeLength);
  const ByteSet& special = fromCp1252 ? kEscapedOrConvertedBytes : kEscapedBytes;
  PutChar('"');
  while (!text.empty()) {
    const std::string_view block = text.substr(0, kBlock);
    text.remove_prefix(block.size());
    char* end = Room();
    if (block.size() == kBlock && !AnySpecial(block, fromCp1252)) {
      std::memcpy(end, block.data(), kBlock);
      end += kBlock;
    } else {
      for (const char c : block) {
        const auto byte = static_cast<unsigned char>(c);
        if (!special[byte]) {
          *end++ = c;
        } else if (byte >= 0x80) {
          end = WriteCp1252AsUtf8(end, byte);
        } else {
          end = WriteEscaped(end, byte);
        }
      }
    }
    end_ = end;
  }
  PutChar('"');
}

void JsonWriter::Cp1252String(std::string_view text) {
  BeforeValue();
  PutQuoted(text, true);
  AfterValue();
}

void JsonWriter::Utf8String(std::string_view text) {
  BeforeValue();
  PutQuoted(text, false);
  AfterValue();
}

}  // namespace orvano::cli

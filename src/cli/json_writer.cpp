#include "cli/json_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "cli/cp1252.h"
#include "cli/shortest_double.h"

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
  if (name.size() > kMaxPiece - 4) {  // 4: comma, quotes and colon
    end_ = at;
    Put(name);
    at = Room();
  } else {
    std::memcpy(at, name.data(), name.size());
    at += name.size();
  }
  *at++ = '"';
  *at++ = ':';
  end_ = at;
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
  // Most whole numbers of a chart are single digits (bindus, counts).
  if (value >= 0 && value < 10) {
    *at = static_cast<char>('0' + value);
    EndValue(at + 1);
    return;
  }
  EndValue(std::to_chars(at, at + kNumberRoom, value).ptr);
}

void JsonWriter::Number(double value) {
  if (!std::isfinite(value)) {
    Null();
    return;
  }
  char* const at = BeginValue();
  EndValue(value == std::trunc(value) ? PutWhole(at, value) : PutFraction(at, value));
}

char* JsonWriter::PutWhole(char* at, double value) {
  // House and sign numbers are whole: their shortest form is their digits
  // (below 100,000 no exponent form is shorter), written without the
  // general conversion. Negative zero keeps its sign through the latter.
  if (std::abs(value) < 1e5 && !(value == 0.0 && std::signbit(value))) {
    at = std::to_chars(at, at + kNumberRoom, static_cast<long>(value)).ptr;
  } else {
    char* const end = WriteShortestDouble(at, value);
    if (std::find(at, end, 'e') != end) return end;  // the exponent form is a real already
    at = end;
  }
  // A whole value keeps a fraction so that readers see a real, not an integer.
  *at++ = '.';
  *at++ = '0';
  return at;
}

char* JsonWriter::PutFraction(char* at, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // Fibonacci hashing: the top bits of the product pick one of the slots.
  static_assert(std::tuple_size_v<decltype(remembered_)> == 128);
  static_assert(kShortestDoubleRoom < kMaxPiece && sizeof(RememberedNumber::text) <= kShortestDoubleRoom);
  RememberedNumber& slot = remembered_[(bits * 0x9E3779B97F4A7C15u) >> 57];
  if (slot.bits == bits) {
    std::memcpy(at, slot.text.data(), slot.text.size());
    return at + slot.size;
  }
  char* const end = WriteShortestDouble(at, value);
  slot.bits = bits;
  slot.size = static_cast<unsigned char>(end - at);
  // The text and what follows it in the room: a copy of fixed size is quicker.
  std::memcpy(slot.text.data(), at, slot.text.size());
  return end;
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

// Plain bytes stand in a JSON string as they are, whatever the text's code
// page: printable ASCII and DEL without the quote and the backslash. Nearly
// every engine text is plain, so it is checked and copied a word of eight
// bytes at a time rather than byte by byte.
using Word = std::uint64_t;

constexpr Word EveryByte(unsigned char byte) { return Word{0x0101010101010101} * byte; }

// Nonzero when some byte of the word is zero; the usual bit trick, exact as a
// yes-or-no answer.
constexpr Word AnyZeroByte(Word word) { return (word - EveryByte(1)) & ~word & EveryByte(0x80); }

constexpr bool IsPlainWord(Word word) {
  // A byte below 0x20 borrows in the subtraction and sets its top bit; so do
  // the bytes from 0x80 up through the word itself.
  const Word controlOrHigh = ((word - EveryByte(0x20)) | word) & EveryByte(0x80);
  return (controlOrHigh | AnyZeroByte(word ^ EveryByte('"')) | AnyZeroByte(word ^ EveryByte('\\'))) == 0;
}

template <typename T>
T Load(const char* from) {
  T value;
  std::memcpy(&value, from, sizeof value);
  return value;
}

template <typename T>
void Store(char* to, T value) {
  std::memcpy(to, &value, sizeof value);
}

// Copies the text to `to` and tells whether it is plain; when it is not, what
// was copied is to be written over. Texts shorter than a word go as two
// overlapping halves, or byte by byte below four. Inline, like its caller.
[[gnu::always_inline]] inline bool CopyIfPlain(char* to, std::string_view text) {
  const char* const from = text.data();
  const std::size_t size = text.size();
  if (size >= sizeof(Word)) {
    bool plain = true;
    for (std::size_t at = 0; at + sizeof(Word) < size; at += sizeof(Word)) {
      const auto word = Load<Word>(from + at);
      Store(to + at, word);
      plain = plain && IsPlainWord(word);
    }
    const auto last = Load<Word>(from + size - sizeof(Word));
    Store(to + size - sizeof(Word), last);
    return plain && IsPlainWord(last);
  }
  if (size >= sizeof(std::uint32_t)) {
    const auto first = Load<std::uint32_t>(from);
    const auto last = Load<std::uint32_t>(from + size - sizeof(std::uint32_t));
    Store(to, first);
    Store(to + size - sizeof(std::uint32_t), last);
    return IsPlainWord(first | (Word{last} << 32));
  }
  bool plain = true;
  for (std::size_t at = 0; at < size; ++at) {
    to[at] = from[at];
    plain = plain && !kEscapedOrConvertedBytes[static_cast<unsigned char>(from[at])];
  }
  return plain;
}

}  // namespace

// Inline in its two callers: as a call of its own its register saving costs
// as much as the copy of a short text.
[[gnu::always_inline]] inline char* JsonWriter::PutQuotedAt(char* end, std::string_view text, bool fromCp1252) {
  *end++ = '"';
  if (text.size() <= kPieceBytes && CopyIfPlain(end, text)) {
    end += text.size();
  } else {
    end = PutConverted(end, text, fromCp1252);
  }
  *end++ = '"';
  return end;
}

void JsonWriter::PutQuoted(std::string_view text, bool fromCp1252) {
  EndValue(PutQuotedAt(BeginValue(), text, fromCp1252));
}

char* JsonWriter::PutConverted(char* end, std::string_view text, bool fromCp1252) {
  static_assert(kMaxEscapeBytes >= kMaxUtf8PerCp1252Byte);
  const ByteSet& special = fromCp1252 ? kEscapedOrConvertedBytes : kEscapedBytes;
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
    if (text.empty()) return end;
    end_ = end;
    end = Room();
  }
}

void JsonWriter::Cp1252String(std::string_view text) { PutQuoted(text, true); }

void JsonWriter::Utf8String(std::string_view text) { PutQuoted(text, false); }

void JsonWriter::Cp1252StringArray(std::span<const horoscope::FixedText> texts) {
  BeginArray();
  for (const horoscope::FixedText& text : texts) {
    char* at = Room();
    if (&text != texts.data()) *at++ = ',';
    end_ = PutQuotedAt(at, text.view(), true);
  }
  EndArray();
}

}  // namespace orvano::cli

#include "cli/json_writer.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>


#include "cli/cp1252.h"
#include "cli/shortest_double.h"

namespace orvano::cli {

void JsonWriter::Flush() {
  // The pointer-and-count form: the iterator-pair form takes a slow generic path.
  out_.append(buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data()));
  end_ = buffer_.data();
}

char* JsonWriter::Room(char* at, std::size_t bytes) {
  if (buffer_.data() + buffer_.size() - at >= static_cast<std::ptrdiff_t>(bytes)) return at;
  end_ = at;
  Flush();
  return end_;
}

char* JsonWriter::Room() { return Room(end_, kMaxPiece); }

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

namespace {
[[gnu::always_inline]] inline bool CopyIfPlain(char* to, std::string_view text);
}  // namespace

void JsonWriter::Key(std::string_view name) {
  char* at = BeginValue();
  *at++ = '"';
  if (name.size() > kMaxPiece - 4) {  // 4: comma, quotes and colon
    end_ = at;
    Put(name);
    at = Room();
  } else {
    CopyIfPlain(at, name);  // a name is plain: only the copy is wanted, inline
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

// What a byte of a text becomes in a JSON string: its escape, its UTF-8 form
// when the text is Windows-1252, or itself. A form is stored as one block of
// eight bytes and the end moved on by its size: the bytes after it are
// written over by what follows.
struct ByteForm {
  std::array<char, 7> bytes{};
  unsigned char size = 0;
};
static_assert(sizeof(ByteForm) == 8);

constexpr ByteForm FormOf(unsigned char byte, bool fromCp1252) {
  ByteForm form;
  const auto putChar = [&form](char c) { form.bytes[form.size++] = c; };
  const auto put = [&putChar](std::string_view text) {
    for (const char c : text) putChar(c);
  };
  constexpr std::string_view kHex = "0123456789abcdef";
  switch (byte) {
    case '"': put("\\\""); break;
    case '\\': put("\\\\"); break;
    case '\n': put("\\n"); break;
    case '\r': put("\\r"); break;
    case '\t': put("\\t"); break;
    default:
      if (byte < 0x20) {
        put("\\u00");
        putChar(kHex[byte >> 4]);
        putChar(kHex[byte & 0x0F]);
      } else if (byte >= 0x80 && fromCp1252) {
        form.size = static_cast<unsigned char>(WriteCp1252AsUtf8(form.bytes.data(), byte) - form.bytes.data());
      } else {
        putChar(static_cast<char>(byte));
      }
  }
  return form;
}

using FormTable = std::array<ByteForm, 256>;

constexpr FormTable FormsOf(bool fromCp1252) {
  FormTable forms;
  for (std::size_t byte = 0; byte < forms.size(); ++byte)
    forms[byte] = FormOf(static_cast<unsigned char>(byte), fromCp1252);
  return forms;
}

constexpr FormTable kCp1252Forms = FormsOf(true);
constexpr FormTable kUtf8Forms = FormsOf(false);

// The longest form: a control character's escape, \u001f.
constexpr std::size_t kLongestForm = [] {
  std::size_t longest = 0;
  for (const ByteForm& form : kCp1252Forms) longest = std::max<std::size_t>(longest, form.size);
  return longest;
}();

// Writes the form at out, as a whole block, and returns its end.
char* PutForm(char* out, const ByteForm& form) {
  std::memcpy(out, &form, sizeof form);
  return out + form.size;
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
    plain = plain && IsPlainWord(EveryByte(static_cast<unsigned char>(from[at])));
  }
  return plain;
}

// An engine text (a FixedText: 23 characters, then the size byte) is copied
// as a block of its first 16 bytes, and of the other 8 too when it holds more
// than 16 characters, and checked 16 bytes at a time. Only the characters
// within the size decide anything; the rest of a block is written over by
// what follows.
using horoscope::FixedText;
static_assert(std::is_standard_layout_v<FixedText> && sizeof(FixedText) == FixedText::kCapacity + 1,
              "a FixedText is its characters, from its first byte on, and its size");
constexpr std::size_t kTextBlock = sizeof(FixedText);

// Sixteen bytes as one vector of the compiler's vector extension: SSE2 on
// x86-64, NEON on arm64, words on other machines.
using Bytes16 = signed char __attribute__((vector_size(16)));

// Bit i set where byte i of the word is 0xFF, for a word of 0x00 and 0xFF
// bytes: the multiplication gathers the top bits into the top byte.
std::uint32_t ByteMask(std::uint64_t word) {
  return static_cast<std::uint32_t>(((word & EveryByte(0x80)) * 0x0002040810204081u) >> 56);
}

constexpr Bytes16 kLaneIndex = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// 0xFF in each of the first `count` lanes that needs an escape or a
// conversion from Windows-1252, 0x00 elsewhere. Compared as signed, the bytes
// from 0x80 up are below zero: one comparison finds them and the control
// characters together.
Bytes16 SpecialLanes(Bytes16 bytes, std::size_t count) {
  return ((bytes < 0x20) | (bytes == '"') | (bytes == '\\')) & (kLaneIndex < static_cast<signed char>(count));
}

// Bit i set for lane i of 0xFF.
std::uint32_t LaneMask(Bytes16 lanes) {
  const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(lanes);
  return ByteMask(halves[0]) | ByteMask(halves[1]) << 8;
}

// Copies `size` characters as a block of 16 bytes, or of 24 for more, and
// returns the bits of those to escape or convert. Inline: a call would cost
// as much as the copy.
[[gnu::always_inline]] inline std::uint32_t CopyCharacters(char* to, const char* from, std::size_t size) {
  Bytes16 block;
  std::memcpy(&block, from, sizeof block);
  std::memcpy(to, &block, sizeof block);
  Bytes16 special = SpecialLanes(block, size);
  if (size <= sizeof block) {
    const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(special);
    return (halves[0] | halves[1]) == 0 ? 0 : LaneMask(special);
  }
  // The other 8 bytes of a text, in the first half of a vector.
  Bytes16 rest{};
  std::memcpy(&rest, from + sizeof block, kTextBlock - sizeof block);
  std::memcpy(to + sizeof block, &rest, kTextBlock - sizeof block);
  return LaneMask(special) | LaneMask(SpecialLanes(rest, size - sizeof block)) << 16;
}

// The characters of a text whose block stands at `out` already, with the
// special ones (their bits in `special`) written in their forms; returns the
// end. After each form the rest of the text is copied again.
char* PutWithForms(char* out, const FixedText& text, std::uint32_t special) {
  // The text, and room to copy a whole block from any of its characters.
  std::array<char, 2 * kTextBlock> bytes{};
  std::memcpy(bytes.data(), &text, kTextBlock);
  std::size_t done = 0;  // characters written
  for (; special != 0; special &= special - 1) {
    const auto at = static_cast<std::size_t>(std::countr_zero(special));
    out += at - done;  // the plain characters before it, in place already
    out = PutForm(out, kCp1252Forms[static_cast<unsigned char>(bytes[at])]);
    done = at + 1;
    CopyCharacters(out, bytes.data() + done, text.size() - done);
  }
  return out + (text.size() - done);
}

// Room for one engine text: a comma, the quotes, every character in its
// longest form and, after the last, a whole block.
constexpr std::size_t kFixedTextRoom = 2 + FixedText::kCapacity * kLongestForm + kTextBlock;

// The characters of the text at `at`, where kFixedTextRoom bytes are free;
// returns the end.
char* PutCharacters(char* at, const FixedText& text) {
  const std::uint32_t special = CopyCharacters(at, reinterpret_cast<const char*>(&text), text.size());
  return special == 0 ? at + text.size() : PutWithForms(at, text, special);
}

}  // namespace

void JsonWriter::PutQuoted(std::string_view text, bool fromCp1252) {
  char* end = BeginValue();
  *end++ = '"';
  if (text.size() <= kPieceBytes && CopyIfPlain(end, text)) {
    end += text.size();
  } else {
    end = PutConverted(end, text, fromCp1252);
  }
  *end++ = '"';
  EndValue(end);
}

char* JsonWriter::PutConverted(char* end, std::string_view text, bool fromCp1252) {
  static_assert(kMaxEscapeBytes == kLongestForm && kFormBlock == sizeof(ByteForm));
  const FormTable& forms = fromCp1252 ? kCp1252Forms : kUtf8Forms;
  for (;;) {
    const std::string_view piece = text.substr(0, kPieceBytes);
    for (const char c : piece) end = PutForm(end, forms[static_cast<unsigned char>(c)]);
    text.remove_prefix(piece.size());
    if (text.empty()) return end;
    end_ = end;
    end = Room();
  }
}

void JsonWriter::Cp1252String(std::string_view text) { PutQuoted(text, true); }

void JsonWriter::Utf8String(std::string_view text) { PutQuoted(text, false); }

void JsonWriter::Cp1252StringArray(std::span<const horoscope::FixedText> texts) {
  static_assert(kFixedTextRoom <= std::tuple_size_v<decltype(buffer_)>);
  BeginArray();
  char* at = end_;
  for (const horoscope::FixedText& text : texts) {
    at = Room(at, kFixedTextRoom);
    *at++ = '"';
    at = PutCharacters(at, text);
    *at++ = '"';
    *at++ = ',';
  }
  end_ = texts.empty() ? at : at - 1;  // without the last comma
  EndArray();
}

}  // namespace orvano::cli

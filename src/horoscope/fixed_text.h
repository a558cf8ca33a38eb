// FixedText: a short single-byte (Windows-1252) text held inside the object,
// for the horoscope's many small result texts. Every text the engine writes
// fits in kCapacity characters; a horoscope holds about 1,300 of them, and
// keeping them inline makes creating, filling and dropping a horoscope several
// times cheaper than with std::string (no capacity checks, no destructors).
#pragma once

#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

#include "horoscope/arithmetic.h"

namespace orvano::horoscope {

class FixedText {
 public:
  static constexpr std::size_t kCapacity = 23;

  FixedText() = default;
  FixedText(std::string_view text) { assign(text); }  // NOLINT: converts like a string
  FixedText(const char* text) : FixedText(std::string_view(text)) {}  // NOLINT
  FixedText(const std::string& text) : FixedText(std::string_view(text)) {}  // NOLINT

  // A text longer than kCapacity raises ArithmeticFailure and leaves this one unchanged.
  FixedText& assign(std::string_view text) {
    if (text.size() > kCapacity) FailOnValue("text longer than its field", static_cast<double>(text.size()));
    CopyShort(chars_, text.data(), text.size());
    size_ = static_cast<unsigned char>(text.size());
    return *this;
  }
  // The same at compile time, for constant tables of texts; every character
  // is set, so the table is a constant.
  static constexpr FixedText Constant(std::string_view text) {
    FixedText made;
    if (text.size() > kCapacity) throw "text longer than its field";  // not a constant then
    for (std::size_t i = 0; i < kCapacity; ++i) made.chars_[i] = i < text.size() ? text[i] : '\0';
    made.size_ = static_cast<unsigned char>(text.size());
    return made;
  }

  FixedText& operator=(std::string_view text) { return assign(text); }
  FixedText& operator=(const char* text) { return assign(text); }
  FixedText& operator=(const std::string& text) { return assign(text); }

  FixedText& operator+=(std::string_view text) {
    if (text.size() > kCapacity - size_)
      FailOnValue("text longer than its field", static_cast<double>(size_ + text.size()));
    CopyShort(chars_ + size_, text.data(), text.size());
    size_ = static_cast<unsigned char>(size_ + text.size());
    return *this;
  }

  // Keeps the first n characters.
  void Truncate(std::size_t n) {
    if (n < size_) size_ = static_cast<unsigned char>(n);
  }

  std::string_view view() const { return {chars_, size_}; }
  operator std::string_view() const { return view(); }  // NOLINT: reads like a string
  std::string str() const { return std::string(view()); }
  const char* data() const { return chars_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const FixedText& a, std::string_view b) { return a.view() == b; }

 private:
  // Copies n <= kCapacity characters with two fixed-size moves that may
  // overlap, inline: cheaper than a call to memcpy for texts this short.
  static void CopyShort(char* to, const char* from, std::size_t n) {
    static_assert(kCapacity < 32);
    if (n >= 16) {
      Move<16>(to, from);
      Move<16>(to + n - 16, from + n - 16);
    } else if (n >= 8) {
      Move<8>(to, from);
      Move<8>(to + n - 8, from + n - 8);
    } else if (n >= 4) {
      Move<4>(to, from);
      Move<4>(to + n - 4, from + n - 4);
    } else if (n > 0) {  // 1 to 3 characters: first, middle and last
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    }
  }
  template <std::size_t N>
  static void Move(char* to, const char* from) {
    char block[N];
    std::memcpy(block, from, N);
    std::memcpy(to, block, N);
  }

  // Only the first size_ characters are ever read; the rest stay unset, so a
  // new text costs one store.
  char chars_[kCapacity];
  unsigned char size_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const FixedText& text) { return out << text.view(); }

}  // namespace orvano::horoscope

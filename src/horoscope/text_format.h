// printf-like formatting of the engine's texts, written out by hand because a
// full calculation formats a few hundred small numbers.
#pragma once

#include <string>
#include <string_view>

namespace orvano::horoscope {

// "%W.Pd": at least P digits (leading zeros), right-aligned in W characters,
// or left-aligned when leftAlign ("%-W.Pd").
std::string FormatInt(long long value, int width = 0, int precision = 1, bool leftAlign = false);
// The same, written at out (room for kMaxIntText characters); returns the end.
constexpr int kMaxIntPadding = 32;
constexpr int kMaxIntText = 48 + kMaxIntPadding;
char* WriteInt(char* out, long long value, int width = 0, int precision = 1, bool leftAlign = false);

// "%-Ws": text left-aligned and padded with blanks to W characters.
std::string PadRight(std::string_view text, std::size_t width);

// Degrees, minutes and seconds of x, each part truncated: "%2.2d°%2.2d'%2.2d" and
// the seconds mark, with the degree sign as byte 0xB0.
std::string FormatDms(double x);

// "%W.Pf".
std::string FormatFixed(double value, int width, int precision);

}  // namespace orvano::horoscope

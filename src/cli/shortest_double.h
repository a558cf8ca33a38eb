// The shortest text that reads back as the same double, as std::to_chars
// writes it without a format, in half the time: a batch run writes some fifty
// doubles a chart, and the conversion was the dearest part of them.
#pragma once

namespace orvano::cli {

// The room WriteShortestDouble needs after `at`: the text is at most 24
// characters (a sign, 17 digits, a point and "e-308"), but the digits go out
// in fixed-size pieces that may reach further.
inline constexpr int kShortestDoubleRoom = 48;

// Writes a finite value at `at`, exactly the characters of
// std::to_chars(first, last, value), and returns the end: the shortest digits
// that read back as the value (the closest of them, the even one on a tie),
// in fixed or scientific form, whichever is shorter, fixed on a tie. The
// bytes after the end, up to kShortestDoubleRoom, are left undefined.
char* WriteShortestDouble(char* at, double value);

}  // namespace orvano::cli

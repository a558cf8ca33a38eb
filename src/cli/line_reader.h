// Reads text lines of bounded length, so that a huge input without line
// breaks cannot take all memory.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace orvano::cli {

class LineReader {
 public:
  enum class Status { Line, TooLong, End };

  LineReader(std::istream& in, std::size_t maxLineBytes);

  // The next line without its line break. A line longer than maxLineBytes is
  // skipped up to its line break and reported as TooLong.
  Status Next(std::string& line);
  // True once reading stopped on a failing stream rather than its end.
  bool Failed() const { return in_.bad(); }

 private:
  std::istream& in_;
  std::vector<char> buffer_;
};

}  // namespace orvano::cli

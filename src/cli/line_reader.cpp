#include "cli/line_reader.h"

#include <limits>

namespace orvano::cli {

LineReader::LineReader(std::istream& in, std::size_t maxLineBytes)
    : in_(in), buffer_(maxLineBytes + 1) {}

LineReader::Status LineReader::Next(std::string& line) {
  in_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  const auto extracted = static_cast<std::size_t>(in_.gcount());
  if (in_.bad() || (in_.fail() && extracted == 0)) return Status::End;
  if (in_.fail()) {
    // The buffer filled up before the line break.
    in_.clear();
    in_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return in_.bad() ? Status::End : Status::TooLong;
  }
  // The count includes the line break, except for a last line without one.
  line.assign(buffer_.data(), in_.eof() ? extracted : extracted - 1);
  return Status::Line;
}

}  // namespace orvano::cli

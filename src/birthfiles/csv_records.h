// Records of a CSV text (RFC 4180): fields separated by commas (or by
// semicolons, as spreadsheets write them where the comma is the decimal
// separator), a field in double quotes may hold separators, line breaks and
// doubled quotes. Read one record at a time from a stream, so that a file of
// a million charts never has to be held whole.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace orvano::birthfiles {

struct CsvRecord {
  std::vector<std::string> fields;
  std::size_t line = 0;  // the physical line the record starts on, from 1
};

class CsvRecordReader {
 public:
  // The separator is found on the first record: a semicolon when that line
  // holds semicolons and no comma, otherwise a comma.
  explicit CsvRecordReader(std::istream& in) : in_(in) {}

  // The next record, skipping blank lines; nothing at the end or on error
  // (then error() says why and names the line).
  std::optional<CsvRecord> Next();
  const std::string& error() const { return error_; }
  // The separator found on the first record; 0 before it is read.
  char separator() const { return separator_; }

  // A record of one line larger than this is refused rather than read on.
  static constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

 private:
  bool ReadLine(std::string& line);

  std::istream& in_;
  std::size_t line_ = 0;
  char separator_ = 0;
  std::string error_;
};

// The text of one field for a CSV file: quoted when it holds the separator,
// a quote, a line break or leading or trailing blanks.
std::string CsvField(const std::string& text, char separator = ',');

}  // namespace orvano::birthfiles

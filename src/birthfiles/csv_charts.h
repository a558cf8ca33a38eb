// A CSV file of charts: a header row naming the columns, one chart a row. The
// columns are the entry boxes of a ".orv" file under their names (Name,
// Address, Latitude, Longitude, Year, Month, Day, Hour, Minute, Zone,
// Correction), in any order and any letter case; in a file separated by
// semicolons the numbers may have a decimal comma; Name, Address and Correction
// may be left out (Correction then 0). Other columns are not read, so the
// export of charts with their results reads back as the same charts.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "birthfiles/birth_boxes.h"
#include "birthfiles/csv_records.h"

namespace orvano::birthfiles {

struct CsvChartRow {
  std::size_t line = 0;
  std::optional<BirthBoxes> boxes;  // nothing when the row is bad
  std::string error;                // why, naming the line
  // The row's fields under the columns that no box reads, in header order.
  std::vector<std::string> otherFields;
};

class CsvChartReader {
 public:
  explicit CsvChartReader(std::istream& in) : records_(in) {}

  // Reads the header; false when it is missing or lacks a needed column
  // (error() then says which).
  bool ReadHeader();
  // Columns the header names that no box reads.
  const std::vector<std::string>& ignoredColumns() const { return ignored_; }

  // The next row, or nothing at the end of the file or when the file itself
  // cannot be read on (error() then names the line).
  std::optional<CsvChartRow> Next();
  const std::string& error() const { return error_; }

 private:
  CsvRecordReader records_;
  std::array<int, kNamedBoxes.size()> column_{};  // field index of each box, -1 none
  std::size_t fieldCount_ = 0;
  std::vector<std::string> ignored_;
  std::vector<std::size_t> ignoredIndex_;
  std::string error_;
};

}  // namespace orvano::birthfiles

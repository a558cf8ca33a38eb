// The rows of a CSV file of charts as batch lines: each row becomes the JSON
// object that `batch` reads, so every row is checked and answered as a typed
// line is. The birth columns are the entry boxes (Year, Month, Day, Hour,
// Minute, Latitude, Longitude, Zone plus Correction); a column named after a
// batch key (Ayanamsa, Ephemeris, Node, Full ...) is passed on as that key;
// any other column (Name, Address, a spreadsheet's own) is not read.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "birthfiles/csv_charts.h"

namespace orvano::cli {

struct BatchLineText {
  std::string json;   // the line for the batch reader
  std::string error;  // or, for a row that cannot become one, why ("line 7: ...")
};

class CsvBatchLines {
 public:
  // isBatchKey says which other columns are batch keys.
  CsvBatchLines(std::istream& in, std::function<bool(std::string_view)> isBatchKey);

  // The next row; nothing at the end. A file without a usable header gives
  // one error and ends.
  std::optional<BatchLineText> Next();

 private:
  birthfiles::CsvChartReader reader_;
  std::function<bool(std::string_view)> isBatchKey_;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace orvano::cli

// The birth files this program reads, chosen by their extension: ".orv" (its
// own), ".jhd" (see jhd_format.h) and CSV files of many charts (see
// csv_charts.h); one chart, every chart of a file, or of a folder of them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "birthfiles/birth_boxes.h"

namespace orvano::birthfiles {

enum class FileKind { kOrv, kJhd, kCsv };

// By the extension, in any letter case; nothing for any other file.
std::optional<FileKind> BirthFileKindOf(const std::string& path);

struct BirthFileChart {
  BirthBoxes boxes;
  std::vector<std::string> notes;  // what the boxes could not hold
  std::string file;  // the path it was read from
  // Where the birth stands, for messages: "FILE" or "FILE:LINE" of a CSV row.
  std::string place;
};

// row counts the data rows of a CSV file from 1; other files hold one chart
// and take only row 1. Nothing on failure; error then names the file (and
// the line) and says what is wrong.
std::optional<BirthFileChart> ReadBirthFileChart(const std::string& path, std::size_t row, std::string& error);

// Every chart of a file in order, or for a folder of every birth file in it
// (by name; other files are passed over). Each chart or bad row reaches
// visit, which returns false to stop; a file that cannot be read at all is
// one error. False when some chart or file was bad.
struct BirthFileEntry {
  std::optional<BirthFileChart> chart;
  std::string error;  // naming the file and line, when chart is empty
};
bool ForEachBirthFileChart(const std::string& path, const std::function<bool(BirthFileEntry)>& visit);

}  // namespace orvano::birthfiles

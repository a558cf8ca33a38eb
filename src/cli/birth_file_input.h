// A chart's birth read from a file instead of typed options: a ".orv" file,
// a ".jhd" birth file, or one row of a CSV file of charts.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "birthfiles/birth_boxes.h"

namespace orvano::cli {

struct BirthFileChart {
  birthfiles::BirthBoxes boxes;
  std::vector<std::string> notes;  // what the boxes could not hold
  // Where the birth stands, for messages: "FILE" or "FILE:LINE" of a CSV row.
  std::string place;
};

// row counts the data rows of a CSV file from 1; other files hold one chart
// and take only row 1. Nothing on failure; error then names the file (and
// the line) and says what is wrong.
std::optional<BirthFileChart> ReadBirthFileChart(const std::string& path, std::size_t row,
                                                 std::string& error);

// Every chart of a file in order, or for a folder of every birth file in it
// (by name; other files are passed over). Each chart or bad row reaches
// visit, which returns false to stop; a file that cannot be read at all is
// one error. False when some chart or file was bad.
struct BirthFileEntry {
  std::optional<BirthFileChart> chart;
  std::string error;  // naming the file and line, when chart is empty
};
bool ForEachBirthFileChart(const std::string& path, const std::function<bool(BirthFileEntry)>& visit);

// The message of an option check ("--date: month 13 is outside 1..12") for a
// birth read from a file: the option becomes the file's fields.
std::string FileFieldMessage(const std::string& place, const std::string& optionError);

}  // namespace orvano::cli

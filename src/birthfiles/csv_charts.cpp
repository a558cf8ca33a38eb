// Mapping the header's column names onto the entry boxes, row by row.
#include "birthfiles/csv_charts.h"

#include <algorithm>

#include "birthfiles/text_decoding.h"

namespace orvano::birthfiles {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  const std::size_t last = text.find_last_not_of(" \t");
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A column name as matched: blanks around it dropped, any letter case.
std::string Folded(const std::string& text) {
  std::string folded = Trimmed(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return folded;
}

bool IsOptional(const NamedBox& box) {
  return box.box == &BirthBoxes::name || box.box == &BirthBoxes::address ||
         box.box == &BirthBoxes::correction;
}

std::string LinePrefix(std::size_t line) { return "line " + std::to_string(line) + ": "; }

}  // namespace

bool CsvChartReader::ReadHeader() {
  auto header = records_.Next();
  if (!header) {
    error_ = records_.error().empty() ? "the file is empty: a header row naming the columns comes first"
                                      : records_.error();
    return false;
  }
  if (!header->fields.empty() && header->fields[0].rfind(kByteOrderMark, 0) == 0)
    header->fields[0].erase(0, kByteOrderMark.size());
  column_.fill(-1);
  fieldCount_ = header->fields.size();
  for (std::size_t field = 0; field < header->fields.size(); ++field) {
    const std::string name = Folded(header->fields[field]);
    bool known = false;
    for (std::size_t box = 0; box < kNamedBoxes.size(); ++box) {
      if (name != Folded(std::string(kNamedBoxes[box].name))) continue;
      if (column_[box] >= 0) {
        error_ = LinePrefix(header->line) + "the column " + std::string(kNamedBoxes[box].name) + " is named twice";
        return false;
      }
      column_[box] = static_cast<int>(field);
      known = true;
    }
    if (known) continue;
    ignored_.push_back(Trimmed(DecodeFileText(header->fields[field])));
    ignoredIndex_.push_back(field);
  }
  std::string missing;
  for (std::size_t box = 0; box < kNamedBoxes.size(); ++box) {
    if (column_[box] >= 0 || IsOptional(kNamedBoxes[box])) continue;
    missing += (missing.empty() ? "" : ", ") + std::string(kNamedBoxes[box].name);
  }
  if (!missing.empty()) {
    error_ = LinePrefix(header->line) + "the header lacks the column" +
             (missing.find(',') != std::string::npos ? "s " : " ") + missing;
    return false;
  }
  return true;
}

std::optional<CsvChartRow> CsvChartReader::Next() {
  auto record = records_.Next();
  if (!record) {
    error_ = records_.error();
    return std::nullopt;
  }
  CsvChartRow row;
  row.line = record->line;
  if (record->fields.size() != fieldCount_) {
    row.error = LinePrefix(row.line) + std::to_string(record->fields.size()) + " fields where the header has " +
                std::to_string(fieldCount_);
    return row;
  }
  BirthBoxes boxes;
  boxes.correction = "0";
  for (std::size_t box = 0; box < kNamedBoxes.size(); ++box) {
    if (column_[box] < 0) continue;
    std::string text = DecodeFileText(record->fields[static_cast<std::size_t>(column_[box])]);
    if (text.find('\0') != std::string::npos) {
      row.error = LinePrefix(row.line) + "the " + std::string(kNamedBoxes[box].name) +
                  " field holds a NUL byte: this is not a text file";
      return row;
    }
    const bool words = kNamedBoxes[box].box == &BirthBoxes::name || kNamedBoxes[box].box == &BirthBoxes::address;
    if (!words && records_.separator() == ';') std::replace(text.begin(), text.end(), ',', '.');
    if (kNamedBoxes[box].box == &BirthBoxes::correction && Folded(text).empty()) text = "0";
    boxes.*kNamedBoxes[box].box = std::move(text);
  }
  for (const std::size_t field : ignoredIndex_) row.otherFields.push_back(DecodeFileText(record->fields[field]));
  row.boxes = std::move(boxes);
  return row;
}

}  // namespace orvano::birthfiles

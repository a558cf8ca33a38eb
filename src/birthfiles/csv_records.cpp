// Splitting CSV text into records and fields, tracking the line of each.
#include "birthfiles/csv_records.h"

namespace orvano::birthfiles {
namespace {

char SeparatorOf(const std::string& firstLine) {
  bool inQuotes = false;
  bool comma = false;
  bool semicolon = false;
  for (const char c : firstLine) {
    if (c == '"') inQuotes = !inQuotes;
    if (inQuotes) continue;
    comma = comma || c == ',';
    semicolon = semicolon || c == ';';
  }
  return semicolon && !comma ? ';' : ',';
}

}  // namespace

bool CsvRecordReader::ReadLine(std::string& line) {
  if (!std::getline(in_, line)) return false;
  ++line_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::optional<CsvRecord> CsvRecordReader::Next() {
  if (!error_.empty()) return std::nullopt;
  std::string line;
  do {
    if (!ReadLine(line)) return std::nullopt;
  } while (line.empty());
  if (separator_ == 0) separator_ = SeparatorOf(line);

  CsvRecord record;
  record.line = line_;
  std::string field;
  bool inQuotes = false;
  bool quotedField = false;
  std::size_t recordBytes = 0;
  for (;;) {
    recordBytes += line.size() + 1;
    if (recordBytes > kMaxRecordBytes) {
      error_ = "line " + std::to_string(record.line) + ": a record longer than 1 MiB";
      return std::nullopt;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (inQuotes) {
        if (c != '"') {
          field += c;
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          inQuotes = false;
        }
      } else if (c == '"' && !quotedField && field.find_first_not_of(" \t") == std::string::npos) {
        field.clear();
        inQuotes = quotedField = true;
      } else if (c == separator_) {
        record.fields.push_back(std::move(field));
        field.clear();
        quotedField = false;
      } else if (c == '"') {
        error_ = "line " + std::to_string(line_) + ": a quote inside an unquoted field";
        return std::nullopt;
      } else if (!quotedField || c == ' ' || c == '\t') {
        if (!quotedField) field += c;
      } else {
        error_ = "line " + std::to_string(line_) + ": text after a quoted field";
        return std::nullopt;
      }
    }
    if (!inQuotes) break;
    // A quoted field goes on over the line break.
    field += '\n';
    if (!ReadLine(line)) {
      error_ = "line " + std::to_string(record.line) + ": a quoted field is not closed before the end";
      return std::nullopt;
    }
  }
  record.fields.push_back(std::move(field));
  return record;
}

std::string CsvField(const std::string& text, char separator) {
  const bool plain =
      text.find_first_of(std::string{'"', '\n', '\r', separator}) == std::string::npos &&
      (text.empty() || (text.front() != ' ' && text.back() != ' '));
  if (plain) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace orvano::birthfiles

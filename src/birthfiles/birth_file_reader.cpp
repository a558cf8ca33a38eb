// Choosing the reader of a birth file by its extension, and the charts of a file or a folder.
#include "birthfiles/birth_file_reader.h"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <utility>

#include "birthfiles/csv_charts.h"
#include "birthfiles/file_bytes.h"
#include "birthfiles/jhd_format.h"
#include "birthfiles/orv_format.h"
#include "birthfiles/text_decoding.h"

namespace orvano::birthfiles {

std::optional<FileKind> BirthFileKindOf(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
  if (extension == ".orv") return FileKind::kOrv;
  if (extension == ".jhd") return FileKind::kJhd;
  if (extension == ".csv") return FileKind::kCsv;
  return std::nullopt;
}

namespace {

// "line 4: why" of a reader as "FILE:4: why", and any other error as "FILE: why".
std::string PlacedError(const std::string& path, const std::string& readerError) {
  constexpr std::string_view kLine = "line ";
  if (readerError.rfind(kLine, 0) == 0) return path + ":" + readerError.substr(kLine.size());
  return path + ": " + readerError;
}

std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The rows of a CSV file from `first` on, each to visit until it declines.
bool VisitCsvRows(const std::string& path, const std::string& bytes, std::size_t first,
                  const std::function<bool(BirthFileEntry)>& visit) {
  std::istringstream in(bytes);
  CsvChartReader reader(in);
  if (!reader.ReadHeader()) {
    visit({std::nullopt, PlacedError(path, reader.error())});
    return false;
  }
  std::vector<std::string> notes;
  for (const auto& column : reader.ignoredColumns()) notes.push_back("the column '" + column + "' is not read");
  bool allGood = true;
  for (std::size_t index = 1;; ++index) {
    auto next = reader.Next();
    if (!next) {
      if (!reader.error().empty()) {
        visit({std::nullopt, PlacedError(path, reader.error())});
        return false;
      }
      if (index <= first)
        visit({std::nullopt, path + ": the file has " + std::to_string(index - 1) +
                                 " chart rows, so there is no row " + std::to_string(first)});
      return allGood && index > first;
    }
    if (index < first) continue;
    BirthFileEntry entry;
    if (next->boxes) {
      entry.chart = BirthFileChart{std::move(*next->boxes), notes, path, path + ":" + std::to_string(next->line)};
    } else {
      entry.error = PlacedError(path, next->error);
      allGood = false;
    }
    if (!visit(std::move(entry))) return allGood;
  }
}

// The charts of one file from its `first` chart on.
bool VisitFile(const std::string& path, std::size_t first, const std::function<bool(BirthFileEntry)>& visit) {
  const auto kind = BirthFileKindOf(path);
  const auto fail = [&visit](std::string error) {
    visit({std::nullopt, std::move(error)});
    return false;
  };
  if (!kind) return fail(path + ": not a birth file this program reads; give a .orv, .jhd or .csv file");
  if (*kind != FileKind::kCsv && first != 1)
    return fail(path + ": holds one chart; --row is for CSV files of many charts");
  std::string readError;
  const bool list = *kind == FileKind::kCsv;
  const auto bytes = ReadFileBytes(path, list ? kChartListFileLimit : kChartFileLimit, readError,
                                   list ? BeyondLimit::kRefuse : BeyondLimit::kReadTheStart);
  if (!bytes) return fail(readError);
  switch (*kind) {
    case FileKind::kOrv:
      visit({BirthFileChart{ParseOrvText(*bytes), {}, path, path}, {}});
      return true;
    case FileKind::kJhd: {
      auto jhd = ParseJhd(DecodeFileText(*bytes), readError);
      if (!jhd) return fail(PlacedError(path, readError));
      jhd->boxes.name = StemOf(path);
      visit({BirthFileChart{std::move(jhd->boxes), std::move(jhd->notes), path, path}, {}});
      return true;
    }
    case FileKind::kCsv:
      return VisitCsvRows(path, *bytes, first, visit);
  }
  return false;
}

}  // namespace

std::optional<BirthFileChart> ReadBirthFileChart(const std::string& path, std::size_t row,
                                                 std::string& error) {
  std::optional<BirthFileChart> found;
  VisitFile(path, row, [&](BirthFileEntry entry) {
    found = std::move(entry.chart);
    error = std::move(entry.error);
    return false;
  });
  return found;
}

bool ForEachBirthFileChart(const std::string& path, const std::function<bool(BirthFileEntry)>& visit) {
  std::error_code failure;
  if (!std::filesystem::is_directory(path, failure)) return VisitFile(path, 1, visit);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(path, failure))
    if (BirthFileKindOf(entry.path().string()) && entry.is_regular_file(failure)) files.push_back(entry.path().string());
  if (failure) {
    visit({std::nullopt, path + ": cannot list the folder: " + failure.message()});
    return false;
  }
  std::sort(files.begin(), files.end());
  bool allGood = true;
  bool going = true;
  const auto keepGoing = [&](BirthFileEntry entry) { return going = visit(std::move(entry)); };
  for (const std::string& file : files) {
    allGood = VisitFile(file, 1, keepGoing) && allGood;
    if (!going) break;
  }
  return allGood;
}

}  // namespace orvano::birthfiles

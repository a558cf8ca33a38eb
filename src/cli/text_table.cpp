#include "cli/text_table.h"

#include <algorithm>
#include <utility>

#include "cli/cp1252.h"

namespace orvano::cli {

TextTable::TextTable(std::vector<std::string> headings) : headings_(std::move(headings)) {}

void TextTable::AddRow(std::vector<std::string> cells) {
  cells.resize(headings_.size());
  rows_.push_back(std::move(cells));
}

void TextTable::AppendLine(const std::vector<std::string>& cells,
                           const std::vector<std::size_t>& widths, std::string& out) const {
  std::string line;
  for (std::size_t column = 0; column < cells.size(); ++column) {
    if (column > 0) line += "  ";
    line += cells[column];
    line.append(widths[column] - cells[column].size(), ' ');
  }
  line.erase(line.find_last_not_of(' ') + 1);
  out += Cp1252ToUtf8(line);
  out += '\n';
}

void TextTable::AppendTo(std::string& out) const {
  std::vector<std::size_t> widths(headings_.size());
  for (std::size_t column = 0; column < headings_.size(); ++column) {
    widths[column] = headings_[column].size();
    for (const auto& row : rows_) widths[column] = std::max(widths[column], row[column].size());
  }
  AppendLine(headings_, widths, out);
  for (const auto& row : rows_) AppendLine(row, widths, out);
}

}  // namespace orvano::cli

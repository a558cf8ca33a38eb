// A table of text columns aligned with blanks, the way the window's report
// lists show them. Cells are Windows-1252 engine texts (one byte, one
// character), so widths are counted before the text becomes UTF-8.
#pragma once

#include <string>
#include <vector>

namespace orvano::cli {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> headings);

  void AddRow(std::vector<std::string> cells);
  // Appends the heading line and the rows as UTF-8 lines, columns separated
  // by two blanks, without trailing blanks.
  void AppendTo(std::string& out) const;

 private:
  void AppendLine(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths,
                  std::string& out) const;

  std::vector<std::string> headings_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace orvano::cli

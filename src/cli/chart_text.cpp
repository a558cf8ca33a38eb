#include "cli/chart_text.h"

#include <span>
#include <utility>

#include "analysis/result_layout.h"
#include "cli/cp1252.h"
#include "cli/text_table.h"

namespace orvano::cli {
namespace {

void AppendLine(std::string_view cp1252, std::string& out) {
  out += Cp1252ToUtf8(cp1252);
  out += '\n';
}

void AppendList(std::span<const std::string_view> headings, std::vector<analysis::ResultRow> rows,
                std::string& out) {
  TextTable table(std::vector<std::string>(headings.begin(), headings.end()));
  for (analysis::ResultRow& row : rows) table.AddRow(std::move(row));
  table.AppendTo(out);
}

}  // namespace

void AppendChartText(const horoscope::THorosVCL& horoscope, std::string& out) {
  for (const std::string& line : analysis::MemoLines(horoscope)) AppendLine(line, out);
  out += '\n';
  AppendList(analysis::kDetailsHeadings, analysis::DetailsRows(horoscope), out);
  out += '\n';
  AppendList(analysis::kDasaHeadings, analysis::DasaRows(horoscope), out);
  AppendLine(analysis::DasaSummary(horoscope), out);
  out += '\n';
  AppendList(analysis::kAshtakHeadings, analysis::AshtakRows(horoscope), out);
}

}  // namespace orvano::cli

#include "app/widgets/result_texts.h"

#include "analysis/result_layout.h"
#include "chart/windows1252_qt.h"

namespace orvano::app {
namespace {

template <typename Texts>
QStringList Converted(const Texts& texts) {
  QStringList converted;
  converted.reserve(static_cast<qsizetype>(texts.size()));
  for (const auto& text : texts) converted << chart::FromWindows1252(text);
  return converted;
}

QList<ListRow> ConvertedRows(const std::vector<analysis::ResultRow>& rows) {
  QList<ListRow> converted;
  converted.reserve(static_cast<qsizetype>(rows.size()));
  for (const analysis::ResultRow& row : rows) converted << Converted(row);
  return converted;
}

}  // namespace

QStringList MemoLines(const horoscope::THorosVCL& h) { return Converted(analysis::MemoLines(h)); }

QList<ListRow> DetailsRows(const horoscope::THorosVCL& h) {
  return ConvertedRows(analysis::DetailsRows(h));
}

QList<ListRow> DasaRows(const horoscope::THorosVCL& h) {
  return ConvertedRows(analysis::DasaRows(h));
}

QList<ListRow> AshtakRows(const horoscope::THorosVCL& h) {
  return ConvertedRows(analysis::AshtakRows(h));
}

QString DasaSummary(const horoscope::THorosVCL& h) {
  return chart::FromWindows1252(analysis::DasaSummary(h));
}

QStringList Headings(std::span<const std::string_view> headings) { return Converted(headings); }

}  // namespace orvano::app

#include "app/result_texts.h"

#include "analysis/result_layout.h"
#include "app/ansi_text.h"

namespace orvano::app {
namespace {

template <typename Texts>
QStringList FromAnsiTexts(const Texts& texts) {
  QStringList converted;
  converted.reserve(static_cast<qsizetype>(texts.size()));
  for (const auto& text : texts) converted << FromAnsi(text);
  return converted;
}

QList<ListRow> FromAnsiRows(const std::vector<analysis::ResultRow>& rows) {
  QList<ListRow> converted;
  converted.reserve(static_cast<qsizetype>(rows.size()));
  for (const analysis::ResultRow& row : rows) converted << FromAnsiTexts(row);
  return converted;
}

}  // namespace

QStringList MemoLines(const horoscope::THorosVCL& h) { return FromAnsiTexts(analysis::MemoLines(h)); }

QList<ListRow> DetailsRows(const horoscope::THorosVCL& h) {
  return FromAnsiRows(analysis::DetailsRows(h));
}

QList<ListRow> DasaRows(const horoscope::THorosVCL& h) { return FromAnsiRows(analysis::DasaRows(h)); }

QList<ListRow> AshtakRows(const horoscope::THorosVCL& h) {
  return FromAnsiRows(analysis::AshtakRows(h));
}

QString DasaSummary(const horoscope::THorosVCL& h) { return FromAnsi(analysis::DasaSummary(h)); }

QStringList Headings(std::span<const std::string_view> headings) { return FromAnsiTexts(headings); }

}  // namespace orvano::app

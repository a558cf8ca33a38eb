// The texts of the result views as the window shows them: the shared result
// layout of one calculated horoscope, turned into QString.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <span>
#include <string_view>

#include "horoscope/horos_vcl.h"

namespace orvano::app {

// The 23 lines of the "Details" memo: a label and a published value each.
QStringList MemoLines(const horoscope::THorosVCL& h);

// One row of a report list: the caption cell and the sub-items after it.
using ListRow = QStringList;

// Rows Sun..Pluto of the planet table, its cells in the list's column order.
QList<ListRow> DetailsRows(const horoscope::THorosVCL& h);

// Maha dasa lord, antar lord and end date of each dasa row; none when the
// horoscope counts no rows.
QList<ListRow> DasaRows(const horoscope::THorosVCL& h);

// The eight rows of the Ashtakavarga table (the graha, the twelve signs from
// Aries, and the total); none after a calculation without Full.
QList<ListRow> AshtakRows(const horoscope::THorosVCL& h);

// "Vimsottari - Start <dasa at birth>, Balance: <balance>".
QString DasaSummary(const horoscope::THorosVCL& h);

// The headings of a list's columns.
QStringList Headings(std::span<const std::string_view> headings);

}  // namespace orvano::app

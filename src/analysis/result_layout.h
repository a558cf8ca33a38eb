// What the result views show of one horoscope, laid out once for the window
// and for orvano-cli's text output: the memo lines, the headings and rows of
// the planet, dasa and Ashtakavarga lists, and the dasa summary sentence.
// Every text is the engine's own (single-byte Windows-1252); each front turns
// it into its own encoding at its edge.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "horoscope/horos_vcl.h"

namespace orvano::analysis {

// One row of a report list: the caption cell, then the sub-items.
using ResultRow = std::vector<std::string>;

inline constexpr std::array<std::string_view, 12> kDetailsHeadings = {
    "Graha", "Longitude", "Sign", "House", "Sign", "Dignity",
    "Nakshatra", "Pada", "Dir", "Sign Lord", "Nak Lord", "Sub Lord"};
inline constexpr std::array<std::string_view, 3> kDasaHeadings = {"Maha Dasa", "Antar", "Date"};
inline constexpr std::array<std::string_view, 14> kAshtakHeadings = {
    "Grahas", "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis",
    "Tot"};

// The 23 lines of the "Details" memo: a label and a published value each.
std::vector<std::string> MemoLines(const horoscope::THorosVCL& h);

// Rows Sun..Pluto of the planet table, cells in the list's column order.
std::vector<ResultRow> DetailsRows(const horoscope::THorosVCL& h);

// Maha dasa lord, antar lord and end date of each dasa row; none when the
// horoscope counts no rows.
std::vector<ResultRow> DasaRows(const horoscope::THorosVCL& h);

// The graha, its bindus in the twelve signs from Aries, and the total, for
// the seven planets and the "Tot" row. A calculation without Full leaves the
// table empty, and then there are no rows to show.
std::vector<ResultRow> AshtakRows(const horoscope::THorosVCL& h);

// "Vimsottari - Start <dasa at birth>, Balance: <balance>".
std::string DasaSummary(const horoscope::THorosVCL& h);

}  // namespace orvano::analysis

#include "analysis/result_layout.h"

#include <algorithm>
#include <cstddef>

namespace orvano::analysis {
namespace {

using horoscope::THorosVCL;

// printf's "%2d": right-aligned in at least two characters.
std::string TwoWide(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

std::string Labelled(std::string_view label, std::string_view value) {
  std::string line(label);
  line += value;
  return line;
}

// The list shows the pada (cell 12) before the direction (cell 8).
constexpr std::array<std::size_t, 12> kDetailsCellOrder = {1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 11};
constexpr std::size_t kDetailsRows = 12;
constexpr std::size_t kAshtakListRows = 8;

}  // namespace

std::vector<std::string> MemoLines(const THorosVCL& h) {
  return {
      Labelled("Lagna: ", h.Lagna),
      Labelled(" -Lord: ", h.LagnaLord),
      Labelled("Rashi: ", h.Rashi),
      Labelled(" -Lord: ", h.RashiLord),
      Labelled("Dasa: ", h.DasaBorn),
      Labelled("Lunar Day: ", TwoWide(h.LunarDay)),
      Labelled(" -Tithi: ", h.Tithi),
      Labelled(" -Paksha: ", h.Paksha),
      Labelled("Nakshatra: ", h.Nakshatra),
      Labelled(" -Num: ", TwoWide(h.NakshatraNum + 1)),  // the property counts from 0
      Labelled(" -Pada: ", TwoWide(h.NakshatraPada)),
      Labelled(" -Lord: ", h.NakshatraLord),
      Labelled("Yoga: ", h.Yoga),
      Labelled("Gana: ", h.Gana),
      Labelled("Yoni: ", h.Yoni),
      Labelled("Nadi: ", h.Nadi),
      Labelled("Rajju: ", h.Rajju),
      Labelled("Varna: ", h.Varna),
      Labelled("Mahantarey: ", h.Mahantarey),
      Labelled("Ayanamsa: ", h.Ayanamsa),
      Labelled("Obliquity: ", h.Obliquity),
      Labelled("Sidereal Time: ", h.SiderealTime),
      Labelled("Balance Dasa: ", h.BalDasa),
  };
}

std::vector<ResultRow> DetailsRows(const THorosVCL& h) {
  std::vector<ResultRow> rows;
  for (std::size_t row = 1; row <= kDetailsRows; ++row) {
    ResultRow& cells = rows.emplace_back();
    for (const std::size_t cell : kDetailsCellOrder)
      cells.push_back(h.PlanetDetails[row][cell].str());
  }
  return rows;
}

std::vector<ResultRow> DasaRows(const THorosVCL& h) {
  std::vector<ResultRow> rows;
  const int count = std::clamp(h.BhimFinal, 0, horoscope::kDasaRowCapacity);
  for (std::size_t row = 1; row <= static_cast<std::size_t>(count); ++row) {
    rows.push_back(
        {h.DasaMahaLord[row].str(), h.DasaAntarLord[row].str(), h.DasaEndDate[row].str()});
  }
  return rows;
}

std::vector<ResultRow> AshtakRows(const THorosVCL& h) {
  std::vector<ResultRow> rows;
  if (!h.InputFull()) return rows;
  for (std::size_t row = 1; row <= kAshtakListRows; ++row) {
    ResultRow& cells = rows.emplace_back();
    for (std::size_t column = 1; column <= kAshtakHeadings.size(); ++column)
      cells.push_back(h.AshtakTable[column][row].str());
  }
  return rows;
}

std::string DasaSummary(const THorosVCL& h) {
  return "Vimsottari - Start " + h.DasaBorn.str() + ", Balance: " + h.BalDasa.str();
}

}  // namespace orvano::analysis

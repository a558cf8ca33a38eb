#include "cli/chart_text.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "cli/cp1252.h"
#include "cli/text_table.h"

namespace orvano::cli {
namespace {

using horoscope::THorosVCL;

// printf's "%2d": right-aligned in at least two characters.
std::string RightAlignedTwo(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  return text;
}

struct MemoLine {
  std::string_view label;
  std::string value;  // Windows-1252
};

void AppendMemo(const THorosVCL& h, std::string& out) {
  const std::array<MemoLine, 23> lines = {{
      {"Lagna: ", h.Lagna.str()},
      {" -Lord: ", h.LagnaLord.str()},
      {"Rashi: ", h.Rashi.str()},
      {" -Lord: ", h.RashiLord.str()},
      {"Dasa: ", h.DasaBorn.str()},
      {"Lunar Day: ", RightAlignedTwo(h.LunarDay)},
      {" -Tithi: ", h.Tithi.str()},
      {" -Paksha: ", h.Paksha.str()},
      {"Nakshatra: ", h.Nakshatra.str()},
      // The property counts nakshatras from 0, the memo from 1.
      {" -Num: ", RightAlignedTwo(h.NakshatraNum + 1)},
      {" -Pada: ", RightAlignedTwo(h.NakshatraPada)},
      {" -Lord: ", h.NakshatraLord.str()},
      {"Yoga: ", h.Yoga.str()},
      {"Gana: ", h.Gana.str()},
      {"Yoni: ", h.Yoni.str()},
      {"Nadi: ", h.Nadi.str()},
      {"Rajju: ", h.Rajju.str()},
      {"Varna: ", h.Varna.str()},
      {"Mahantarey: ", h.Mahantarey.str()},
      {"Ayanamsa: ", h.Ayanamsa.str()},
      {"Obliquity: ", h.Obliquity.str()},
      {"Sidereal Time: ", h.SiderealTime.str()},
      {"Balance Dasa: ", h.BalDasa.str()},
  }};
  for (const MemoLine& line : lines) {
    out += line.label;
    out += Cp1252ToUtf8(line.value);
    out += '\n';
  }
}

void AppendDetailsList(const THorosVCL& h, std::string& out) {
  // The list shows cell 12 (pada) before cells 8..11.
  constexpr std::array<int, 12> kCellOfColumn = {1, 2, 3, 4, 5, 6, 7, 12, 8, 9, 10, 11};
  TextTable table({"Graha", "Longitude", "Sign", "House", "Sign", "Dignity", "Nakshatra", "Pada",
                   "Dir", "Sign Lord", "Nak Lord", "Sub Lord"});
  for (int row = 1; row <= 12; ++row) {
    const auto& cells = h.PlanetDetails[static_cast<std::size_t>(row)];
    std::vector<std::string> shown;
    for (const int cell : kCellOfColumn) shown.push_back(cells[static_cast<std::size_t>(cell)].str());
    table.AddRow(std::move(shown));
  }
  table.AppendTo(out);
}

void AppendDasaList(const THorosVCL& h, std::string& out) {
  TextTable table({"Maha Dasa", "Antar", "Date"});
  const int rows = std::clamp(h.BhimFinal, 0, horoscope::kDasaRowCapacity);
  for (std::size_t row = 1; row <= static_cast<std::size_t>(rows); ++row)
    table.AddRow({h.DasaMahaLord[row].str(), h.DasaAntarLord[row].str(), h.DasaEndDate[row].str()});
  table.AppendTo(out);
  out += Cp1252ToUtf8("Vimsottari - Start " + h.DasaBorn.str() + ", Balance: " + h.BalDasa.str());
  out += '\n';
}

void AppendAshtakList(const THorosVCL& h, std::string& out) {
  TextTable table({"Grahas", "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap",
                   "Aqu", "Pis", "Tot"});
  // Only a full calculation fills rows 1..8 (seven planets and "Tot").
  if (h.InputFull()) {
    for (std::size_t row = 1; row <= 8; ++row) {
      std::vector<std::string> cells;
      for (std::size_t column = 1; column <= 14; ++column)
        cells.push_back(h.AshtakTable[column][row].str());
      table.AddRow(std::move(cells));
    }
  }
  table.AppendTo(out);
}

}  // namespace

void AppendChartText(const THorosVCL& horoscope, std::string& out) {
  AppendMemo(horoscope, out);
  out += '\n';
  AppendDetailsList(horoscope, out);
  out += '\n';
  AppendDasaList(horoscope, out);
  out += '\n';
  AppendAshtakList(horoscope, out);
}

}  // namespace orvano::cli

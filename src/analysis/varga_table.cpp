// The sixteen divisional signs of each body, with the body's dignity there.
#include "analysis/varga_table.h"

namespace orvano::analysis {

VargaTable VargaTableOf(const std::array<double, horoscope::kBodyCount>& longitudes) {
  VargaTable table;
  for (std::size_t body = 0; body < table.size(); ++body) {
    for (std::size_t d = 0; d < horoscope::kDivisionRules.size(); ++d) {
      VargaCell& cell = table[body][d];
      cell.sign = horoscope::DivisionSign(horoscope::kDivisionRules[d], longitudes[body]);
      cell.dignity = DignityOf(static_cast<int>(body), cell.sign);
    }
  }
  return table;
}

std::string_view SignShortName(int sign) {
  static constexpr std::array<std::string_view, 13> kShort = {
      "", "Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};
  return sign >= 1 && sign <= 12 ? kShort[static_cast<std::size_t>(sign)] : std::string_view();
}

}  // namespace orvano::analysis

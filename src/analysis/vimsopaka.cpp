// Vimsopaka strength of the seven planets over the sixteen divisions. The
// friendship with a division's sign lord is the compound one, its temporary
// part taken from the rashi chart (D1).
#include "analysis/vimsopaka.h"

#include <cstdio>

namespace orvano::analysis {
namespace {

constexpr std::array<int, 5> kPointsByRelation = {5, 7, 10, 15, 18};  // great enemy .. great friend
constexpr std::size_t kRashi = 0;                                    // D1 column

int RashiSign(const VargaTable& table, int body) {
  return table[static_cast<std::size_t>(body)][kRashi].sign;
}

}  // namespace

int VimsopakaPoints(int planet, int vargaSign, const VargaTable& table) {
  const int lord = SignLordOf(vargaSign);
  if (lord == planet) return 20;
  const Relation relation = CompoundRelation(planet, RashiSign(table, planet), lord, RashiSign(table, lord));
  return kPointsByRelation[static_cast<std::size_t>(relation)];
}

std::array<std::optional<double>, horoscope::kBodyCount> VimsopakaOf(const VargaTable& table) {
  std::array<std::optional<double>, horoscope::kBodyCount> strength{};
  for (int body = 0; body < horoscope::kBodyCount; ++body) {
    if (!IsSevenPlanet(body)) continue;
    double sum = 0;
    for (std::size_t d = 0; d < kShodasavargaWeights.size(); ++d)
      sum += kShodasavargaWeights[d] * VimsopakaPoints(body, table[static_cast<std::size_t>(body)][d].sign, table);
    strength[static_cast<std::size_t>(body)] = sum / 20;
  }
  return strength;
}

std::string VargaCellText(const VargaCell& cell) {
  std::string text(SignShortName(cell.sign));
  switch (cell.dignity) {
    case Dignity::Exalted: text += '+'; break;
    case Dignity::Debilitated: text += '-'; break;
    case Dignity::Own: text += '*'; break;
    case Dignity::None: break;
  }
  return text;
}

std::string VimsopakaText(const std::optional<double>& strength) {
  if (!strength) return {};
  char value[32];
  std::snprintf(value, sizeof value, "%.2f", *strength);
  return value;
}

}  // namespace orvano::analysis

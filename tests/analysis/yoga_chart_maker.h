// Hand-made charts for the yoga tests: "La1 Su5 Mo4 ..." puts each body in
// the middle of a sign (1..12), "Mo@355" at a longitude; bodies left out
// stand at 0 degrees.
#pragma once

#include <array>
#include <sstream>
#include <string>

#include "analysis/yoga/chart_facts.h"
#include "analysis/yoga/yoga_catalogue.h"
#include "horoscope/types.h"

namespace orvano::analysis::yoga {

inline std::array<double, horoscope::kBodyCount> LongitudesOf(const std::string& placements) {
  static const std::array<const char*, 10> kCodes = {"La", "Su", "Me", "Ve", "Ma", "Ju", "Sa", "Mo", "Ra", "Ke"};
  std::array<double, horoscope::kBodyCount> longitudes{};
  std::istringstream words(placements);
  std::string word;
  while (words >> word)
    for (std::size_t body = 0; body < kCodes.size(); ++body)
      if (word.rfind(kCodes[body], 0) == 0)
        longitudes[body] = word[2] == '@' ? std::stod(word.substr(3)) : std::stoi(word.substr(2)) * 30.0 - 15.0;
  return longitudes;
}

inline ChartFacts ChartOf(const std::string& placements) { return FactsOfLongitudes(LongitudesOf(placements)); }

inline const YogaEntry* EntryNamed(const std::string& name) {
  for (const YogaEntry& entry : ShippedCatalogue().entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

}  // namespace orvano::analysis::yoga

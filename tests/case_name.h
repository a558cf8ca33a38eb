// Readable names for the cases of parameterised tables, in the letters,
// digits and underscores that GoogleTest takes: "66.3 N Placidus" becomes
// "66_3_N_Placidus".
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace orvano::testing_names {

inline std::string CaseName(std::string_view text) {
  std::string name;
  for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
  return name.empty() ? std::string("_") : name;
}

}  // namespace orvano::testing_names

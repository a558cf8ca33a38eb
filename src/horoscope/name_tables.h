// Fixed name tables shared by several steps and by the chart and window.
#pragma once

#include <array>
#include <string_view>

namespace orvano::horoscope::names {

// Body names padded to seven characters, body-index order (0 Lagna).
extern const std::array<std::string_view, 13> kBodyName;
// Two-letter body abbreviations, body-index order.
extern const std::array<std::string_view, 13> kBodyAbbreviation;
// Lord names of the sign-lord table, signs 1..12 (index 0 unused).
extern const std::array<std::string_view, 13> kSignLord;
// Sanskrit sign names, signs 1..12 (index 0 unused).
extern const std::array<std::string_view, 13> kSanskritSign;
// English sign names, signs 1..12 (index 0 unused).
extern const std::array<std::string_view, 13> kEnglishSign;
// Nakshatra names, index 0 (Aswini) .. 26 (Revati).
extern const std::array<std::string_view, 27> kNakshatra;

}  // namespace orvano::horoscope::names

/*
 * Holds display names as views of string literals, which last for the whole program, and an
 * entry's position is its only key, so reordering a table would mislabel results without a compile
 * error.
 */
#include "horoscope/name_tables.h"

namespace orvano::horoscope::names {

// The padding spaces are part of each view, so "Sun    " does not compare equal to the unpadded
// "Sun" in kSignLord.
const std::array<std::string_view, 13> kBodyName = {
    "Lagna  ", "Sun    ", "Mercury", "Venus  ", "Mars   ", "Jupiter", "Saturn ",
    "Moon   ", "Rahu   ", "Ketu   ", "Uranus ", "Neptune", "Pluto  "};

const std::array<std::string_view, 13> kBodyAbbreviation = {
    "As", "Su", "Me", "Ve", "Ma", "Ju", "Sa", "Mo", "Ra", "Ke", "Ur", "Ne", "Pl"};

const std::array<std::string_view, 13> kSignLord = {
    "",      "Mars",   "Venus",  "Mercury", "Moon",   "Sun",    "Mercury",
    "Venus", "Mars",   "Jupiter", "Saturn", "Saturn", "Jupiter"};

const std::array<std::string_view, 13> kSanskritSign = {
    "",     "Mesha", "Vrishabha", "Mithuna", "Karkata", "Simha", "Kanya",
    "Tula", "Vrischika", "Dhanu", "Makara",  "Kumbha",  "Meena"};

// CuspTextOf picks the entry by trunc(cusp / 30 + 1): a cusp at 45° gives 2, Taurus. A name over
// 14 characters would be cut there.
const std::array<std::string_view, 13> kEnglishSign = {
    "",      "Aries",   "Taurus",      "Gemini",    "Cancer",   "Leo",   "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// With no blank first entry, a nakshatra numbered from 1 needs 1 subtracted before lookup.
const std::array<std::string_view, 27> kNakshatra = {
    "Aswini",           "Bharani",           "Krittika",   "Rohini",      "Mrigashira",
    "Ardra",            "Punarvasu",         "Pushya",     "Aslesha",     "Magha",
    "Purva Phalguni",   "Uttara Phalguni",   "Hastha",     "Chitra",      "Swati",
    "Vishakha",         "Anuradha",          "Jyestha",    "Moola",       "Purvashada",
    "Uttarashada",      "Shravana",          "Dhanistha",  "Shatha Bhishag",
    "Purva Bhadrapada", "Uttara Bhadrapada", "Revati"};

}  // namespace orvano::horoscope::names

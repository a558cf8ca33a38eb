// Names and meanings of the matching terms; each table follows its
// enumeration's order.
#include "analysis/matching_names.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "horoscope/name_tables.h"

namespace orvano::analysis {
namespace {

template <typename Enum, std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < N ? names[index] : std::string_view{};
}

constexpr std::array<std::string_view, 3> kGana = {"Deva", "Manushya", "Rakshasa"};
constexpr std::array<std::string_view, kYoniCount> kYoni = {
    "Horse", "Elephant", "Sheep", "Serpent", "Dog", "Cat", "Rat",
    "Cow", "Buffalo", "Tiger", "Hare", "Monkey", "Mongoose", "Lion"};
constexpr std::array<std::string_view, 3> kNadi = {"Adi", "Madhya", "Antya"};
constexpr std::array<std::string_view, 5> kRajju = {"Pada", "Kati", "Nabhi", "Kanta", "Sira"};
constexpr std::array<std::string_view, 4> kVarna = {"Brahmin", "Kshatriya", "Vaishya", "Shudra"};
constexpr std::array<std::string_view, kVashyaCount> kVashya = {"Chatushpada", "Manava", "Jalachara",
                                                                "Vanachara", "Keeta"};
constexpr std::array<std::string_view, kLordCount> kLord = {"Sun", "Moon", "Mars", "Mercury",
                                                            "Jupiter", "Venus", "Saturn"};
constexpr std::array<std::string_view, kKutaCount> kKuta = {
    "Varna", "Vashya", "Tara", "Yoni", "Graha maitri", "Gana", "Bhakoot", "Nadi"};
constexpr std::array<std::string_view, kKutaCount> kKutaMeaning = {
    "Temperament and outlook: the groom's varna equal to or above the bride's",
    "Mutual attraction and sway of the Moon signs",
    "Health and fortune from the count of birth stars both ways",
    "Physical and instinctive accord of the birth-star animals",
    "Friendship of the lords of the two Moon signs",
    "Nature: divine, human or demonic birth star",
    "Family welfare from the distance of the Moon signs",
    "Health and progeny: the two birth stars in different nadis"};
constexpr std::array<std::string_view, 5> kCancellation = {
    "same Moon sign, different nakshatras", "same nakshatra, different Moon signs",
    "same nakshatra, different padas", "both Moon signs have the same lord",
    "the Moon-sign lords are mutual friends"};
constexpr std::array<std::string_view, kPoruthamCount> kPorutham = {
    "Dina", "Gana", "Mahendra", "Stree deergha", "Yoni", "Rasi", "Rasiyathipathi", "Vasya", "Rajju", "Vedha"};
constexpr std::array<std::string_view, 3> kVerdict = {
    "Good match", "Acceptable match", "Not recommended"};
constexpr std::array<std::string_view, kMarsReferenceCount> kReference = {"Lagna", "Moon", "Venus"};
constexpr std::array<std::string_view, 8> kException = {
    "Mars in the 2nd in Gemini or Virgo", "Mars in the 4th in Aries or Scorpio",
    "Mars in the 7th in Cancer or Capricorn", "Mars in the 8th in Sagittarius or Pisces",
    "Mars in the 12th in Taurus or Libra", "Mars in Leo or Aquarius",
    "Mars with Jupiter or the Moon", "Jupiter or Venus in the Lagna"};
constexpr std::array<std::string_view, 4> kBalance = {
    "Neither chart is afflicted", "Both charts are afflicted: the afflictions cancel",
    "Only the bride's chart is afflicted", "Only the groom's chart is afflicted"};

}  // namespace

std::string_view NameOf(Gana gana) { return Lookup(kGana, gana); }
std::string_view NameOf(Yoni yoni) { return Lookup(kYoni, yoni); }
std::string_view NameOf(Nadi nadi) { return Lookup(kNadi, nadi); }
std::string_view NameOf(Rajju rajju) { return Lookup(kRajju, rajju); }
std::string_view NameOf(Varna varna) { return Lookup(kVarna, varna); }
std::string_view NameOf(Vashya vashya) { return Lookup(kVashya, vashya); }
std::string_view NameOf(Lord lord) { return Lookup(kLord, lord); }
std::string_view NameOf(Kuta kuta) { return Lookup(kKuta, kuta); }
std::string_view MeaningOf(Kuta kuta) { return Lookup(kKutaMeaning, kuta); }
std::string_view KutaValueOf(Kuta kuta, const BirthStar& star) {
  const NakshatraClasses& classes = ClassesOfNakshatra(star.nakshatra);
  switch (kuta) {
    case Kuta::Varna: return NameOf(VarnaOfSign(star.sign));
    case Kuta::Vashya: return NameOf(VashyaOfSign(star.sign, star.degreesInSign));
    case Kuta::Tara: return horoscope::names::kNakshatra[static_cast<std::size_t>(std::clamp(star.nakshatra, 0, kNakshatraCount - 1))];
    case Kuta::Yoni: return NameOf(classes.yoni);
    case Kuta::GrahaMaitri: return NameOf(LordOfSign(star.sign));
    case Kuta::Gana: return NameOf(classes.gana);
    case Kuta::Bhakoot: return horoscope::names::kEnglishSign[static_cast<std::size_t>(std::clamp(star.sign, 1, kSignCount))];
    case Kuta::Nadi: return NameOf(classes.nadi);
  }
  return {};
}

std::string_view NameOf(DoshaCancellation rule) { return Lookup(kCancellation, rule); }
std::string_view NameOf(Porutham porutham) { return Lookup(kPorutham, porutham); }
std::string_view NameOf(PoruthamVerdict verdict) { return Lookup(kVerdict, verdict); }
std::string_view NameOf(MarsReference reference) { return Lookup(kReference, reference); }
std::string_view NameOf(MarsException exception) { return Lookup(kException, exception); }
std::string_view NameOf(MarsBalance balance) { return Lookup(kBalance, balance); }

}  // namespace orvano::analysis

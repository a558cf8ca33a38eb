// The names of the Shadbala sub-parts and groups, and the rule each follows
// in words, for tables, JSON and tooltips.
#include <array>
#include <cstddef>

#include "analysis/strength/shadbala.h"

namespace orvano::analysis {
namespace {

struct PartText {
  ShadbalaGroup group;
  std::string_view name;
  std::string_view rule;
};

constexpr std::array<PartText, kShadbalaPartCount> kParts = {{
    {ShadbalaGroup::Sthana, "Uccha",
     "Arc from the deep debilitation point, at most 180 degrees, divided by 3: 0..60 (BPHS 27.1)."},
    {ShadbalaGroup::Sthana, "Saptavargaja",
     "In each of rasi, hora, drekkana, saptamsa, navamsa, dvadasamsa and trimsamsa: own sign 30, great friend 20, "
     "friend 15, neutral 10, enemy 4, great enemy 2 by the compound relationship to the sign's lord; "
     "moolatrikona in the rasi 45 (BPHS 27.2-4)."},
    {ShadbalaGroup::Sthana, "Ojayugma",
     "Moon and Venus 15 each in an even rasi and an even navamsa, the others in odd ones: 0..30 (BPHS 27, "
     "Sthana Bala)."},
    {ShadbalaGroup::Sthana, "Kendradi",
     "Kendra 60, panapara 30, apoklima 15, in the chosen houses (BPHS 27, Sthana Bala)."},
    {ShadbalaGroup::Sthana, "Drekkana",
     "15 to Sun, Mars, Jupiter in the first drekkana, to Mercury, Saturn in the second, to Moon, Venus in the "
     "third (BPHS 27, Sthana Bala)."},
    {ShadbalaGroup::Dig, "Dig",
     "Arc from the powerless point (the cusp opposite the house of strength: 1st for Jupiter, Mercury; 10th for "
     "Sun, Mars; 7th for Saturn; 4th for Moon, Venus) divided by 3: 0..60 (BPHS 27, Dig Bala)."},
    {ShadbalaGroup::Kala, "Nathonnatha",
     "Sun, Jupiter, Venus 60 at midday, 0 at midnight; Moon, Mars, Saturn the reverse; Mercury 60 always "
     "(BPHS 27, Nathonnatha Bala)."},
    {ShadbalaGroup::Kala, "Paksha",
     "Moon's arc from the Sun divided by 3 to benefics and the Moon, 60 less that to malefics (BPHS 27.10-11)."},
    {ShadbalaGroup::Kala, "Tribhaga",
     "60 to the ruler of the third of the day (Mercury, Sun, Saturn) or night (Moon, Venus, Mars) of birth; "
     "Jupiter 60 always (BPHS 27.12)."},
    {ShadbalaGroup::Kala, "Abda",
     "15 to the lord of the weekday that began the 360-day year of the Creation count (BPHS 27.13)."},
    {ShadbalaGroup::Kala, "Masa",
     "30 to the lord of the weekday that began the 30-day month of the Creation count (BPHS 27.13)."},
    {ShadbalaGroup::Kala, "Vara", "45 to the lord of the weekday, counted from sunrise (BPHS 27.13)."},
    {ShadbalaGroup::Kala, "Hora", "60 to the lord of the hora of birth, horas counted from sunrise (BPHS 27.13)."},
    {ShadbalaGroup::Kala, "Ayana",
     "(24 + declination) x 60/48, the declination counted north for Sun, Mars, Jupiter, Venus, south for Moon, "
     "Saturn, either way for Mercury; doubled for the Sun (BPHS 27, Ayana Bala)."},
    {ShadbalaGroup::Kala, "Yuddha",
     "Planets (Mars to Saturn) within a degree are at war: the difference of their Sthana, Dig and Kala Balas "
     "goes to the stronger and is taken from the weaker (BPHS 27; B.V. Raman, Graha and Bhava Balas, ch. V)."},
    {ShadbalaGroup::Cheshta, "Cheshta",
     "Cheshta kendra (seeghrochcha less the mean of mean and true planet, at most 180) divided by 3; the Sun's "
     "is its Ayana Bala, the Moon's its Paksha Bala (BPHS 27, Cheshta Bala)."},
    {ShadbalaGroup::Naisargika, "Naisargika",
     "Natural strength in sevenths of a rupa: Saturn 1, Mars 2, Mercury 3, Jupiter 4, Venus 5, Moon 6, Sun 7 "
     "(BPHS 27)."},
    {ShadbalaGroup::Drik, "Drik",
     "A quarter of the benefics' aspects less a quarter of the malefics', each the sphuta drishti of BPHS ch. 26 "
     "(BPHS 27, Drik Bala)."},
}};

}  // namespace

ShadbalaGroup GroupOf(ShadbalaPart part) { return kParts[static_cast<std::size_t>(part)].group; }

std::string_view ShadbalaPartName(ShadbalaPart part) { return kParts[static_cast<std::size_t>(part)].name; }

std::string_view ShadbalaPartRule(ShadbalaPart part) { return kParts[static_cast<std::size_t>(part)].rule; }

std::string_view NodeAspectsName(NodeAspects nodes) {
  return nodes == NodeAspects::Excluded ? "excluded" : "malefics";
}

std::string_view ShadbalaGroupName(ShadbalaGroup group) {
  static constexpr std::array<std::string_view, kShadbalaGroupCount> kNames = {"Sthana",  "Dig",        "Kala",
                                                                               "Cheshta", "Naisargika", "Drik"};
  return kNames[static_cast<std::size_t>(group)];
}

}  // namespace orvano::analysis

// The matching tables. Where published tables disagree, the comment beside a
// table says which reading is followed and why.
#include "analysis/matching_tables.h"

#include <algorithm>
#include <utility>

namespace orvano::analysis {
namespace {

using G = Gana;
using Y = Yoni;
using N = Nadi;
using R = Rajju;

// Gana, yoni, nadi and rajju of the 27 nakshatras. Every source agrees on
// these lists: gana from yoginataraj.com/gana-kootam, yoni from
// freehoroscopesonline.in/yonikoota.php, nadi from
// astrologerpanditji.com/nadi-dosh, rajju (feet, waist, navel, neck, head)
// from tirumanaporutham.blogspot.com; they are also the engine's own texts.
constexpr std::array<NakshatraClasses, kNakshatraCount> kNakshatraClasses = {{
    {G::Deva, Y::Horse, N::Adi, R::Pada},            // Aswini
    {G::Manushya, Y::Elephant, N::Madhya, R::Kati},  // Bharani
    {G::Rakshasa, Y::Sheep, N::Antya, R::Nabhi},     // Krittika
    {G::Manushya, Y::Serpent, N::Antya, R::Kanta},   // Rohini
    {G::Deva, Y::Serpent, N::Madhya, R::Sira},       // Mrigashira
    {G::Manushya, Y::Dog, N::Adi, R::Kanta},         // Ardra
    {G::Deva, Y::Cat, N::Adi, R::Nabhi},             // Punarvasu
    {G::Deva, Y::Sheep, N::Madhya, R::Kati},         // Pushya
    {G::Rakshasa, Y::Cat, N::Antya, R::Pada},        // Aslesha
    {G::Rakshasa, Y::Rat, N::Antya, R::Pada},        // Magha
    {G::Manushya, Y::Rat, N::Madhya, R::Kati},       // Purva Phalguni
    {G::Manushya, Y::Cow, N::Adi, R::Nabhi},         // Uttara Phalguni
    {G::Deva, Y::Buffalo, N::Adi, R::Kanta},         // Hastha
    {G::Rakshasa, Y::Tiger, N::Madhya, R::Sira},     // Chitra
    {G::Deva, Y::Buffalo, N::Antya, R::Kanta},       // Swati
    {G::Rakshasa, Y::Tiger, N::Antya, R::Nabhi},     // Vishakha
    {G::Deva, Y::Hare, N::Madhya, R::Kati},          // Anuradha
    {G::Rakshasa, Y::Hare, N::Adi, R::Pada},         // Jyestha
    {G::Rakshasa, Y::Dog, N::Adi, R::Pada},          // Moola
    {G::Manushya, Y::Monkey, N::Madhya, R::Kati},    // Purvashada
    {G::Manushya, Y::Mongoose, N::Antya, R::Nabhi},  // Uttarashada
    {G::Deva, Y::Monkey, N::Antya, R::Kanta},        // Shravana
    {G::Rakshasa, Y::Lion, N::Madhya, R::Sira},      // Dhanistha
    {G::Rakshasa, Y::Horse, N::Adi, R::Kanta},       // Shatha Bhishag
    {G::Manushya, Y::Lion, N::Adi, R::Nabhi},        // Purva Bhadrapada
    {G::Manushya, Y::Cow, N::Madhya, R::Kati},       // Uttara Bhadrapada
    {G::Deva, Y::Elephant, N::Antya, R::Pada},       // Revati
}};

// Varna of the Moon sign, Aries first: the fire signs Kshatriya, earth
// Vaishya, air Shudra, water Brahmin. This is the majority reading
// (microastrology.com, aadri.in, akashvaaniteam.blogspot.com and the engine's
// Varna text); a minority swaps Vaishya and Shudra between earth and air.
constexpr std::array<Varna, kSignCount> kSignVarna = {
    Varna::Kshatriya, Varna::Vaishya, Varna::Shudra, Varna::Brahmin,
    Varna::Kshatriya, Varna::Vaishya, Varna::Shudra, Varna::Brahmin,
    Varna::Kshatriya, Varna::Vaishya, Varna::Shudra, Varna::Brahmin};

// Sign lords, Aries first.
constexpr std::array<Lord, kSignCount> kSignLord = {
    Lord::Mars, Lord::Venus, Lord::Mercury, Lord::Moon, Lord::Sun, Lord::Mercury,
    Lord::Venus, Lord::Mars, Lord::Jupiter, Lord::Saturn, Lord::Saturn, Lord::Jupiter};

// Vashya class of each sign, Aries first; Sagittarius and Capricorn have
// one class for each half (drikpanchang.com, Vashya Kuta; aaps.space,
// vashya-matching): Sagittarius Manava then Chatushpada, Capricorn
// Chatushpada then Jalachara.
constexpr std::array<std::pair<Vashya, Vashya>, kSignCount> kSignVashya = {{
    {Vashya::Chatushpada, Vashya::Chatushpada}, {Vashya::Chatushpada, Vashya::Chatushpada},
    {Vashya::Manava, Vashya::Manava},           {Vashya::Jalachara, Vashya::Jalachara},
    {Vashya::Vanachara, Vashya::Vanachara},     {Vashya::Manava, Vashya::Manava},
    {Vashya::Manava, Vashya::Manava},           {Vashya::Keeta, Vashya::Keeta},
    {Vashya::Manava, Vashya::Chatushpada},      {Vashya::Chatushpada, Vashya::Jalachara},
    {Vashya::Manava, Vashya::Manava},           {Vashya::Jalachara, Vashya::Jalachara},
}};

// Natural friendship of the lords after Parashara, as listed with the graha
// maitri point rules in "Astrology in houses" (windykator.xlx.pl, matching
// of lords of Moon signs). Row: how this lord regards the lord of the column
// (Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn).
constexpr Regard F = Regard::Friend;
constexpr Regard U = Regard::Neutral;
constexpr Regard E = Regard::Enemy;
constexpr std::array<std::array<Regard, kLordCount>, kLordCount> kNaturalRelation = {{
    {F, F, F, U, F, E, E},  // Sun
    {F, F, U, F, U, U, U},  // Moon
    {F, F, F, E, F, U, U},  // Mars
    {F, E, U, F, U, F, U},  // Mercury
    {F, F, F, E, F, E, U},  // Jupiter
    {E, E, U, F, U, F, F},  // Venus
    {E, E, E, F, U, F, F},  // Saturn
}};

// Vashya points, bride's class (row) to groom's (column): the same class 2,
// one amenable to the other 1, the prey of the other 1/2, hostile 0, after
// the rules of aaps.space (vashya-matching). The common published grid is
// symmetric and so is this one.
constexpr std::array<std::array<double, kVashyaCount>, kVashyaCount> kVashyaPoints = {{
    // Chatushpada Manava Jalachara Vanachara Keeta
    {2.0, 1.0, 1.0, 0.5, 1.0},  // Chatushpada
    {1.0, 2.0, 0.5, 0.0, 1.0},  // Manava
    {1.0, 0.5, 2.0, 1.0, 1.0},  // Jalachara
    {0.5, 0.0, 1.0, 2.0, 0.0},  // Vanachara
    {1.0, 1.0, 1.0, 0.0, 2.0},  // Keeta
}};

// Yoni points, bride's yoni (row) to groom's (column), as published with its
// bride rows at saravali.de/astrology/koota_yoni.html. The points grade how
// the two animals regard each other (freehoroscopesonline.in/yonikoota.php:
// one yoni 4, mutual friends 3, neutral 2, enemies 1, sworn enemies 0), one
// relation for a pair whichever partner holds which, so the grid is
// symmetric. That published grid contradicts itself at two pairs, which it
// gives differently in the two rows: Horse with Hare 3 in the Horse row, 1 in
// the Hare row; Buffalo with Lion 1 in the Buffalo row, 2 in the Lion row.
// Both are read here as the earlier row gives them (Horse–Hare 3,
// Buffalo–Lion 1), the values of the common symmetric grid. The sworn
// enemies (0) agree with freehoroscopesonline.in/yonikoota.php.
constexpr std::array<std::array<int, kYoniCount>, kYoniCount> kYoniPoints = {{
    // Hrs Ele Shp Srp Dog Cat Rat Cow Buf Tgr Hre Mnk Mng Lio
    {4, 2, 2, 3, 2, 2, 2, 1, 0, 1, 3, 3, 2, 1},  // Horse
    {2, 4, 3, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 0},  // Elephant
    {2, 3, 4, 2, 1, 2, 1, 3, 3, 1, 2, 0, 3, 1},  // Sheep
    {3, 3, 2, 4, 2, 1, 1, 1, 1, 2, 2, 2, 0, 2},  // Serpent
    {2, 2, 1, 2, 4, 2, 1, 2, 2, 1, 0, 2, 1, 1},  // Dog
    {2, 2, 2, 1, 2, 4, 0, 2, 2, 1, 3, 3, 2, 1},  // Cat
    {2, 2, 1, 1, 1, 0, 4, 2, 2, 2, 2, 2, 1, 2},  // Rat
    {1, 2, 3, 1, 2, 2, 2, 4, 3, 0, 3, 2, 2, 1},  // Cow
    {0, 3, 3, 1, 2, 2, 2, 3, 4, 1, 2, 2, 2, 1},  // Buffalo
    {1, 1, 1, 2, 1, 1, 2, 0, 1, 4, 1, 1, 2, 1},  // Tiger
    {3, 2, 2, 2, 0, 3, 2, 3, 2, 1, 4, 2, 2, 1},  // Hare
    {3, 3, 0, 2, 2, 3, 2, 2, 2, 1, 2, 4, 3, 2},  // Monkey
    {2, 2, 3, 0, 1, 2, 1, 2, 2, 2, 2, 3, 4, 2},  // Mongoose
    {1, 0, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 4},  // Lion
}};

// Gana points, bride's gana (row) to groom's (column). Not symmetric: a Deva
// groom with a Manushya bride earns 6, a Manushya groom with a Deva bride 5;
// a Rakshasa groom with a Deva bride 1, a Deva groom with a Rakshasa bride 0.
// Two of the three readings found give exactly this grid (the Marathi text at
// transliteral.org/pages/z80519063539 and astropankajseth.co.in, gana
// matching); the third (scribd "Gana, Nadi, Bhakuta") is symmetric with 5
// and 1 for the mixed pairs.
constexpr std::array<std::array<int, 3>, 3> kGanaPoints = {{
    // Deva Manushya Rakshasa
    {6, 5, 1},  // Deva bride
    {6, 6, 0},  // Manushya bride
    {0, 0, 6},  // Rakshasa bride
}};

// Vedha: nakshatras that obstruct each other; Mrigashira, Chitra and
// Dhanistha obstruct one another (tirumanaporutham.blogspot.com, the ten
// poruthams).
constexpr std::array<std::pair<int, int>, 15> kVedhaPairs = {{
    {0, 17}, {1, 16}, {2, 15}, {3, 14}, {5, 21}, {6, 20}, {7, 19}, {8, 18},
    {9, 26}, {10, 25}, {11, 24}, {12, 23}, {4, 13}, {4, 22}, {13, 22},
}};

// Vasya porutham: the signs vasya to each sign, Aries first; 0 fills the
// second place of a sign that has one. The classical list of the ten
// poruthams (Muhurta Chintamani, as reproduced in the porutham literature).
constexpr std::array<std::array<int, 2>, kSignCount> kVasyaSigns = {{
    {5, 8}, {4, 7}, {6, 0}, {8, 9}, {7, 0}, {3, 12},
    {10, 6}, {4, 0}, {12, 0}, {1, 11}, {1, 0}, {10, 0},
}};

std::size_t SignIndex(int sign) { return static_cast<std::size_t>(std::clamp(sign, 1, kSignCount) - 1); }
std::size_t Index(auto value) { return static_cast<std::size_t>(value); }

}  // namespace

const NakshatraClasses& ClassesOfNakshatra(int nakshatra) {
  return kNakshatraClasses[static_cast<std::size_t>(std::clamp(nakshatra, 0, kNakshatraCount - 1))];
}

Varna VarnaOfSign(int sign) { return kSignVarna[SignIndex(sign)]; }
Lord LordOfSign(int sign) { return kSignLord[SignIndex(sign)]; }

Vashya VashyaOfSign(int sign, double degreesInSign) {
  const auto& halves = kSignVashya[SignIndex(sign)];
  return degreesInSign < 15.0 ? halves.first : halves.second;
}

Regard NaturalRelation(Lord of, Lord towards) { return kNaturalRelation[Index(of)][Index(towards)]; }

double VashyaPoints(Vashya bride, Vashya groom) { return kVashyaPoints[Index(bride)][Index(groom)]; }
int YoniPoints(Yoni bride, Yoni groom) { return kYoniPoints[Index(bride)][Index(groom)]; }
int GanaPoints(Gana bride, Gana groom) { return kGanaPoints[Index(bride)][Index(groom)]; }

// Mutual friends 5, friend and neutral 4, both neutral 3, friend and enemy
// 1, neutral and enemy 1/2, mutual enemies 0; one lord for both 5.
double LordFriendshipPoints(Lord bride, Lord groom) {
  if (bride == groom) return 5.0;
  const Regard one = NaturalRelation(bride, groom);
  const Regard other = NaturalRelation(groom, bride);
  const int friends = (one == Regard::Friend) + (other == Regard::Friend);
  const int enemies = (one == Regard::Enemy) + (other == Regard::Enemy);
  if (enemies == 0) return friends == 2 ? 5.0 : friends == 1 ? 4.0 : 3.0;
  if (enemies == 2) return 0.0;
  return friends == 1 ? 1.0 : 0.5;
}

bool AreEnemyYonis(Yoni first, Yoni second) {
  return YoniPoints(first, second) == 0 || YoniPoints(second, first) == 0;
}

bool AreVedhaPair(int firstNakshatra, int secondNakshatra) {
  return std::any_of(kVedhaPairs.begin(), kVedhaPairs.end(), [&](const auto& pair) {
    return (pair.first == firstNakshatra && pair.second == secondNakshatra) ||
           (pair.first == secondNakshatra && pair.second == firstNakshatra);
  });
}

bool IsVasyaSign(int fromSign, int toSign) {
  const auto& vasya = kVasyaSigns[SignIndex(fromSign)];
  return vasya[0] == toSign || vasya[1] == toSign;
}

}  // namespace orvano::analysis

// The fixed tables of horoscope matching: the birth-star classes of each
// nakshatra (gana, yoni, nadi, rajju), the classes of each Moon sign (varna,
// vashya, lord), the natural friendships of the sign lords and the point
// tables of the kutas. Each table names its published source in the .cpp.
#pragma once

#include <array>
#include <cstdint>

namespace orvano::analysis {

constexpr int kNakshatraCount = 27;
constexpr int kSignCount = 12;

enum class Gana : std::uint8_t { Deva, Manushya, Rakshasa };
enum class Yoni : std::uint8_t {
  Horse, Elephant, Sheep, Serpent, Dog, Cat, Rat, Cow, Buffalo, Tiger, Hare, Monkey, Mongoose, Lion
};
constexpr int kYoniCount = 14;
enum class Nadi : std::uint8_t { Adi, Madhya, Antya };
enum class Rajju : std::uint8_t { Pada, Kati, Nabhi, Kanta, Sira };
// In falling rank: a groom of the same or a higher varna earns the point.
enum class Varna : std::uint8_t { Brahmin, Kshatriya, Vaishya, Shudra };
enum class Vashya : std::uint8_t { Chatushpada, Manava, Jalachara, Vanachara, Keeta };
constexpr int kVashyaCount = 5;
// The seven sign lords.
enum class Lord : std::uint8_t { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn };
constexpr int kLordCount = 7;
// How one sign lord naturally regards another.
enum class Regard : std::uint8_t { Friend, Neutral, Enemy };

struct NakshatraClasses {
  Gana gana;
  Yoni yoni;
  Nadi nadi;
  Rajju rajju;
};

// Nakshatra 0 (Aswini) .. 26 (Revati).
const NakshatraClasses& ClassesOfNakshatra(int nakshatra);

// Signs 1 (Aries) .. 12 (Pisces).
Varna VarnaOfSign(int sign);
Lord LordOfSign(int sign);
// Sagittarius and Capricorn change class at 15 degrees of the sign.
Vashya VashyaOfSign(int sign, double degreesInSign);

// How the first lord regards the second.
Regard NaturalRelation(Lord of, Lord towards);

// Points of the kutas read from the bride's class to the groom's.
double VashyaPoints(Vashya bride, Vashya groom);
int YoniPoints(Yoni bride, Yoni groom);
int GanaPoints(Gana bride, Gana groom);
// Graha maitri points of the two Moon-sign lords (the same for either order).
double LordFriendshipPoints(Lord bride, Lord groom);

// Yonis that are sworn enemies (no yoni point, no yoni porutham).
bool AreEnemyYonis(Yoni first, Yoni second);
// Nakshatra pairs that obstruct each other (vedha), either order.
bool AreVedhaPair(int firstNakshatra, int secondNakshatra);
// Whether the second sign is vasya (amenable) to the first, by the sign list
// of the ten poruthams.
bool IsVasyaSign(int fromSign, int toSign);

}  // namespace orvano::analysis

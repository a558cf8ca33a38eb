// The details row of each body Sun..Pluto: name, position within the sign,
// sign names and number, dignity, nakshatra and pada, direction, and the sign,
// nakshatra and sub lords of the Krishnamurthy scheme.
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "horoscope/arithmetic.h"
#include "horoscope/name_tables.h"
#include "horoscope/steps.h"
#include "horoscope/text_format.h"

namespace orvano::horoscope {
namespace {

enum Lord : std::uint8_t { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn, Rahu, Ketu };
constexpr std::array<FixedText, 9> kLordName = {
    FixedText::Constant("Sun"),     FixedText::Constant("Moon"),  FixedText::Constant("Mars"),
    FixedText::Constant("Mercury"), FixedText::Constant("Jupiter"), FixedText::Constant("Venus"),
    FixedText::Constant("Saturn"),  FixedText::Constant("Rahu"),    FixedText::Constant("Ketu")};
constexpr FixedText kDirect = FixedText::Constant("Direct");
constexpr FixedText kRetrograde = FixedText::Constant("Retrograde");
constexpr FixedText kUnknown = FixedText::Constant("Unk");

// One sub: from the previous bound (or 0.00) up to `upper`, degrees within the sign.
struct Sub {
  double upper;
  Lord nakshatraLord;
  Lord subLord;
};

// Aries, Leo, Sagittarius.
constexpr std::array<Sub, 22> kFireSubs = {{
    {0.78, Ketu, Ketu},     {3.00, Ketu, Venus},     {3.67, Ketu, Sun},       {4.78, Ketu, Moon},
    {5.56, Ketu, Mars},     {7.56, Ketu, Rahu},      {9.33, Ketu, Jupiter},   {11.44, Ketu, Saturn},
    {13.33, Ketu, Mercury}, {15.56, Venus, Venus},   {16.22, Venus, Sun},     {17.33, Venus, Moon},
    {18.11, Venus, Mars},   {20.11, Venus, Rahu},    {21.89, Venus, Jupiter}, {24.00, Venus, Saturn},
    {25.89, Venus, Mercury}, {26.67, Venus, Ketu},   {27.33, Sun, Sun},       {28.44, Sun, Moon},
    {29.22, Sun, Mars},     {30.00, Sun, Rahu},
}};
// Taurus, Virgo, Capricorn.
constexpr std::array<Sub, 19> kEarthSubs = {{
    {1.22, Sun, Rahu},      {3.00, Sun, Jupiter},    {5.11, Sun, Saturn},     {7.00, Sun, Mercury},
    {7.78, Sun, Ketu},      {10.00, Sun, Venus},     {11.11, Moon, Moon},     {11.89, Moon, Mars},
    {13.89, Moon, Rahu},    {15.67, Moon, Jupiter},  {17.78, Moon, Saturn},   {19.67, Moon, Mercury},
    {20.44, Moon, Ketu},    {22.67, Moon, Venus},    {23.33, Moon, Sun},      {24.11, Mars, Mars},
    {26.11, Mars, Rahu},    {27.89, Mars, Jupiter},  {30.00, Mars, Saturn},
}};
// Gemini, Libra, Aquarius.
constexpr std::array<Sub, 21> kAirSubs = {{
    {1.89, Mars, Mercury},  {2.67, Mars, Ketu},      {4.89, Mars, Venus},     {5.56, Mars, Sun},
    {6.67, Mars, Moon},     {8.67, Rahu, Rahu},      {10.44, Rahu, Jupiter},  {12.56, Rahu, Saturn},
    {14.44, Rahu, Mercury}, {15.22, Rahu, Ketu},     {17.44, Rahu, Venus},    {18.11, Rahu, Sun},
    {19.22, Rahu, Moon},    {20.00, Rahu, Mars},     {21.78, Jupiter, Jupiter}, {23.89, Jupiter, Saturn},
    {25.78, Jupiter, Mercury}, {26.56, Jupiter, Ketu}, {28.78, Jupiter, Venus}, {29.44, Jupiter, Sun},
    {30.00, Jupiter, Moon},
}};
// Cancer, Scorpio, Pisces.
constexpr std::array<Sub, 21> kWaterSubs = {{
    {0.56, Jupiter, Moon},  {1.33, Jupiter, Mars},   {3.33, Jupiter, Rahu},   {5.44, Saturn, Saturn},
    {7.33, Saturn, Mercury}, {8.11, Saturn, Ketu},   {10.33, Saturn, Venus},  {11.00, Saturn, Sun},
    {12.11, Saturn, Moon},  {12.89, Saturn, Mars},   {14.89, Saturn, Rahu},   {16.67, Saturn, Jupiter},
    {18.56, Mercury, Mercury}, {19.33, Mercury, Ketu}, {21.56, Mercury, Venus}, {22.22, Mercury, Sun},
    {23.33, Mercury, Moon}, {24.11, Mercury, Mars},  {26.11, Mercury, Rahu},  {27.89, Mercury, Jupiter},
    {30.00, Mercury, Saturn},
}};

constexpr bool BoundsRise(std::span<const Sub> subs) {
  double lower = 0.0;
  for (const Sub& sub : subs) {
    if (!(sub.upper > lower)) return false;
    lower = sub.upper;
  }
  return true;
}
static_assert(BoundsRise(kFireSubs) && BoundsRise(kEarthSubs) && BoundsRise(kAirSubs) && BoundsRise(kWaterSubs));

std::span<const Sub> SubsOfSign(int sign) {
  switch ((sign - 1) % 4) {
    case 0: return kFireSubs;
    case 1: return kEarthSubs;
    case 2: return kAirSubs;
    default: return kWaterSubs;
  }
}

// Dignity of a body in a sign; the empty text where none applies.
std::string_view DignityOf(int sign, int body) {
  struct Dignities {
    int exalted, strong, weak;  // body indices, 0 for none
  };
  static constexpr std::array<Dignities, 13> kBySign = {{
      {0, 0, 0},
      {kSun, kMars, kSaturn},      // Aries
      {kMoon, 0, kSun},            // Taurus
      {0, 0, 0},                   // Gemini
      {kJupiter, kMoon, kMars},    // Cancer
      {0, kSun, 0},                // Leo
      {kMercury, 0, kVenus},       // Virgo
      {kSaturn, kVenus, kSun},     // Libra
      {0, 0, kMoon},               // Scorpio
      {0, kJupiter, 0},            // Sagittarius
      {kMars, 0, kJupiter},        // Capricorn
      {0, kSaturn, 0},             // Aquarius
      {kVenus, 0, kMercury},       // Pisces
  }};
  const Dignities& d = At(kBySign, sign);
  if (body == d.exalted) return "Exalted";
  if (body == d.strong) return "Strong";
  if (body == d.weak) return "Weak";
  return "";
}

// Direct when the longitude one hour later is not behind: the difference is
// taken in (-180, 180], so a body crossing 0° Aries is judged rightly.
bool IsDirect(double birth, double hourLater) {
  double change = hourLater - birth;
  if (change > 180) change -= 360;
  if (change <= -180) change += 360;
  return change >= 0;
}

}  // namespace

void CalcDetails(const WorkingState& w, THorosVCL& h) {
  for (int r = 1; r <= 12; ++r) {
    const double lambda = w.BirthLongitude[r];
    const int sign = TruncInt(lambda / 30) + 1;
    const double nakshatraValue = lambda * 3 / 40;
    const int nakshatra = TruncInt(nakshatraValue);
    const int pada = TruncInt(Frac(nakshatraValue) * 4) + 1;
    const double withinSign = lambda - 30 * (sign - 1);

    auto& cells = h.PlanetDetails[r];
    cells[1] = names::kBodyName[r];
    cells[2] = FormatDms(withinSign);
    cells[3] = At(names::kSanskritSign, sign);
    cells[4] = FormatInt(sign, 2);
    cells[5] = At(names::kEnglishSign, sign);
    cells[6] = DignityOf(sign, r);
    cells[7] = At(names::kNakshatra, nakshatra);
    cells[8] = IsDirect(lambda, w.HourLaterLongitude[r]) ? kDirect : kRetrograde;
    cells[9] = cells[10] = cells[11] = kUnknown;
    // The subs' spans follow each other without overlap, so the first sub
    // whose bound lies beyond the position is the only one that can hold it.
    double lower = 0.0;
    for (const Sub& sub : SubsOfSign(sign)) {
      if (withinSign < sub.upper) {
        if (withinSign >= lower) {
          cells[9] = names::kSignLord[sign];
          cells[10] = kLordName[sub.nakshatraLord];
          cells[11] = kLordName[sub.subLord];
        }
        break;
      }
      lower = sub.upper;
    }
    cells[12] = FormatInt(pada, 2);

    h.HouseBodyNumber[r] = r;
    h.HouseBodyLongitude[r] = lambda;
  }
}

}  // namespace orvano::horoscope

// Nakshatra dasas as tables. Sources: Brihat Parasara Hora Sastra (R.
// Santhanam's translation), ch. 46 "Dasas of nakshatras", for the lords, years,
// starting stars and conditions; P.V.R. Narasimha Rao, "Vedic Astrology: An
// Integrated Approach", ch. 5, for the division of a lord's years among the
// stars of its group and for the sub-periods (each period divides among all
// the system's lords from its own lord on, in proportion to their years).
#include "analysis/dasa/nakshatra_dasas.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "horoscope/arithmetic.h"

namespace orvano::analysis::dasa {
namespace {

constexpr int kSun = 1, kMercury = 2, kVenus = 3, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8,
              kKetu = 9;
constexpr double kStarSpan = 360.0 / 27;

// How the Moon's star picks the lord running at birth.
enum class Placement {
  kCountFrom,    // count the stars from startStar to the Moon's, add `offset`, the remainder by the lord count
  kCountBackTo,  // count from the Moon's star to startStar
  kGroups,       // from startStar on, each lord rules groupSize consecutive stars in turn
};

using Rule = Applicability (*)(const ChartFacts&);

struct NakshatraTable {
  std::string_view id, title, source;
  int count;
  std::array<int, 9> lords;
  std::array<double, 9> years;
  Placement placement;
  int startStar;
  int offset;
  std::array<int, 9> groupSize;
  bool withAbhijit;
  Rule rule;
  std::array<std::string_view, 9> alias;
};

Applicability Verdict(bool applies, const std::string& condition) {
  return {applies, std::string(applies ? "applies because " : "does not apply because ") + condition};
}

std::string Named(int body) { return std::string(GrahaName(body)); }
std::string Sign(int sign) { return std::string(SignName(sign)); }
int SignOfBody(const ChartFacts& f, int body) { return SignOf(f.longitude[static_cast<std::size_t>(body)]); }

Applicability Always(const ChartFacts&) { return {true, "applies because it holds for every chart (BPHS ch. 46: the dasa of general use)"}; }
Applicability YoginiAlways(const ChartFacts&) { return {true, "applies because it holds for every chart (no condition is laid down)"}; }

// BPHS ch. 46: Ashtottari when Rahu, not in the lagna, is in a kendra or trikona from the lagna lord.
Applicability AshtottariRule(const ChartFacts& f) {
  const int lagna = SignOfBody(f, 0);
  const int lord = SignLord(lagna);
  const int house = HouseFrom(SignOfBody(f, lord), SignOfBody(f, kRahu));
  const bool kendraOrTrikona = house == 1 || house == 4 || house == 7 || house == 10 || house == 5 || house == 9;
  const bool inLagna = SignOfBody(f, kRahu) == lagna;
  return Verdict(kendraOrTrikona && !inLagna,
                 "Rahu is in house " + std::to_string(house) + " from the lagna lord " + Named(lord) +
                     (inLagna ? " but in the lagna" : "") + " (needed: a kendra or trikona, not the lagna)");
}

// BPHS ch. 46: Shodasottari when, in the dark fortnight, the lagna is in the Moon's hora, or, in the bright
// fortnight, in the Sun's.
Applicability ShodasottariRule(const ChartFacts& f) {
  const bool bright = BrightFortnight(f);
  const bool sunHora = InSunHora(f.longitude[0]);
  return Verdict(bright == sunHora, std::string("the lagna is in the ") + (sunHora ? "Sun's" : "Moon's") +
                                        " hora in the " + (bright ? "bright" : "dark") +
                                        " fortnight (needed: the Sun's in the bright, the Moon's in the dark)");
}

// BPHS ch. 46: Dwadasottari when the lagna is in a navamsa of Venus (Taurus or Libra).
Applicability DwadasottariRule(const ChartFacts& f) {
  const int navamsa = NavamsaSign(f.longitude[0]);
  return Verdict(SignLord(navamsa) == kVenus,
                 "the lagna's navamsa is " + Sign(navamsa) + " (needed: Taurus or Libra, Venus's)");
}

// BPHS ch. 46: Panchottari when the lagna is Cancer and in the dwadasamsa of Cancer.
Applicability PanchottariRule(const ChartFacts& f) {
  const int lagna = SignOfBody(f, 0);
  const int dwadasamsa = DwadasamsaSign(f.longitude[0]);
  return Verdict(lagna == 3 && dwadasamsa == 3, "the lagna is " + Sign(lagna) + " in the dwadasamsa of " +
                                                    Sign(dwadasamsa) + " (needed: Cancer in Cancer's)");
}

// BPHS ch. 46: Shatabdika when the lagna is vargottama (the same sign in rasi and navamsa).
Applicability ShatabdikaRule(const ChartFacts& f) {
  const int lagna = SignOfBody(f, 0);
  const int navamsa = NavamsaSign(f.longitude[0]);
  return Verdict(lagna == navamsa, "the lagna is " + Sign(lagna) + " with the navamsa " + Sign(navamsa) +
                                       " (needed: the same sign, vargottama)");
}

// BPHS ch. 46: Chaturashiti-sama when the lord of the tenth is in the tenth.
Applicability ChaturashitiRule(const ChartFacts& f) {
  const int tenth = (SignOfBody(f, 0) + 9) % 12;
  const int lord = SignLord(tenth);
  const int house = HouseFrom(SignOfBody(f, 0), SignOfBody(f, lord));
  return Verdict(house == 10, "the tenth lord " + Named(lord) + " is in house " + std::to_string(house) +
                                  " (needed: the tenth)");
}

// BPHS ch. 46: Dwisaptati-sama when the lagna lord is in the seventh or the seventh lord in the lagna.
Applicability DwisaptatiRule(const ChartFacts& f) {
  const int lagna = SignOfBody(f, 0);
  const int lagnaLord = SignLord(lagna);
  const int seventhLord = SignLord(lagna + 6);
  const int lagnaLordHouse = HouseFrom(lagna, SignOfBody(f, lagnaLord));
  const int seventhLordHouse = HouseFrom(lagna, SignOfBody(f, seventhLord));
  return Verdict(lagnaLordHouse == 7 || seventhLordHouse == 1,
                 "the lagna lord " + Named(lagnaLord) + " is in house " + std::to_string(lagnaLordHouse) +
                     " and the seventh lord " + Named(seventhLord) + " in house " + std::to_string(seventhLordHouse) +
                     " (needed: the lagna lord in the seventh or the seventh lord in the lagna)");
}

// BPHS ch. 46: Shashtihayani when the Sun is in the lagna.
Applicability ShashtihayaniRule(const ChartFacts& f) {
  const int house = HouseFrom(SignOfBody(f, 0), SignOfBody(f, kSun));
  return Verdict(house == 1, "the Sun is in house " + std::to_string(house) + " (needed: the lagna)");
}

// BPHS ch. 46: Shat-trimsa-sama for a birth by day with the lagna in the Sun's hora, or by night in the Moon's.
Applicability ShatTrimsaRule(const ChartFacts& f) {
  const bool day = DayBirth(f);
  const bool sunHora = InSunHora(f.longitude[0]);
  return Verdict(day == sunHora, std::string("the birth is by ") + (day ? "day" : "night") + " with the lagna in the " +
                                     (sunHora ? "Sun's" : "Moon's") +
                                     " hora (needed: the Sun's by day, the Moon's by night)");
}

constexpr std::array<int, 9> kNoGroups{};
constexpr std::array<std::string_view, 9> kNoAlias{};

// Stars 0 Ashwini .. 26 Revati.
constexpr int kArdra = 5, kPushya = 7, kSwati = 14, kAnuradha = 16, kMula = 18, kShravana = 21, kRevati = 26;

const std::array<NakshatraTable, 11> kTables = {{
    {"vimsottari", "Vimsottari", "BPHS ch. 46", 9,
     {kKetu, kVenus, kSun, kMoon, kMars, kRahu, kJupiter, kSaturn, kMercury},
     {7, 20, 6, 10, 7, 18, 16, 19, 17}, Placement::kCountFrom, 0, 0, kNoGroups, false, Always, kNoAlias},
    {"ashtottari", "Ashtottari", "BPHS ch. 46; groups of stars with Abhijit from Ardra", 8,
     {kSun, kMoon, kMars, kMercury, kSaturn, kJupiter, kRahu, kVenus},
     {6, 15, 8, 17, 10, 19, 12, 21}, Placement::kGroups, kArdra, 0, {4, 3, 4, 3, 4, 3, 4, 3}, true, AshtottariRule,
     kNoAlias},
    {"shodasottari", "Shodasottari", "BPHS ch. 46; counted from Pushya", 8,
     {kSun, kMars, kJupiter, kSaturn, kKetu, kMoon, kMercury, kVenus},
     {11, 12, 13, 14, 15, 16, 17, 18}, Placement::kCountFrom, kPushya, 0, kNoGroups, false, ShodasottariRule, kNoAlias},
    {"dwadasottari", "Dwadasottari", "BPHS ch. 46; counted from the Moon's star to Revati", 8,
     {kSun, kJupiter, kKetu, kMercury, kRahu, kMars, kSaturn, kMoon},
     {7, 9, 11, 13, 15, 17, 19, 21}, Placement::kCountBackTo, kRevati, 0, kNoGroups, false, DwadasottariRule,
     kNoAlias},
    {"panchottari", "Panchottari", "BPHS ch. 46; counted from Anuradha", 7,
     {kSun, kMercury, kSaturn, kMars, kVenus, kMoon, kJupiter},
     {12, 13, 14, 15, 16, 17, 18}, Placement::kCountFrom, kAnuradha, 0, kNoGroups, false, PanchottariRule, kNoAlias},
    {"shatabdika", "Shatabdika", "BPHS ch. 46; counted from Revati", 7,
     {kSun, kMoon, kVenus, kMercury, kJupiter, kMars, kSaturn},
     {5, 5, 10, 10, 20, 20, 30}, Placement::kCountFrom, kRevati, 0, kNoGroups, false, ShatabdikaRule, kNoAlias},
    {"chaturashiti-sama", "Chaturashiti-sama", "BPHS ch. 46; counted from Swati", 7,
     {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn},
     {12, 12, 12, 12, 12, 12, 12}, Placement::kCountFrom, kSwati, 0, kNoGroups, false, ChaturashitiRule, kNoAlias},
    {"dwisaptati-sama", "Dwisaptati-sama", "BPHS ch. 46; counted from Mula", 8,
     {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn, kRahu},
     {9, 9, 9, 9, 9, 9, 9, 9}, Placement::kCountFrom, kMula, 0, kNoGroups, false, DwisaptatiRule, kNoAlias},
    {"shashtihayani", "Shashtihayani", "BPHS ch. 46; groups of stars with Abhijit from Ashwini", 8,
     {kJupiter, kSun, kMars, kMoon, kMercury, kVenus, kSaturn, kRahu},
     {10, 10, 10, 6, 6, 6, 6, 6}, Placement::kGroups, 0, 0, {3, 4, 3, 4, 3, 4, 3, 4}, true, ShashtihayaniRule,
     kNoAlias},
    {"shat-trimsa-sama", "Shat-trimsa-sama", "BPHS ch. 46; counted from Shravana", 8,
     {kMoon, kSun, kJupiter, kMars, kMercury, kSaturn, kVenus, kRahu},
     {1, 2, 3, 4, 5, 6, 7, 8}, Placement::kCountFrom, kShravana, 0, kNoGroups, false, ShatTrimsaRule, kNoAlias},
    // BPHS ch. 46 (the Yogini dasa Shiva taught Parvati): the star's number (Ashwini 1) plus 3, the
    // remainder by 8 gives the Yogini at birth, 1 Mangala .. 0 Sankata.
    {"yogini", "Yogini", "BPHS ch. 46; the star's number plus 3, the remainder by 8", 8,
     {kMoon, kSun, kJupiter, kMars, kMercury, kSaturn, kVenus, kRahu},
     {1, 2, 3, 4, 5, 6, 7, 8}, Placement::kCountFrom, 0, 3, kNoGroups, false, YoginiAlways,
     {"Mangala", "Pingala", "Dhanya", "Bhramari", "Bhadrika", "Ulka", "Siddha", "Sankata"}},
}};

int Modulo(int a, int n) { return ((a % n) + n) % n; }

class NakshatraDasa final : public DasaSystem {
 public:
  explicit NakshatraDasa(const NakshatraTable& table) : t_(table) {
    for (int i = 0; i < t_.count; ++i) total_ += t_.years[static_cast<std::size_t>(i)];
  }
  std::string_view Id() const override { return t_.id; }
  std::string_view Title() const override { return t_.title; }
  std::string_view Source() const override { return t_.source; }
  Applicability AppliesTo(const ChartFacts& facts) const override { return t_.rule(facts); }
  std::string_view LordName(int lord) const override { return GrahaName(t_.lords[Index(lord)]); }
  std::string_view LordAlias(int lord) const override { return t_.alias[Index(lord)]; }

  std::vector<DasaPeriod> MahaDasas(const ChartFacts& facts) const override {
    int lord = 0;
    const double elapsed = ElapsedAtBirth(facts.longitude[7], lord);
    std::vector<DasaPeriod> mahas;
    double start = -elapsed;
    while (start < kLifeYears) {
      DasaPeriod maha;
      maha.lord = lord;
      maha.lordName = LordName(lord);
      maha.alias = LordAlias(lord);
      maha.start = start;
      maha.end = start + Years(lord);
      start = maha.end;
      mahas.push_back(maha);
      lord = (lord + 1) % t_.count;
    }
    return mahas;
  }

  std::vector<DasaShare> Divide(const DasaPeriod& parent, int, const ChartFacts&) const override {
    std::vector<DasaShare> shares;
    shares.reserve(static_cast<std::size_t>(t_.count));
    for (int i = 0; i < t_.count; ++i) {
      const int lord = (parent.lord + i) % t_.count;
      shares.push_back({lord, Years(lord) / total_});
    }
    return shares;
  }

 private:
  std::size_t Index(int lord) const { return static_cast<std::size_t>(Modulo(lord, t_.count)); }
  double Years(int lord) const { return t_.years[Index(lord)]; }

  // The lord running at birth and the years of its maha dasa gone by then.
  double ElapsedAtBirth(double moon, int& lord) const {
    const StarPlace place = StarOf(moon, t_.withAbhijit);
    const int stars = t_.withAbhijit ? 28 : 27;
    switch (t_.placement) {
      case Placement::kCountFrom:
        lord = Modulo(Modulo(place.star - t_.startStar, stars) + t_.offset, t_.count);
        return place.traversed * Years(lord);
      case Placement::kCountBackTo:
        lord = Modulo(Modulo(t_.startStar - place.star, stars) + t_.offset, t_.count);
        return place.traversed * Years(lord);
      case Placement::kGroups:
        break;
    }
    // The lord's years are shared equally among the stars of its group.
    int fromGroupStart = Modulo(place.star - t_.startStar, stars);
    lord = 0;
    while (fromGroupStart >= t_.groupSize[static_cast<std::size_t>(lord)]) {
      fromGroupStart -= t_.groupSize[static_cast<std::size_t>(lord)];
      lord = (lord + 1) % t_.count;
    }
    const double size = t_.groupSize[static_cast<std::size_t>(lord)];
    return (fromGroupStart + place.traversed) / size * Years(lord);
  }

  const NakshatraTable& t_;
  double total_ = 0.0;
};

const std::vector<NakshatraDasa>& Systems() {
  static const std::vector<NakshatraDasa> systems = [] {
    std::vector<NakshatraDasa> all;
    for (const NakshatraTable& table : kTables) all.emplace_back(table);
    return all;
  }();
  return systems;
}

}  // namespace

StarPlace StarOf(double moonLongitude, bool withAbhijit) {
  // As the Vimsottari list reckons it: the place in the cycle of nine stars of 120 degrees.
  const double m = moonLongitude;
  const double x = 9 * horoscope::Frac(m / 120);
  const double cycle = std::floor(m / 120);
  StarPlace place;
  place.star = (cycle >= 0 && cycle < 3 ? static_cast<int>(cycle) : 0) * 9 + horoscope::TruncInt(x);
  place.traversed = horoscope::Frac(x);
  if (!withAbhijit || place.star < 20) return place;
  // Abhijit: the last quarter of Uttara Ashadha and the first fifteenth of Shravana.
  constexpr double kAbhijitStart = 20 * kStarSpan + 0.75 * kStarSpan;
  constexpr double kAbhijitEnd = 21 * kStarSpan + kStarSpan / 15;
  if (m < kAbhijitStart) return {20, (m - 20 * kStarSpan) / (0.75 * kStarSpan)};
  if (m < kAbhijitEnd) return {21, (m - kAbhijitStart) / (kAbhijitEnd - kAbhijitStart)};
  if (place.star == 21) return {22, (m - kAbhijitEnd) / (22 * kStarSpan - kAbhijitEnd)};
  return {place.star + 1, place.traversed};
}

const std::vector<const DasaSystem*>& NakshatraDasaSystems() {
  static const std::vector<const DasaSystem*> list = [] {
    std::vector<const DasaSystem*> all;
    for (const NakshatraDasa& system : Systems()) all.push_back(&system);
    return all;
  }();
  return list;
}

}  // namespace orvano::analysis::dasa

#include "analysis/annual/sahams.h"

#include <cmath>
#include <cstddef>

#include "analysis/angles.h"
#include "analysis/dignity.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {
namespace {

using namespace horoscope;

enum class Kind {
  Body,        // value: 0 the Lagna, 1..7 a planet
  House,       // value: house 1..12
  HouseLord,   // value: house 1..12
  Saham,       // value: an earlier row of the table
  Fixed,       // value: degrees
  Dispositor,  // value: the planet whose sign's lord is meant
  SamarthaA,   // Mars, or Jupiter when Mars rules the Lagna
  SamarthaB,   // the Lagna's lord, or Mars when Mars rules the Lagna
  LagnaLord,
};

struct Point {
  Kind kind;
  int value;
};

struct Formula {
  Point a, b, c;  // a − b + c
};

struct Row {
  std::string_view name;
  Formula day;
  Formula night;
};

constexpr Point kAsc{Kind::Body, kLagna};
constexpr Point P(int body) { return {Kind::Body, body}; }
constexpr Point H(int house) { return {Kind::House, house}; }
constexpr Point L(int house) { return {Kind::HouseLord, house}; }
constexpr Point S(int row) { return {Kind::Saham, row}; }

// By night the first two points change places.
constexpr Row Reversed(std::string_view name, Point a, Point b, Point c) { return {name, {a, b, c}, {b, a, c}}; }
constexpr Row Same(std::string_view name, Point a, Point b, Point c) { return {name, {a, b, c}, {a, b, c}}; }

constexpr int kPunya = 0;
constexpr int kVidya = 1;

constexpr std::array<Row, 38> kRows = {{
    Reversed("Punya", P(kMoon), P(kSun), kAsc),
    Reversed("Vidya", P(kSun), P(kMoon), kAsc),
    Reversed("Yasas", P(kJupiter), S(kPunya), kAsc),
    Reversed("Mitra", P(kJupiter), S(kPunya), P(kVenus)),
    Reversed("Mahatmya", S(kPunya), P(kMars), kAsc),
    Reversed("Asha", P(kSaturn), P(kMars), kAsc),
    Reversed("Samartha", {Kind::SamarthaA, 0}, {Kind::SamarthaB, 0}, kAsc),
    Same("Bhratri", P(kJupiter), P(kSaturn), kAsc),
    Reversed("Gaurava", P(kJupiter), P(kMoon), P(kSun)),
    Reversed("Pitri", P(kSaturn), P(kSun), kAsc),
    Reversed("Rajya", P(kSaturn), P(kSun), kAsc),
    Reversed("Matri", P(kMoon), P(kVenus), kAsc),
    Reversed("Putra", P(kJupiter), P(kMoon), kAsc),
    Reversed("Jeeva", P(kSaturn), P(kJupiter), kAsc),
    Reversed("Karma", P(kMars), P(kMercury), kAsc),
    Same("Roga", kAsc, P(kMoon), kAsc),
    Reversed("Kali", P(kJupiter), P(kMars), kAsc),
    Reversed("Sastra", P(kJupiter), P(kSaturn), P(kMercury)),
    Reversed("Bandhu", P(kMercury), P(kMoon), kAsc),
    Same("Mrityu", H(8), P(kMoon), kAsc),
    Same("Paradesa", H(9), L(9), kAsc),
    Same("Artha", H(2), L(2), kAsc),
    Reversed("Paradara", P(kVenus), P(kSun), kAsc),
    Reversed("Vanika", P(kMoon), P(kMercury), kAsc),
    {"Karyasiddhi", {P(kSaturn), P(kSun), {Kind::Dispositor, kSun}},
     {P(kSaturn), P(kMoon), {Kind::Dispositor, kMoon}}},
    Reversed("Vivaha", P(kVenus), P(kSaturn), kAsc),
    Reversed("Santapa", P(kSaturn), P(kMoon), H(6)),
    Reversed("Sraddha", P(kVenus), P(kMars), kAsc),
    Reversed("Preeti", S(kVidya), S(kPunya), kAsc),
    Reversed("Jadya", P(kMars), P(kSaturn), P(kMercury)),
    Reversed("Vyapara", P(kMars), P(kSaturn), kAsc),
    Reversed("Satru", P(kMars), P(kSaturn), kAsc),
    Reversed("Jalapatana", {Kind::Fixed, 105}, P(kSaturn), kAsc),  // Cancer 15°
    Reversed("Bandhana", S(kPunya), P(kSaturn), kAsc),
    Same("Apamrityu", H(8), P(kMars), kAsc),
    Same("Labha", H(11), L(11), kAsc),
    // Two more of Neelakanthi's fifty (Samjna Tantra 3.12 and 3.18), as
    // Balabhadra's Hayanaratna (tr. M. Gansten, 2020), chapter 4, quotes them.
    Reversed("Manmatha", P(kMoon), {Kind::LagnaLord, 0}, kAsc),
    Reversed("Prasava", P(kJupiter), P(kMercury), kAsc),
}};

int SignOf(double longitude) { return static_cast<int>(Reduce360(longitude) / 30.0) % 12 + 1; }

class Evaluator {
 public:
  Evaluator(const SahamChart& chart, const SahamOptions& options) : chart_(chart), options_(options) {}

  double Of(const Formula& f) {
    const double a = Value(f.a), b = Value(f.b), c = Value(f.c);
    double result = a - b + c;
    if (options_.addSignWhenOutside && Reduce360(c - b) > Reduce360(a - b)) result += 30.0;
    return Reduce360(result);
  }

  void Remember(double longitude) { done_.push_back(longitude); }

 private:
  double Body(int body) const { return chart_.longitude[static_cast<std::size_t>(body)]; }
  double HouseAt(int house) const {
    return options_.house == SahamHouse::ChartCusp ? chart_.cusp[static_cast<std::size_t>(house)]
                                                   : Reduce360(Body(kLagna) + 30.0 * (house - 1));
  }
  bool MarsRulesLagna() const { return SignLordOf(SignOf(Body(kLagna))) == kMars; }

  double Value(const Point& p) const {
    switch (p.kind) {
      case Kind::Body: return Body(p.value);
      case Kind::House: return HouseAt(p.value);
      case Kind::HouseLord: return Body(SignLordOf(SignOf(HouseAt(p.value))));
      case Kind::Saham: return done_.at(static_cast<std::size_t>(p.value));
      case Kind::Fixed: return p.value;
      case Kind::Dispositor: return Body(SignLordOf(SignOf(Body(p.value))));
      case Kind::SamarthaA: return Body(MarsRulesLagna() ? kJupiter : kMars);
      case Kind::SamarthaB: return MarsRulesLagna() ? Body(kMars) : Body(SignLordOf(SignOf(Body(kLagna))));
      case Kind::LagnaLord: return Body(SignLordOf(SignOf(Body(kLagna))));
    }
    return 0.0;
  }

  const SahamChart& chart_;
  const SahamOptions& options_;
  std::vector<double> done_;
};

}  // namespace

std::vector<Saham> SahamsOf(const SahamChart& chart, const SahamOptions& options) {
  Evaluator evaluator(chart, options);
  std::vector<Saham> sahams;
  sahams.reserve(kRows.size());
  for (const Row& row : kRows) {
    const double longitude = evaluator.Of(chart.day ? row.day : row.night);
    evaluator.Remember(longitude);
    sahams.push_back({row.name, longitude});
  }
  return sahams;
}

std::vector<std::string_view> SahamNames() {
  std::vector<std::string_view> names;
  for (const Row& row : kRows) names.push_back(row.name);
  return names;
}

}  // namespace orvano::analysis::annual

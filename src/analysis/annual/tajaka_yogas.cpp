#include "analysis/annual/tajaka_yogas.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "analysis/angles.h"
#include "analysis/annual/tajaka_aspects.h"
#include "analysis/dignity.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {
namespace {

using horoscope::kMars;
using horoscope::kMoon;
using horoscope::kSaturn;

int SignOf(double longitude) { return static_cast<int>(Reduce360(longitude) / 30.0) % 12 + 1; }

constexpr double kLastDegree = 29.0;

class Reader {
 public:
  explicit Reader(const YogaChart& chart) : chart_(chart) {}

  double Longitude(int body) const { return chart_.longitude[static_cast<std::size_t>(body)]; }
  double InSign(int body) const { return std::fmod(Reduce360(Longitude(body)), 30.0); }
  int Sign(int body) const { return SignOf(Longitude(body)); }
  int House(int body) const { return (Sign(body) - Sign(horoscope::kLagna) + 12) % 12 + 1; }
  Contact Between(int a, int b) const { return ContactBetween(a, Longitude(a), b, Longitude(b)); }
  bool Ithasala(int a, int b) const { return Between(a, b) == Contact::Ithasala; }
  // The Ithasala the body would form from the start of its next sign.
  bool IthasalaFromNextSign(int body, int other) const {
    const double nextSign = (Sign(body) % 12) * 30.0;
    return ContactBetween(body, nextSign, other, Longitude(other)) == Contact::Ithasala;
  }
  bool InLastDegree(int body) const { return InSign(body) >= kLastDegree && !Retrograde(body); }
  bool Retrograde(int body) const { return chart_.retrograde[static_cast<std::size_t>(body)]; }
  double Bala(int body) const { return chart_.strength[static_cast<std::size_t>(body)]; }
  Dignity DignityHere(int body) const { return DignityOf(body, Sign(body)); }
  bool Strong(int body) const {
    const Dignity d = DignityHere(body);
    return d == Dignity::Exalted || d == Dignity::Own || Bala(body) >= 10.0;
  }
  bool Weak(int body) const {
    const Dignity d = DignityHere(body);
    return d != Dignity::Exalted && d != Dignity::Own && Bala(body) < 5.0;
  }
  bool InEnemySign(int body) const {
    const int lord = SignLordOf(Sign(body));
    return lord != body && NaturalRelation(body, lord) < 0;
  }
  bool Debilitated(int body) const { return DignityHere(body) == Dignity::Debilitated; }
  bool Combust(int body) const {
    //                                        -  Su  Me  Ve  Ma  Ju  Sa  Mo
    constexpr std::array<double, 8> kDirect = {0, 0, 14, 10, 17, 11, 15, 12};
    constexpr std::array<double, 8> kRetrograde = {0, 0, 12, 8, 17, 11, 15, 12};
    const auto b = static_cast<std::size_t>(body);
    const double fromSun = std::fabs(Reduce360(Longitude(body) - Longitude(horoscope::kSun) + 180.0) - 180.0);
    return fromSun <= (Retrograde(body) ? kRetrograde[b] : kDirect[b]);
  }
  bool Afflicted(int body) const {
    const int house = House(body);
    return Retrograde(body) || Combust(body) || Debilitated(body) || house == 6 || house == 8 || house == 12;
  }
  // Whether every planet stands in one of the houses (from the Lagna's sign).
  template <typename Houses>
  bool AllIn(const Houses& houses) const {
    for (int body : kTajakaPlanets) {
      bool found = false;
      for (int h : houses) found = found || h == House(body);
      if (!found) return false;
    }
    return true;
  }

 private:
  const YogaChart& chart_;
};

void AddCarriers(const Reader& r, int a, int b, std::vector<TajakaYoga>& yogas) {
  if (r.Between(a, b) != Contact::None) return;
  for (int c : kTajakaPlanets) {
    if (c == a || c == b || !r.Ithasala(c, a) || !r.Ithasala(c, b)) continue;
    if (SpeedRank(c) < SpeedRank(a) && SpeedRank(c) < SpeedRank(b)) yogas.push_back({"Nakta", {a, b, c}});
    if (SpeedRank(c) > SpeedRank(a) && SpeedRank(c) > SpeedRank(b)) yogas.push_back({"Yamaya", {a, b, c}});
  }
}

// The yogas that qualify an Ithasala of faster and slower.
void AddOnIthasala(const Reader& r, int faster, int slower, std::vector<TajakaYoga>& yogas) {
  for (int obstructor : {kMars, kSaturn}) {
    if (obstructor == faster || obstructor == slower || r.Sign(obstructor) != r.Sign(faster)) continue;
    if (std::fabs(r.InSign(obstructor) - r.InSign(faster)) <= Deeptamsa(faster))
      yogas.push_back({"Manau", {faster, slower, obstructor}});
  }
  if (faster != kMoon && slower != kMoon) {
    if (r.Ithasala(kMoon, faster) || r.Ithasala(kMoon, slower)) {
      yogas.push_back({"Kamboola", {faster, slower, kMoon}});
    } else if (r.InLastDegree(kMoon) &&
               (r.IthasalaFromNextSign(kMoon, faster) || r.IthasalaFromNextSign(kMoon, slower))) {
      yogas.push_back({"Gairi-kamboola", {faster, slower, kMoon}});
    }
  }
  const auto impeded = [&r](int body) { return r.Retrograde(body) || r.Combust(body) || r.Debilitated(body); };
  if (impeded(faster) || impeded(slower)) yogas.push_back({"Radda", {faster, slower}});
  if (r.Strong(slower) && r.Weak(faster)) yogas.push_back({"Duhphali-kuttha", {faster, slower}});
  const auto feeble = [&r](int body) { return r.Debilitated(body) || r.InEnemySign(body) || r.Bala(body) < 5.0; };
  if (feeble(faster) && feeble(slower)) {
    for (int third : kTajakaPlanets) {
      if (third == faster || third == slower || !r.Strong(third)) continue;
      if (r.Ithasala(third, faster) || r.Ithasala(third, slower)) {
        yogas.push_back({"Dutthottha-davira", {faster, slower, third}});
        break;
      }
    }
  }
  if (r.Afflicted(faster) && r.Afflicted(slower)) yogas.push_back({"Durapha", {faster, slower}});
}

void AddKuttha(const Reader& r, std::vector<TajakaYoga>& yogas) {
  for (int inLagna : kTajakaPlanets) {
    if (r.House(inLagna) != 1) continue;
    for (int other : kTajakaPlanets) {
      if (other == inLagna || AspectBetween(r.Sign(other), r.Sign(inLagna)) == TajakaAspect::None) continue;
      const Dignity d = r.DignityHere(other);
      const int house = r.House(other);
      const bool angularOrNext = house != 3 && house != 6 && house != 9 && house != 12;
      if ((d == Dignity::Own || d == Dignity::Exalted) && angularOrNext) yogas.push_back({"Kuttha", {inLagna, other}});
    }
  }
}

}  // namespace

std::vector<TajakaYoga> TajakaYogasOf(const YogaChart& chart) {
  const Reader r(chart);
  std::vector<TajakaYoga> yogas;
  constexpr std::array<int, 8> kKendraPanaphara = {1, 2, 4, 5, 7, 8, 10, 11};
  constexpr std::array<int, 4> kApoklima = {3, 6, 9, 12};
  if (r.AllIn(kKendraPanaphara)) yogas.push_back({"Ikkavala", {}});
  if (r.AllIn(kApoklima)) yogas.push_back({"Induvara", {}});

  for (std::size_t i = 0; i < kTajakaPlanets.size(); ++i) {
    for (std::size_t j = i + 1; j < kTajakaPlanets.size(); ++j) {
      int faster = kTajakaPlanets[i], slower = kTajakaPlanets[j];
      if (SpeedRank(slower) < SpeedRank(faster)) std::swap(faster, slower);
      const Contact contact = r.Between(faster, slower);
      if (contact == Contact::Ishrafa) yogas.push_back({"Ishrafa", {faster, slower}});
      if (contact == Contact::Ithasala) {
        yogas.push_back({"Ithasala", {faster, slower}});
        AddOnIthasala(r, faster, slower, yogas);
      } else if (r.InLastDegree(faster) && r.IthasalaFromNextSign(faster, slower)) {
        yogas.push_back({"Tambira", {faster, slower}});
      }
      AddCarriers(r, faster, slower, yogas);
    }
  }
  AddKuttha(r, yogas);
  return yogas;
}

}  // namespace orvano::analysis::annual

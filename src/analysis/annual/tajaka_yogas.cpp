#include "analysis/annual/tajaka_yogas.h"

#include <cstddef>

#include "analysis/angles.h"
#include "analysis/annual/tajaka_aspects.h"
#include "analysis/dignity.h"
#include "horoscope/types.h"

namespace orvano::analysis::annual {
namespace {

int SignOf(double longitude) { return static_cast<int>(Reduce360(longitude) / 30.0) % 12 + 1; }

class Reader {
 public:
  explicit Reader(const YogaChart& chart) : chart_(chart) {}

  double Longitude(int body) const { return chart_.longitude[static_cast<std::size_t>(body)]; }
  int Sign(int body) const { return SignOf(Longitude(body)); }
  Contact Between(int a, int b) const { return ContactBetween(a, Longitude(a), b, Longitude(b)); }
  bool InAspect(int a, int b) const { return AspectBetween(Sign(a), Sign(b)) != TajakaAspect::None; }
  bool Afflicted(int body) const {
    return chart_.retrograde[static_cast<std::size_t>(body)] || DignityOf(body, Sign(body)) == Dignity::Debilitated;
  }
  // Whether every planet stands in one of the houses (from the Lagna's sign).
  template <typename Houses>
  bool AllIn(const Houses& houses) const {
    for (int body : kTajakaPlanets) {
      const int house = (Sign(body) - Sign(horoscope::kLagna) + 12) % 12 + 1;
      bool found = false;
      for (int h : houses) found = found || h == house;
      if (!found) return false;
    }
    return true;
  }

 private:
  const YogaChart& chart_;
};

void AddCarriers(const Reader& r, int a, int b, std::vector<TajakaYoga>& yogas) {
  if (r.InAspect(a, b)) return;
  for (int c : kTajakaPlanets) {
    if (c == a || c == b) continue;
    if (r.Between(c, a) != Contact::Ithasala || r.Between(c, b) != Contact::Ithasala) continue;
    const bool faster = SpeedRank(c) < SpeedRank(a) && SpeedRank(c) < SpeedRank(b);
    const bool slower = SpeedRank(c) > SpeedRank(a) && SpeedRank(c) > SpeedRank(b);
    if (faster) yogas.push_back({"Nakta", {a, b, c}});
    if (slower) yogas.push_back({"Yamaya", {a, b, c}});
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
      const int a = kTajakaPlanets[i], b = kTajakaPlanets[j];
      const Contact contact = r.Between(a, b);
      if (contact == Contact::Ishrafa) yogas.push_back({"Ishrafa", {a, b}});
      if (contact == Contact::Ithasala) {
        yogas.push_back({"Ithasala", {a, b}});
        if (r.Afflicted(a) || r.Afflicted(b)) yogas.push_back({"Radda", {a, b}});
        const int moon = horoscope::kMoon;
        if (a != moon && b != moon &&
            (r.Between(moon, a) == Contact::Ithasala || r.Between(moon, b) == Contact::Ithasala))
          yogas.push_back({"Kamboola", {a, b, moon}});
      }
      AddCarriers(r, a, b, yogas);
    }
  }
  return yogas;
}

}  // namespace orvano::analysis::annual

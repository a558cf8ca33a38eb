// Kalachakra as a table. Sources: BPHS ch. 46 (the savya and apasavya
// chakras, the years of the signs); the nine signs of each pada as tabled
// by saravali.de ("Kalachakra basics" and "Antardasas": Aswini and Bharani
// groups of the savya chakra, the order Aswini-Bharani-Aswini in each savya
// triad and Rohini-Mrigasira-Rohini in each apasavya one); the apasavya
// padas are the savya ones read backwards, pada 4 to pada 1, as P.V.R.
// Narasimha Rao's worked example bears out ("Vedic Astrology: An Integrated
// Approach", Kalachakra dasa: the Moon at 15°50' Taurus begins in Scorpio
// with 4.75 years to run, then Libra, Virgo, Leo, Cancer, Gemini, Taurus,
// Aries, Sagittarius).
// Balance: the part of the pada the Moon has crossed, times the pada's
// paramayus, is the time gone since the pada's first sign began (the
// method of that example). After a pada's ninth sign the next pada follows.
// Sub-periods: the signs of the same pada from the period's own sign on, each
// its years over the paramayus of the parent's span (saravali.de, "Antardasas").
#include "analysis/dasa/kalachakra.h"

#include <algorithm>
#include <cmath>

#include "analysis/dasa/nakshatra_dasas.h"

namespace orvano::analysis::dasa {
namespace {

enum Sign { Ar, Ta, Ge, Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi };
constexpr std::array<int, 12> kYears = {7, 16, 9, 21, 5, 9, 16, 7, 10, 4, 4, 10};

using Pada = std::array<int, 9>;
constexpr std::array<Pada, 4> kAswini = {{{Ar, Ta, Ge, Cn, Le, Vi, Li, Sc, Sg},
                                          {Cp, Aq, Pi, Sc, Li, Vi, Cn, Le, Ge},
                                          {Ta, Ar, Pi, Aq, Cp, Sg, Ar, Ta, Ge},
                                          {Cn, Le, Vi, Li, Sc, Sg, Cp, Aq, Pi}}};
constexpr std::array<Pada, 4> kBharani = {{{Sc, Li, Vi, Cn, Le, Ge, Ta, Ar, Pi},
                                           {Aq, Cp, Sg, Ar, Ta, Ge, Cn, Le, Vi},
                                           {Li, Sc, Sg, Cp, Aq, Pi, Sc, Li, Vi},
                                           {Cn, Le, Ge, Ta, Ar, Pi, Aq, Cp, Sg}}};

Pada Reversed(const Pada& pada) {
  Pada reversed{};
  for (std::size_t i = 0; i < 9; ++i) reversed[i] = pada[8 - i];
  return reversed;
}

constexpr int kPadas = 108;
constexpr int kKeysPerPada = 9;

// A period's key: its pada and its place among the pada's nine signs.
int Key(int pada, int place) { return pada * kKeysPerPada + place; }
int PadaOfKey(int key) { return key / kKeysPerPada; }
int PlaceOfKey(int key) { return key % kKeysPerPada; }
int NextKey(int key) { return (key + 1) % (kPadas * kKeysPerPada); }

int SignOfKey(int key) { return KalachakraPadaOf(PadaOfKey(key)).signs[static_cast<std::size_t>(PlaceOfKey(key))]; }
double YearsOfKey(int key) { return kYears[static_cast<std::size_t>(SignOfKey(key))]; }

class Kalachakra final : public DasaSystem {
 public:
  std::string_view Id() const override { return "kalachakra"; }
  std::string_view Title() const override { return "Kalachakra"; }
  std::string_view Source() const override {
    return "BPHS ch. 46; pada tables as saravali.de; balance over the pada's paramayus (Narasimha Rao's example)";
  }
  Applicability AppliesTo(const ChartFacts&) const override {
    return {true, "applies because it holds for every chart (no condition is laid down)"};
  }
  std::string_view LordName(int key) const override { return SignName(SignOfKey(key)); }

  std::vector<DasaPeriod> MahaDasas(const ChartFacts& f) const override {
    const StarPlace place = StarOf(f.longitude[7], false);
    const double padas = (place.star + place.traversed) * 4;
    const int pada = std::clamp(static_cast<int>(std::floor(padas)), 0, kPadas - 1);
    const KalachakraPada p = KalachakraPadaOf(pada);
    double gone = (padas - pada) * p.paramayus;
    int key = Key(pada, 0);
    while (gone >= YearsOfKey(key) && PlaceOfKey(key) < kKeysPerPada - 1) {
      gone -= YearsOfKey(key);
      key = NextKey(key);
    }
    std::vector<DasaPeriod> mahas;
    double start = -gone;
    while (start < kLifeYears) {
      DasaPeriod maha;
      maha.lord = key;
      maha.lordName = LordName(key);
      maha.start = start;
      maha.end = start + YearsOfKey(key);
      start = maha.end;
      mahas.push_back(maha);
      key = NextKey(key);
    }
    return mahas;
  }

  std::vector<DasaShare> Divide(const DasaPeriod& parent, int, const ChartFacts&) const override {
    const KalachakraPada p = KalachakraPadaOf(PadaOfKey(parent.lord));
    std::vector<DasaShare> shares;
    for (int i = 0; i < kKeysPerPada; ++i) {
      const int place = (PlaceOfKey(parent.lord) + i) % kKeysPerPada;
      const int key = Key(p.pada, place);
      shares.push_back({key, YearsOfKey(key) / p.paramayus});
    }
    return shares;
  }
};

const Kalachakra kKalachakra;

}  // namespace

KalachakraPada KalachakraPadaOf(int pada) {
  KalachakraPada p;
  p.pada = ((pada % kPadas) + kPadas) % kPadas;
  const int star = p.pada / 4, quarter = p.pada % 4;
  const int triad = star / 3, inTriad = star % 3;
  // Triads alternate savya (Ashwini's, Punarvasu's, ...) and apasavya (Rohini's, ...).
  p.savya = triad % 2 == 0;
  const bool middle = inTriad == 1;
  if (p.savya) {
    p.signs = middle ? kBharani[static_cast<std::size_t>(quarter)] : kAswini[static_cast<std::size_t>(quarter)];
  } else {
    const std::size_t mirrored = static_cast<std::size_t>(3 - quarter);
    p.signs = Reversed(middle ? kAswini[mirrored] : kBharani[mirrored]);
  }
  for (const int sign : p.signs) p.paramayus += kYears[static_cast<std::size_t>(sign)];
  return p;
}

const DasaSystem& KalachakraDasa() { return kKalachakra; }

}  // namespace orvano::analysis::dasa

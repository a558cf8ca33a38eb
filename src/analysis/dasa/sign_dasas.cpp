// Sign dasas. Sources:
// - K.N. Rao, "Predicting through Jaimini's Chara Dasha" (its rules as
//   transcribed on astrojyoti.com, "Calculation of chara dasa" and "Special
//   rules for Scorpio and Aquarius"): the dasas run from the lagna, direct
//   when the ninth from the lagna is in the direct group (Aries, Taurus,
//   Gemini, Libra, Scorpio, Sagittarius), else indirect; the years count
//   from the sign to its lord, direct for a sign of the direct group, less
//   one, twelve for a lord in its own sign; no year added or taken for
//   exaltation or debilitation (he rejects it); for Scorpio and Aquarius a
//   lord in the sign is passed over for the other, both in the sign give
//   twelve, both outside the one with more planets, then more degrees.
// - BPHS ch. 46 (v. 156 in some editions): the odd-footed signs count forward, the
//   even-footed backward.
// - P.V.R. Narasimha Rao, "Vedic Astrology: An Integrated Approach", ch. 18
//   (Narayana dasa; his steps also in "Computing Narayana dasa"): the seed is
//   the stronger of the lagna and the seventh; the direction is that of the
//   ninth from the seed's footedness; movable seeds move sign by sign, fixed
//   ones every sixth sign, dual ones by trines, then the next quadrant; a
//   year more for an exalted lord, a year less for a debilitated one
//   (Mercury's exaltation in his own Virgo counts as own sign). His Chara
//   dasa (the Parasara method) takes the years the same way from the lagna.
// Sub-periods: twelve equal parts. K.N. Rao's begin with the sign after the
// dasa sign in that sign's own direction and end with the dasa sign; in the
// Parasara method and in Narayana dasa they begin with the sign holding the
// dasa sign's lord (the paka rasi) and follow the dasa's own progression from it.
#include "analysis/dasa/sign_dasas.h"

#include <array>
#include <string>

#include "analysis/dasa/jaimini.h"

namespace orvano::analysis::dasa {
namespace {

constexpr int kMercury = 2, kMars = 4, kSaturn = 6, kRahu = 8, kKetu = 9;
constexpr int kVirgo = 5, kScorpio = 7, kAquarius = 10;

int Nth(int sign, int n, bool forward) {
  const int step = forward ? n - 1 : -(n - 1);
  return ((sign + step) % 12 + 12) % 12;
}
bool OddFooted(int sign) { return sign % 6 < 3; }
int SignOfBody(const ChartFacts& f, int body) { return SignOf(f.longitude[static_cast<std::size_t>(body)]); }
int Count(int from, int to, bool forward) { return forward ? HouseFrom(from, to) : HouseFrom(to, from); }

// The years counted to one lord: from the sign to the lord's sign, less one; twelve in its own sign.
int CountedYears(const ChartFacts& f, int sign, int lord) {
  const int n = Count(sign, SignOfBody(f, lord), OddFooted(sign));
  return n == 1 ? 12 : n - 1;
}

// The lord the years are counted to; for Scorpio and Aquarius a lord in the sign
// yields to the other. Nothing (-1) when both lords sit in the sign: twelve years.
template <typename Stronger>
int CountedLord(const ChartFacts& f, int sign, Stronger stronger) {
  if (sign != kScorpio && sign != kAquarius) return SignLord(sign);
  const int a = sign == kScorpio ? kMars : kSaturn;
  const int b = sign == kScorpio ? kKetu : kRahu;
  const bool aIn = SignOfBody(f, a) == sign, bIn = SignOfBody(f, b) == sign;
  if (aIn && bIn) return -1;
  if (aIn) return b;
  if (bIn) return a;
  return stronger(a, b);
}

int KnRaoStronger(const ChartFacts& f, int a, int b) {
  const int pa = PlanetsIn(f, SignOfBody(f, a)), pb = PlanetsIn(f, SignOfBody(f, b));
  if (pa != pb) return pa > pb ? a : b;
  return DegreesInSign(f.longitude[static_cast<std::size_t>(b)]) > DegreesInSign(f.longitude[static_cast<std::size_t>(a)])
             ? b
             : a;
}

int KnRaoLord(const ChartFacts& f, int sign) {
  return CountedLord(f, sign, [&](int a, int b) { return KnRaoStronger(f, a, b); });
}
int ParasaraLord(const ChartFacts& f, int sign) {
  return CountedLord(f, sign, [&](int a, int b) { return StrongerPlanet(f, a, b); });
}

// The signs of a sequence from a seed: movable seeds sign by sign, fixed every
// sixth, dual by trines and then the next quadrant.
std::array<int, 12> Progression(int seed, bool forward, bool byModality) {
  static constexpr std::array<int, 12> kRegular = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  static constexpr std::array<int, 12> kSixth = {1, 6, 11, 4, 9, 2, 7, 12, 5, 10, 3, 8};
  static constexpr std::array<int, 12> kTrines = {1, 5, 9, 10, 2, 6, 7, 11, 3, 4, 8, 12};
  const int modality = seed % 3;
  const std::array<int, 12>& houses = !byModality || modality == 0 ? kRegular : (modality == 1 ? kSixth : kTrines);
  std::array<int, 12> signs{};
  for (std::size_t i = 0; i < 12; ++i) signs[i] = Nth(seed, houses[i], forward);
  return signs;
}

// The direction of a sequence: that of the ninth sign from its seed's footedness.
bool ForwardFrom(int seed) { return OddFooted(Nth(seed, 9, true)); }

enum class Method { kKnRao, kParasara, kNarayana };

class SignDasa final : public DasaSystem {
 public:
  SignDasa(Method method, std::string_view id, std::string_view title, std::string_view source)
      : method_(method), id_(id), title_(title), source_(source) {}
  std::string_view Id() const override { return id_; }
  std::string_view Title() const override { return title_; }
  std::string_view Source() const override { return source_; }
  std::string_view LordName(int lord) const override { return SignName(lord); }
  Applicability AppliesTo(const ChartFacts&) const override {
    return {true, "applies because it holds for every chart (no condition is laid down)"};
  }

  std::vector<DasaPeriod> MahaDasas(const ChartFacts& f) const override {
    const std::array<int, 12> order = Order(f);
    std::array<int, 12> first{};
    for (std::size_t i = 0; i < 12; ++i) first[i] = Years(f, order[i]);
    std::vector<DasaPeriod> mahas;
    double start = 0.0;
    // Rounds alternate between the first years and twelve less them, until a life is covered.
    for (int round = 0; start < kLifeYears; ++round) {
      const double roundStart = start;
      for (std::size_t i = 0; i < 12 && start < kLifeYears; ++i) {
        const int years = round % 2 == 0 ? first[i] : 12 - first[i];
        if (years <= 0) continue;
        DasaPeriod maha;
        maha.lord = order[i];
        maha.lordName = SignName(order[i]);
        maha.start = start;
        maha.end = start + years;
        start = maha.end;
        mahas.push_back(maha);
      }
      if (start == roundStart) break;  // no sign has years: nothing more to list
    }
    return mahas;
  }

  std::vector<DasaShare> Divide(const DasaPeriod& parent, int, const ChartFacts& f) const override {
    std::array<int, 12> signs{};
    if (method_ == Method::kKnRao) {
      const bool forward = OddFooted(parent.lord);
      for (int i = 0; i < 12; ++i) signs[static_cast<std::size_t>(i)] = Nth(parent.lord, i + 2, forward);
    } else {
      const int lord = ParasaraLord(f, parent.lord);
      const int paka = lord < 0 ? parent.lord : SignOfBody(f, lord);
      signs = Progression(paka, ForwardFrom(paka), method_ == Method::kNarayana);
    }
    std::vector<DasaShare> shares;
    for (const int sign : signs) shares.push_back({sign, 1.0 / 12});
    return shares;
  }

  int Years(const ChartFacts& f, int sign) const {
    if (method_ == Method::kKnRao) {
      const int lord = KnRaoLord(f, sign);
      return lord < 0 ? 12 : CountedYears(f, sign, lord);
    }
    const int lord = ParasaraLord(f, sign);
    if (lord < 0) return 12;
    int years = CountedYears(f, sign, lord);
    const int at = SignOfBody(f, lord);
    const bool mercuryInVirgo = lord == kMercury && at == kVirgo;
    if (at == ExaltationSign(lord) && !mercuryInVirgo) ++years;
    if (at == (ExaltationSign(lord) + 6) % 12) --years;
    return years;
  }

 private:
  std::array<int, 12> Order(const ChartFacts& f) const {
    const int lagna = SignOfBody(f, 0);
    if (method_ != Method::kNarayana) return Progression(lagna, ForwardFrom(lagna), false);
    const int seed = StrongerSign(f, lagna, (lagna + 6) % 12);
    return Progression(seed, ForwardFrom(seed), true);
  }

  Method method_;
  std::string_view id_, title_, source_;
};

const SignDasa kKnRao(Method::kKnRao, "chara-kn-rao", "Chara (K.N. Rao)",
                      "K.N. Rao, Predicting through Jaimini's Chara Dasha");
const SignDasa kParasara(Method::kParasara, "chara-parasara", "Chara (Parasara)",
                         "BPHS ch. 46, as P.V.R. Narasimha Rao, Vedic Astrology: An Integrated Approach");
const SignDasa kNarayana(Method::kNarayana, "narayana", "Narayana",
                         "P.V.R. Narasimha Rao, Vedic Astrology: An Integrated Approach, ch. 18");

}  // namespace

const DasaSystem& CharaDasaKnRao() { return kKnRao; }
const DasaSystem& CharaDasaParasara() { return kParasara; }
const DasaSystem& NarayanaDasa() { return kNarayana; }

std::vector<DasaPeriod> NarayanaDasaPeriods(const ChartFacts& facts, int levels) {
  return BuildDasaTree(kNarayana, facts, levels);
}

int CharaYearsKnRao(const ChartFacts& facts, int sign) { return kKnRao.Years(facts, sign); }
int SignDasaYearsParasara(const ChartFacts& facts, int sign) { return kParasara.Years(facts, sign); }

}  // namespace orvano::analysis::dasa

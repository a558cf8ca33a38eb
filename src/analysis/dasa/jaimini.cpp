// Jaimini tools as small rules over sign numbers.
#include "analysis/dasa/jaimini.h"

#include <algorithm>

namespace orvano::analysis::dasa {
namespace {

constexpr int kSun = 1, kMercury = 2, kMars = 4, kJupiter = 5, kSaturn = 6, kMoon = 7, kRahu = 8, kKetu = 9;
constexpr int kScorpio = 7, kAquarius = 10;

int SignOfBody(const ChartFacts& f, int body) { return SignOf(f.longitude[static_cast<std::size_t>(body)]); }
int Nth(int sign, int n) { return ((sign + n - 1) % 12 + 12) % 12; }  // the nth sign from `sign`, 1 itself
int Modality(int sign) { return sign % 3; }                             // 0 movable, 1 fixed, 2 dual
// The natural strength of a sign's modality: dual over fixed over movable.
int ModalityStrength(int sign) { return Modality(sign); }

// Karaka degrees (BPHS ch. 32): a planet's degrees in its sign; Rahu, moving
// backwards, counts from the sign's end.
double KarakaDegrees(const ChartFacts& f, int body) {
  const double degrees = DegreesInSign(f.longitude[static_cast<std::size_t>(body)]);
  return body == kRahu ? 30.0 - degrees : degrees;
}

// Jupiter, Mercury and the dispositor with or aspecting a sign.
int BeneficInfluence(const ChartFacts& f, int sign, int lord) {
  int count = 0;
  for (const int body : {kJupiter, kMercury, lord}) {
    const int at = SignOfBody(f, body);
    if (at == sign || SignAspects(at, sign)) ++count;
  }
  return count;
}

// -1 when a is stronger, 1 when b, 0 when the rule cannot tell.
template <typename T>
int Compare(T a, T b) {
  return a > b ? -1 : (b > a ? 1 : 0);
}

}  // namespace

int PlanetsIn(const ChartFacts& f, int sign) {
  int count = 0;
  for (int body = kSun; body <= kKetu; ++body) count += SignOfBody(f, body) == sign ? 1 : 0;
  return count;
}

bool SignAspects(int from, int to) {
  if (from == to) return false;
  const int mf = Modality(from), mt = Modality(to);
  if (mf == 2) return mt == 2;
  if (mf == 0 && mt != 1) return false;
  if (mf == 1 && mt != 0) return false;
  // Not the neighbouring sign: Aries aspects Leo, Scorpio and Aquarius, not Taurus.
  return Nth(from, 2) != to && Nth(from, 12) != to;
}

int ExaltationSign(int body) {
  constexpr std::array<int, kGrahaCount> kExaltation = {-1, 0, 5, 11, 9, 3, 6, 1, 1, 7};
  return body >= 0 && body < kGrahaCount ? kExaltation[static_cast<std::size_t>(body)] : -1;
}

int StrongerPlanet(const ChartFacts& f, int a, int b) {
  const int sa = SignOfBody(f, a), sb = SignOfBody(f, b);
  int verdict = Compare(PlanetsIn(f, sa), PlanetsIn(f, sb));
  if (verdict == 0) verdict = Compare(BeneficInfluence(f, sa, SignLord(sa)), BeneficInfluence(f, sb, SignLord(sb)));
  if (verdict == 0) verdict = Compare(ExaltationSign(a) == sa, ExaltationSign(b) == sb);
  if (verdict == 0) verdict = Compare(ModalityStrength(sa), ModalityStrength(sb));
  if (verdict == 0) verdict = Compare(KarakaDegrees(f, a), KarakaDegrees(f, b));
  return verdict > 0 ? b : a;
}

int StrongerLordOf(const ChartFacts& f, int sign) {
  if (sign == kScorpio) return StrongerPlanet(f, kMars, kKetu);
  if (sign == kAquarius) return StrongerPlanet(f, kSaturn, kRahu);
  return SignLord(sign);
}

std::vector<Karaka> CharaKarakas(const ChartFacts& f, KarakaScheme scheme) {
  // BPHS ch. 32 (eight) and the Upadesa Sutras (seven, without the Pitrikaraka).
  static constexpr std::array<std::string_view, 8> kEight = {
      "Atmakaraka", "Amatyakaraka", "Bhratrikaraka", "Matrikaraka", "Pitrikaraka", "Putrakaraka", "Gnatikaraka",
      "Darakaraka"};
  static constexpr std::array<std::string_view, 7> kSeven = {
      "Atmakaraka", "Amatyakaraka", "Bhratrikaraka", "Matrikaraka", "Putrakaraka", "Gnatikaraka", "Darakaraka"};
  std::vector<Karaka> karakas;
  // Sun .. Moon are bodies 1..7, Rahu 8.
  for (int body = kSun; body <= (scheme == KarakaScheme::kEight ? kRahu : kMoon); ++body)
    karakas.push_back({{}, body, KarakaDegrees(f, body)});
  std::stable_sort(karakas.begin(), karakas.end(),
                   [](const Karaka& a, const Karaka& b) { return a.degrees > b.degrees; });
  for (std::size_t i = 0; i < karakas.size(); ++i)
    karakas[i].role = scheme == KarakaScheme::kEight ? kEight[i] : kSeven[i];
  return karakas;
}

namespace {

// BPHS ch. 29: count from the sign to its lord, as many again from the lord;
// a pada falling in the sign itself or the seventh from it moves to the tenth from there.
int Arudha(int sign, int lordSign) {
  const int count = HouseFrom(sign, lordSign);
  int pada = Nth(lordSign, count);
  if (pada == sign || pada == Nth(sign, 7)) pada = Nth(pada, 10);
  return pada;
}

}  // namespace

std::array<int, 12> HouseArudhas(const ChartFacts& f) {
  std::array<int, 12> padas{};
  const int lagna = SignOfBody(f, 0);
  for (int house = 1; house <= 12; ++house) {
    const int sign = Nth(lagna, house);
    padas[static_cast<std::size_t>(house - 1)] = Arudha(sign, SignOfBody(f, StrongerLordOf(f, sign)));
  }
  return padas;
}

std::vector<PlanetArudha> PlanetArudhas(const ChartFacts& f) {
  // A planet's pada, reckoned as a house's is (BPHS ch. 29): count from the planet to a sign it
  // owns, as many again from that sign; Rahu and Ketu own Aquarius and Scorpio with Saturn and Mars.
  std::vector<PlanetArudha> padas;
  for (int body = kSun; body <= kKetu; ++body) {
    for (int sign = 0; sign < 12; ++sign) {
      const bool owns = SignLord(sign) == body || (body == kKetu && sign == kScorpio) ||
                        (body == kRahu && sign == kAquarius);
      if (!owns) continue;
      const int from = SignOfBody(f, body);
      const int count = HouseFrom(from, sign);
      int pada = Nth(sign, count);
      if (pada == from || pada == Nth(from, 7)) pada = Nth(pada, 10);
      padas.push_back({body, sign, pada});
    }
  }
  return padas;
}

std::array<Argala, 4> ArgalaOn(const ChartFacts& f, int sign) {
  // BPHS ch. 31: the 2nd, 4th and 11th (and the 5th) intervene; the 12th, 10th, 3rd (and the 9th) obstruct.
  constexpr std::array<std::pair<int, int>, 4> kPairs = {{{2, 12}, {4, 10}, {11, 3}, {5, 9}}};
  std::array<Argala, 4> argalas{};
  for (std::size_t i = 0; i < kPairs.size(); ++i) {
    Argala& a = argalas[i];
    a.house = kPairs[i].first;
    a.obstructingHouse = kPairs[i].second;
    a.planets = PlanetsIn(f, Nth(sign, a.house));
    a.obstructing = PlanetsIn(f, Nth(sign, a.obstructingHouse));
    a.prevails = a.planets > a.obstructing;
  }
  return argalas;
}

int StrongerSign(const ChartFacts& f, int a, int b) {
  const int la = StrongerLordOf(f, a), lb = StrongerLordOf(f, b);
  const int atmakaraka = CharaKarakas(f).front().body;
  auto otherOddity = [&](int sign, int lord) { return (SignOfBody(f, lord) % 2) != (sign % 2); };
  int verdict = Compare(PlanetsIn(f, a), PlanetsIn(f, b));
  if (verdict == 0) verdict = Compare(BeneficInfluence(f, a, la), BeneficInfluence(f, b, lb));
  if (verdict == 0) verdict = Compare(ModalityStrength(a), ModalityStrength(b));
  if (verdict == 0) verdict = Compare(otherOddity(a, la), otherOddity(b, lb));
  if (verdict == 0) verdict = Compare(la == atmakaraka, lb == atmakaraka);
  if (verdict == 0) verdict = Compare(KarakaDegrees(f, la), KarakaDegrees(f, lb));
  return verdict > 0 ? b : a;
}

}  // namespace orvano::analysis::dasa

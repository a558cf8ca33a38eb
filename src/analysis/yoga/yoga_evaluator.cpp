// The evaluator: each atom read from the chart facts with bit masks, so that
// the whole catalogue runs on every GO without allocating.
#include "analysis/yoga/yoga_evaluator.h"

#include <array>
#include <cmath>

#include "analysis/dignity.h"
#include "analysis/yoga/yoga_words.h"

namespace orvano::analysis::yoga {
namespace {

using namespace horoscope;

constexpr std::uint16_t Bit(int n) { return static_cast<std::uint16_t>(1u << n); }

// Exaltation signs of the seven planets by body index (Brihat Parasara Hora
// Sastra ch. 3): Sun Aries, Mercury Virgo, Venus Pisces, Mars Capricorn,
// Jupiter Cancer, Saturn Libra, Moon Taurus.
constexpr std::array<int, 8> kExaltationSign = {0, 1, 6, 12, 10, 4, 7, 2};

bool IsPlanet(int body) { return body >= kSun && body <= kMoon; }

int Resolve(const Term& term, const ChartFacts& facts, Witness& witness) {
  switch (term.kind) {
    case TermKind::Body:
      return term.value;
    case TermKind::LordOfHouse:
      witness.houses |= Bit(term.value);
      return facts.lordOfHouse[static_cast<std::size_t>(term.value)];
    case TermKind::Dispositor:
      return SignLordOf(facts.sign[static_cast<std::size_t>(term.value)]);
    case TermKind::ExaltationLord:
      return IsPlanet(term.value) ? SignLordOf(kExaltationSign[static_cast<std::size_t>(term.value)]) : -1;
    case TermKind::ExaltedThere:
      for (int planet = kSun; planet <= kMoon; ++planet)
        if (kExaltationSign[static_cast<std::size_t>(planet)] == facts.sign[static_cast<std::size_t>(term.value)])
          return planet;
      return -1;
  }
  return -1;
}

int SignOf(const ChartFacts& facts, int body) { return facts.sign[static_cast<std::size_t>(body)]; }

// Full sign aspects (Brihat Parasara Hora Sastra ch. 26): every planet on the
// 7th sign from it, Mars also the 4th and 8th, Jupiter the 5th and 9th, Saturn
// the 3rd and 10th. The nodes and the Lagna cast none.
bool Aspects(const ChartFacts& facts, int from, int to) {
  if (!IsPlanet(from) || from == to) return false;
  const int place = HouseFrom(facts, from, to);
  if (place == 7) return true;
  switch (from) {
    case kMars: return place == 4 || place == 8;
    case kJupiter: return place == 5 || place == 9;
    case kSaturn: return place == 3 || place == 10;
    default: return false;
  }
}

bool Exchange(const ChartFacts& facts, int a, int b) {
  return a != b && IsPlanet(a) && IsPlanet(b) && SignLordOf(SignOf(facts, a)) == b && SignLordOf(SignOf(facts, b)) == a;
}

bool With(const ChartFacts& facts, int a, int b) { return a != b && SignOf(facts, a) == SignOf(facts, b); }

// The predicate for one body; what it names besides the body goes to `named`.
bool Meets(const Predicate& p, int body, const ChartFacts& facts, Witness& named) {
  if (body < 0) return false;
  const int sign = SignOf(facts, body);
  switch (p.kind) {
    case PredicateKind::InSign: return (p.mask >> sign) & 1u;
    case PredicateKind::InNakshatra: return (p.mask >> facts.nakshatra[static_cast<std::size_t>(body)]) & 1u;
    case PredicateKind::Exalted: return DignityOf(body, sign) == Dignity::Exalted;
    case PredicateKind::Debilitated: return DignityOf(body, sign) == Dignity::Debilitated;
    case PredicateKind::OwnSign: return IsPlanet(body) && SignLordOf(sign) == body;
    case PredicateKind::Strong:
      return IsPlanet(body) && (SignLordOf(sign) == body || DignityOf(body, sign) == Dignity::Exalted);
    default: break;
  }
  Witness local;
  const int other = Resolve(p.other, facts, local);
  if (other < 0) return false;
  bool holds = false;
  switch (p.kind) {
    case PredicateKind::InHouse: holds = (p.mask >> HouseFrom(facts, other, body)) & 1u; break;
    case PredicateKind::With: holds = With(facts, body, other); break;
    case PredicateKind::Aspects: holds = Aspects(facts, body, other); break;
    case PredicateKind::AspectedBy: holds = Aspects(facts, other, body); break;
    case PredicateKind::Exchanges: holds = Exchange(facts, body, other); break;
    case PredicateKind::Related:
      holds = With(facts, body, other) || (Aspects(facts, body, other) && Aspects(facts, other, body)) ||
              Exchange(facts, body, other);
      break;
    case PredicateKind::Is: holds = body == other; break;
    default: break;
  }
  if (holds) {
    named.houses |= local.houses;
    if (other != kLagna) named.bodies |= Bit(other);
  }
  return holds;
}

constexpr std::array<int, 7> kSevenPlanets = {kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn};

std::uint16_t SevenPlanetsMask() {
  std::uint16_t mask = 0;
  for (int planet : kSevenPlanets) mask |= Bit(planet);
  return mask;
}

// "Rahu ahead, Ketu behind, all the planets between" (the verse of Kala Sarpa),
// read as the house order gives it: counted in the order of the signs from
// Rahu, every planet comes before Ketu.
bool BetweenNodes(const ChartFacts& facts, bool rahuAhead) {
  const double start = facts.longitude[rahuAhead ? kRahu : kKetu];
  const double end = facts.longitude[rahuAhead ? kKetu : kRahu];
  const double span = std::fmod(end - start + 360.0, 360.0);
  for (int planet : kSevenPlanets) {
    const double along = std::fmod(facts.longitude[static_cast<std::size_t>(planet)] - start + 360.0, 360.0);
    if (!(along > 0.0 && along < span)) return false;
  }
  return true;
}

bool SubjectHolds(const Atom& atom, const ChartFacts& facts, Witness& witness) {
  Witness found;
  int meeting = 0;
  for (const Term& member : atom.members) {
    Witness own;
    const int body = Resolve(member, facts, own);
    Witness named;
    if (Meets(atom.predicate, body, facts, named)) {
      ++meeting;
      found.bodies |= static_cast<std::uint16_t>(Bit(body) | named.bodies);
      found.houses |= static_cast<std::uint16_t>(own.houses | named.houses);
    }
  }
  const int total = static_cast<int>(atom.members.size());
  bool holds = false;
  switch (atom.quantifier) {
    case Quantifier::One:
    case Quantifier::All: holds = meeting == total; break;
    case Quantifier::Any: holds = meeting > 0; break;
    case Quantifier::AtLeast: holds = meeting >= atom.count; break;
    case Quantifier::None:
      holds = meeting == 0;
      if (holds) {
        // "No planet in the 2nd from the Moon" is made by the Moon.
        Witness reference;
        const int other = Resolve(atom.predicate.other, facts, reference);
        if (other > kLagna) found.bodies |= Bit(other);
        found.houses |= reference.houses;
      }
      break;
  }
  if (holds) {
    witness.bodies |= found.bodies;
    witness.houses |= found.houses;
  }
  return holds;
}

bool FillHolds(const Atom& atom, const ChartFacts& facts, Witness& witness) {
  std::uint32_t occupied = 0;
  std::uint16_t bodies = 0;
  for (const Term& member : atom.members) {
    Witness own;
    const int body = Resolve(member, facts, own);
    if (body < 0) return false;
    const int house = HouseFrom(facts, kLagna, body);
    if (!((atom.predicate.mask >> house) & 1u)) return false;
    occupied |= 1u << house;
    bodies |= Bit(body);
  }
  if (occupied != atom.predicate.mask) return false;
  witness.bodies |= bodies;
  return true;
}

bool AtomHolds(const Atom& atom, const ChartFacts& facts, Witness& witness) {
  switch (atom.kind) {
    case AtomKind::Subject: return SubjectHolds(atom, facts, witness);
    case AtomKind::Fill: return FillHolds(atom, facts, witness);
    case AtomKind::OccupySigns: {
      std::uint16_t signs = 0;
      for (int planet : kSevenPlanets) signs |= Bit(SignOf(facts, planet));
      int count = 0;
      for (int sign = 1; sign <= 12; ++sign) count += (signs >> sign) & 1;
      if (count != atom.count) return false;
      witness.bodies |= SevenPlanetsMask();
      return true;
    }
    case AtomKind::BetweenNodes:
      if (!BetweenNodes(facts, atom.rahuAhead)) return false;
      witness.bodies |= static_cast<std::uint16_t>(SevenPlanetsMask() | Bit(kRahu) | Bit(kKetu));
      return true;
    case AtomKind::MarsAffliction: {
      if (!facts.mars.afflictedBeforeExceptions) return false;
      witness.bodies |= Bit(kMars);
      for (const MarsFromReference& from : facts.mars.fromReference)
        if (from.afflicting && from.reference != MarsReference::Lagna)
          witness.bodies |= Bit(from.reference == MarsReference::Moon ? kMoon : kVenus);
      return true;
    }
    case AtomKind::MarsException:
      // Lifted exactly when the matching module finds the chart not afflicted.
      if (!(facts.mars.afflictedBeforeExceptions && !facts.mars.afflicted)) return false;
      witness.bodies |= Bit(kMars);
      return true;
  }
  return false;
}

bool NodeHolds(const Expression& e, int index, const ChartFacts& facts, Witness& witness) {
  const Node& node = e.nodes[static_cast<std::size_t>(index)];
  switch (node.kind) {
    case NodeKind::Atom: return AtomHolds(e.atoms[static_cast<std::size_t>(node.first)], facts, witness);
    case NodeKind::Not: {
      Witness ignored;
      return !NodeHolds(e, node.first, facts, ignored);
    }
    case NodeKind::And: {
      Witness both = witness;
      if (!NodeHolds(e, node.first, facts, both) || !NodeHolds(e, node.second, facts, both)) return false;
      witness = both;
      return true;
    }
    case NodeKind::Or: {
      const bool first = NodeHolds(e, node.first, facts, witness);
      const bool second = NodeHolds(e, node.second, facts, witness);
      return first || second;
    }
  }
  return false;
}

}  // namespace

bool Holds(const Expression& expression, const ChartFacts& facts, Witness& witness) {
  if (expression.nodes.empty()) return false;
  return NodeHolds(expression, expression.Root(), facts, witness);
}

std::vector<YogaFinding> EvaluateYogas(const std::vector<YogaEntry>& entries, const ChartFacts& facts) {
  std::vector<YogaFinding> findings;
  for (const YogaEntry& entry : entries) {
    Witness witness;
    if (!Holds(entry.condition, facts, witness)) continue;
    YogaFinding finding;
    finding.entry = &entry;
    for (int body = 0; body < kRuleBodyCount; ++body)
      if ((witness.bodies >> body) & 1u) witness.houses |= Bit(HouseFrom(facts, kLagna, body));
    finding.witness = witness;
    for (const Expression& cancellation : entry.cancellations) {
      Witness ignored;
      if (!Holds(cancellation, facts, ignored)) continue;
      if (finding.cancelled) finding.cancelledBy += "; ";
      finding.cancelled = true;
      finding.cancelledBy += CancellationWords(cancellation, facts);
    }
    findings.push_back(std::move(finding));
  }
  return findings;
}

std::vector<int> BodiesOf(std::uint16_t mask) {
  std::vector<int> bodies;
  for (int body = 0; body < kRuleBodyCount; ++body)
    if ((mask >> body) & 1u) bodies.push_back(body);
  return bodies;
}

std::vector<int> HousesOf(std::uint16_t mask) {
  std::vector<int> houses;
  for (int house = 1; house <= 12; ++house)
    if ((mask >> house) & 1u) houses.push_back(house);
  return houses;
}

}  // namespace orvano::analysis::yoga

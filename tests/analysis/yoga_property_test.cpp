// Over thousands of random charts, every present entry's stated bodies are
// checked against a second, deliberately plain reading of the chart: this
// file's own interpreter works from the longitudes each time, with its own
// tables of lords, exaltations and aspects, and must find the same entries
// present with the same bodies.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "analysis/yoga/yoga_catalogue.h"
#include "analysis/yoga/yoga_evaluator.h"
#include "horoscope/types.h"

namespace orvano::analysis::yoga {
namespace {

using Longitudes = std::array<double, horoscope::kBodyCount>;
using Bodies = std::uint16_t;

// Sign lords, Aries..Pisces, by body index: Mars 4, Venus 3, Mercury 2,
// Moon 7, Sun 1, Jupiter 5, Saturn 6.
constexpr std::array<int, 13> kLord = {0, 4, 3, 2, 7, 1, 2, 3, 4, 5, 6, 6, 5};
// Exaltation and debilitation signs by body index (Sun..Moon).
constexpr std::array<int, 8> kExalt = {0, 1, 6, 12, 10, 4, 7, 2};

struct PlainReading {
  const Longitudes& at;
  int Sign(int body) const { return static_cast<int>(at[static_cast<std::size_t>(body)] / 30.0) + 1; }
  int Count(int from, int to) const { return ((Sign(to) - Sign(from)) % 12 + 12) % 12 + 1; }
  bool Planet(int body) const { return body >= 1 && body <= 7; }
  int Debilitation(int body) const { return (kExalt[static_cast<std::size_t>(body)] + 5) % 12 + 1; }

  int Of(const Term& t) const {
    switch (t.kind) {
      case TermKind::Body: return t.value;
      case TermKind::LordOfHouse: return kLord[static_cast<std::size_t>((Sign(0) + t.value - 2) % 12 + 1)];
      case TermKind::Dispositor: return kLord[static_cast<std::size_t>(Sign(t.value))];
      case TermKind::ExaltationLord:
        return Planet(t.value) ? kLord[static_cast<std::size_t>(kExalt[static_cast<std::size_t>(t.value)])] : -1;
      case TermKind::ExaltedThere:
        for (int p = 1; p <= 7; ++p)
          if (kExalt[static_cast<std::size_t>(p)] == Sign(t.value)) return p;
        return -1;
    }
    return -1;
  }
  bool Aspects(int a, int b) const {
    if (!Planet(a) || a == b) return false;
    const int n = Count(a, b);
    return n == 7 || (a == 4 && (n == 4 || n == 8)) || (a == 5 && (n == 5 || n == 9)) || (a == 6 && (n == 3 || n == 10));
  }
  bool Owns(int body) const { return Planet(body) && kLord[static_cast<std::size_t>(Sign(body))] == body; }
  bool Exalted(int body) const { return Planet(body) && kExalt[static_cast<std::size_t>(body)] == Sign(body); }

  // The predicate for one body; the other body it names, if any, in `other`.
  bool Meets(const Predicate& p, int b, int& other) const {
    other = -1;
    if (b < 0) return false;
    const int o = Of(p.other);
    const bool with = o >= 0 && b != o && Sign(b) == Sign(o);
    const bool exchange = o >= 0 && b != o && Planet(b) && Planet(o) && kLord[static_cast<std::size_t>(Sign(b))] == o &&
                          kLord[static_cast<std::size_t>(Sign(o))] == b;
    bool holds = false;
    bool namesOther = true;
    switch (p.kind) {
      case PredicateKind::InHouse: holds = o >= 0 && ((p.mask >> Count(o, b)) & 1u); break;
      case PredicateKind::InSign: holds = (p.mask >> Sign(b)) & 1u; namesOther = false; break;
      case PredicateKind::InNakshatra:
        holds = (p.mask >> (static_cast<int>(at[static_cast<std::size_t>(b)] / (360.0 / 27.0)) + 1)) & 1u;
        namesOther = false;
        break;
      case PredicateKind::Exalted: holds = Exalted(b); namesOther = false; break;
      case PredicateKind::Debilitated: holds = Planet(b) && Sign(b) == Debilitation(b); namesOther = false; break;
      case PredicateKind::OwnSign: holds = Owns(b); namesOther = false; break;
      case PredicateKind::Strong: holds = Owns(b) || Exalted(b); namesOther = false; break;
      case PredicateKind::With: holds = with; break;
      case PredicateKind::Aspects: holds = o >= 0 && Aspects(b, o); break;
      case PredicateKind::AspectedBy: holds = o >= 0 && Aspects(o, b); break;
      case PredicateKind::Exchanges: holds = exchange; break;
      case PredicateKind::Related: holds = with || exchange || (o >= 0 && Aspects(b, o) && Aspects(o, b)); break;
      case PredicateKind::Is: holds = o >= 0 && b == o; break;
    }
    if (holds && namesOther && o > 0) other = o;
    return holds;
  }

  bool Atom(const yoga::Atom& a, Bodies& bodies) const {
    const std::array<int, 7> seven = {1, 2, 3, 4, 5, 6, 7};
    switch (a.kind) {
      case AtomKind::Subject: {
        int meeting = 0;
        Bodies found = 0;
        for (const Term& t : a.members) {
          int other = -1;
          const int b = Of(t);
          if (!Meets(a.predicate, b, other)) continue;
          ++meeting;
          found |= static_cast<Bodies>(1u << b);
          if (other >= 0) found |= static_cast<Bodies>(1u << other);
        }
        const int all = static_cast<int>(a.members.size());
        bool holds = a.quantifier == Quantifier::Any       ? meeting > 0
                     : a.quantifier == Quantifier::None    ? meeting == 0
                     : a.quantifier == Quantifier::AtLeast ? meeting >= a.count
                                                           : meeting == all;
        if (holds && a.quantifier == Quantifier::None && a.predicate.kind == PredicateKind::InHouse &&
            Of(a.predicate.other) > 0)
          found |= static_cast<Bodies>(1u << Of(a.predicate.other));
        if (holds) bodies |= found;
        return holds;
      }
      case AtomKind::Fill: {
        std::uint32_t used = 0;
        Bodies found = 0;
        for (const Term& t : a.members) {
          const int b = Of(t);
          if (b < 0 || !((a.predicate.mask >> Count(0, b)) & 1u)) return false;
          used |= 1u << Count(0, b);
          found |= static_cast<Bodies>(1u << b);
        }
        if (used != a.predicate.mask) return false;
        bodies |= found;
        return true;
      }
      case AtomKind::OccupySigns: {
        std::array<bool, 13> seen{};
        int signs = 0;
        for (int p : seven)
          if (!seen[static_cast<std::size_t>(Sign(p))]) {
            seen[static_cast<std::size_t>(Sign(p))] = true;
            ++signs;
          }
        if (signs != a.count) return false;
        for (int p : seven) bodies |= static_cast<Bodies>(1u << p);
        return true;
      }
      case AtomKind::BetweenNodes: {
        const double from = at[a.rahuAhead ? 8 : 9];  // from the node at the planets' head
        for (int p : seven) {
          const double d = std::fmod(at[static_cast<std::size_t>(p)] - from + 720.0, 360.0);
          if (!(d > 0.0 && d < 180.0)) return false;
        }
        for (int p : {1, 2, 3, 4, 5, 6, 7, 8, 9}) bodies |= static_cast<Bodies>(1u << p);
        return true;
      }
      case AtomKind::MarsAffliction:
      case AtomKind::MarsException:
        return false;  // read by the matching module's own tests
    }
    return false;
  }

  bool Node(const Expression& e, int index, Bodies& bodies) const {
    const yoga::Node& n = e.nodes[static_cast<std::size_t>(index)];
    Bodies left = 0;
    Bodies right = 0;
    switch (n.kind) {
      case NodeKind::Atom: return Atom(e.atoms[static_cast<std::size_t>(n.first)], bodies);
      case NodeKind::Not: return !Node(e, n.first, left);
      case NodeKind::And:
        if (!Node(e, n.first, left) || !Node(e, n.second, right)) return false;
        bodies |= static_cast<Bodies>(left | right);
        return true;
      case NodeKind::Or: {
        const bool a = Node(e, n.first, left);
        const bool b = Node(e, n.second, right);
        bodies |= static_cast<Bodies>(left | right);
        return a || b;
      }
    }
    return false;
  }
};

bool UsesMarsCheck(const Expression& e) {
  for (const Atom& atom : e.atoms)
    if (atom.kind == AtomKind::MarsAffliction || atom.kind == AtomKind::MarsException) return true;
  return false;
}

TEST(YogaProperty, EveryPresentEntrysBodiesMeetItsConditionOnAPlainReading) {
  const ParsedRules& catalogue = ShippedCatalogue();
  ASSERT_TRUE(catalogue.problems.empty()) << catalogue.problems.front().Text();
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> degrees(0.0, 360.0);
  int present = 0;
  for (int chart = 0; chart < 5000; ++chart) {
    Longitudes at{};
    for (std::size_t body = 0; body < 8; ++body) at[body] = degrees(random);
    at[8] = degrees(random);
    at[9] = std::fmod(at[8] + 180.0, 360.0);
    const PlainReading plain{at};
    const auto findings = EvaluateYogas(catalogue.entries, FactsOfLongitudes(at));
    std::size_t next = 0;
    for (const YogaEntry& entry : catalogue.entries) {
      if (UsesMarsCheck(entry.condition)) {
        if (next < findings.size() && findings[next].entry == &entry) ++next;
        continue;
      }
      Bodies bodies = 0;
      const bool holds = plain.Node(entry.condition, entry.condition.Root(), bodies);
      const bool found = next < findings.size() && findings[next].entry == &entry;
      ASSERT_EQ(found, holds) << entry.name << " on random chart " << chart;
      if (!found) continue;
      ++present;
      EXPECT_EQ(findings[next].witness.bodies, bodies) << entry.name << " on random chart " << chart;
      ++next;
    }
  }
  EXPECT_GT(present, 5000);  // the charts exercise the catalogue, not only its rare entries
}

}  // namespace
}  // namespace orvano::analysis::yoga

// One catalogue entry of the yoga rule language once parsed: the condition and
// its cancellations as small expression trees over the chart's bodies, signs
// and houses, with the entry's names, group, effect and source kept as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvano::analysis::yoga {

// Who a rule speaks of: a body, the lord of a house counted from the Lagna,
// the lord of the sign a body stands in, the lord of a body's exaltation sign,
// or the planet exalted in the sign a body stands in.
enum class TermKind : std::uint8_t { Body, LordOfHouse, Dispositor, ExaltationLord, ExaltedThere };

struct Term {
  TermKind kind = TermKind::Body;
  int value = 0;  // body index (Body and the "of" kinds) or house 1..12
};

// How many members of a body set must meet the predicate.
enum class Quantifier : std::uint8_t { One, Any, All, None, AtLeast };

enum class PredicateKind : std::uint8_t {
  InHouse,      // houses counted from `other` (the Lagna unless named)
  InSign,
  InNakshatra,
  Exalted,
  Debilitated,
  OwnSign,
  Strong,       // exalted or in own sign
  With,         // same sign, another body
  Aspects,      // full sign aspect of the subject on `other`
  AspectedBy,
  Exchanges,    // each in a sign the other lords
  Related,      // with, mutual aspect or exchange
  Is,           // the same body
};

struct Predicate {
  PredicateKind kind = PredicateKind::InHouse;
  std::uint32_t mask = 0;  // houses or signs (bit n for n 1..12), nakshatras (bit n for 1..27)
  Term other;
};

// Whole-chart forms that no single subject carries.
enum class AtomKind : std::uint8_t {
  Subject,         // subject predicate
  Fill,            // every member in the houses, every house occupied
  OccupySigns,     // the seven planets occupy exactly `count` signs
  BetweenNodes,    // the seven planets within one half the nodes cut the zodiac into
  MarsAffliction,  // the matching module's Mars check, before its exceptions
  MarsException,   // one of that check's exceptions applies
};

struct Atom {
  AtomKind kind = AtomKind::Subject;
  Quantifier quantifier = Quantifier::One;
  int count = 0;              // AtLeast's number; OccupySigns' number of signs
  std::vector<Term> members;  // the subject (one term for One)
  Predicate predicate;
  // BetweenNodes: Rahu at the head of the planets (counted in the order of the
  // signs from Rahu, all of them come before Ketu), else Ketu at the head.
  bool rahuAhead = true;
};

enum class NodeKind : std::uint8_t { Atom, And, Or, Not };

struct Node {
  NodeKind kind = NodeKind::Atom;
  int first = -1;   // Atom: index into atoms; And/Or/Not: first operand node
  int second = -1;  // And/Or: second operand node
};

// A parsed expression: nodes in a flat list, the root last.
struct Expression {
  std::vector<Node> nodes;
  std::vector<Atom> atoms;
  std::string text;  // as written, for listings
  int Root() const { return static_cast<int>(nodes.size()) - 1; }
};

struct YogaEntry {
  std::string name;
  std::vector<std::string> otherNames;
  std::string group;
  Expression condition;
  std::vector<Expression> cancellations;
  std::string effect;
  std::string source;
  std::string file;  // where the entry was read, for messages and listings
  int line = 0;
};

}  // namespace orvano::analysis::yoga

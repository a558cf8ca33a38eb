#include "analysis/yoga/yoga_words.h"

#include <array>
#include <vector>

#include "analysis/yoga/yoga_expression.h"

namespace orvano::analysis::yoga {
namespace {

constexpr std::array<const char*, 13> kSignNames = {"",      "Aries",       "Taurus",    "Gemini",   "Cancer",
                                                    "Leo",   "Virgo",       "Libra",     "Scorpio",  "Sagittarius",
                                                    "Capricorn", "Aquarius", "Pisces"};

std::string Ordinal(int n) {
  const char* suffix = (n % 100 >= 11 && n % 100 <= 13) ? "th"
                       : n % 10 == 1                   ? "st"
                       : n % 10 == 2                   ? "nd"
                       : n % 10 == 3                   ? "rd"
                                                       : "th";
  return std::to_string(n) + suffix;
}

std::string JoinedWithOr(const std::vector<std::string>& parts, const char* last) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? last : ", ";
    text += parts[i];
  }
  return text;
}

std::vector<int> Members(std::uint32_t mask, int limit) {
  std::vector<int> members;
  for (int n = 1; n <= limit; ++n)
    if ((mask >> n) & 1u) members.push_back(n);
  return members;
}

std::string Houses(std::uint32_t mask, const char* last) {
  std::vector<std::string> parts;
  for (int n : Members(mask, 12)) parts.push_back(Ordinal(n));
  return JoinedWithOr(parts, last) + (parts.size() > 1 ? " houses" : " house");
}

std::string TermWords(const Term& term) {
  switch (term.kind) {
    case TermKind::Body: return std::string(BodyName(term.value));
    case TermKind::LordOfHouse: return "the lord of the " + Ordinal(term.value);
    case TermKind::Dispositor: return "the lord of " + std::string(BodyName(term.value)) + "'s sign";
    case TermKind::ExaltationLord: return "the lord of " + std::string(BodyName(term.value)) + "'s exaltation sign";
    case TermKind::ExaltedThere: return "the planet exalted in " + std::string(BodyName(term.value)) + "'s sign";
  }
  return {};
}

std::string SubjectWords(const Atom& atom) {
  std::vector<std::string> names;
  for (const Term& member : atom.members) names.push_back(TermWords(member));
  switch (atom.quantifier) {
    case Quantifier::One: return names.front();
    case Quantifier::All: return names.size() == 1 ? names.front() : "each of " + JoinedWithOr(names, " and ");
    case Quantifier::Any: return "one or more of " + JoinedWithOr(names, ", ");
    case Quantifier::None: return "none of " + JoinedWithOr(names, ", ");
    case Quantifier::AtLeast: return std::to_string(atom.count) + " or more of " + JoinedWithOr(names, ", ");
  }
  return {};
}

std::string PredicateWords(const Predicate& p) {
  switch (p.kind) {
    case PredicateKind::InHouse: {
      std::string text = "in the " + Houses(p.mask, " or ");
      if (!(p.other.kind == TermKind::Body && p.other.value == 0)) text += " from " + TermWords(p.other);
      return text;
    }
    case PredicateKind::InSign: {
      std::vector<std::string> parts;
      for (int n : Members(p.mask, 12)) parts.push_back(kSignNames[static_cast<std::size_t>(n)]);
      return "in " + JoinedWithOr(parts, " or ");
    }
    case PredicateKind::InNakshatra: {
      std::vector<std::string> parts;
      for (int n : Members(p.mask, 27)) parts.push_back(std::to_string(n));
      return "in nakshatra " + JoinedWithOr(parts, " or ");
    }
    case PredicateKind::Exalted: return "exalted";
    case PredicateKind::Debilitated: return "debilitated";
    case PredicateKind::OwnSign: return "in its own sign";
    case PredicateKind::Strong: return "exalted or in its own sign";
    case PredicateKind::With: return "with " + TermWords(p.other);
    case PredicateKind::Aspects: return "aspecting " + TermWords(p.other);
    case PredicateKind::AspectedBy: return "aspected by " + TermWords(p.other);
    case PredicateKind::Exchanges: return "in exchange with " + TermWords(p.other);
    case PredicateKind::Related: return "joined with, in mutual aspect with or in exchange with " + TermWords(p.other);
    case PredicateKind::Is: return "being also " + TermWords(p.other);
  }
  return {};
}

std::string AtomWords(const Atom& atom) {
  switch (atom.kind) {
    case AtomKind::Subject: return SubjectWords(atom) + " " + PredicateWords(atom.predicate);
    case AtomKind::Fill: return SubjectWords(atom) + " filling the " + Houses(atom.predicate.mask, " and ");
    case AtomKind::OccupySigns:
      return "the seven planets in " + std::to_string(atom.count) + (atom.count == 1 ? " sign" : " signs");
    case AtomKind::BetweenNodes:
      return atom.rahuAhead ? "the seven planets between the nodes, counted from Rahu on to Ketu"
                            : "the seven planets between the nodes, counted from Ketu on to Rahu";
    case AtomKind::MarsAffliction:
      return "Mars in the 1st, 2nd, 4th, 7th, 8th or 12th house from the Lagna, the Moon or Venus";
    case AtomKind::MarsException: return "an exception of the Mars check applies";
  }
  return {};
}

// Operands of the same kind as their parent need no brackets: "a or b or c".
std::string NodeWords(const Expression& e, int index, NodeKind parent) {
  const Node& node = e.nodes[static_cast<std::size_t>(index)];
  switch (node.kind) {
    case NodeKind::Atom: return AtomWords(e.atoms[static_cast<std::size_t>(node.first)]);
    case NodeKind::Not: return "not (" + NodeWords(e, node.first, NodeKind::Not) + ")";
    case NodeKind::And:
    case NodeKind::Or: {
      const char* joint = node.kind == NodeKind::And ? " and " : " or ";
      const std::string text =
          NodeWords(e, node.first, node.kind) + joint + NodeWords(e, node.second, node.kind);
      const bool bracketed = parent != node.kind && (parent == NodeKind::And || parent == NodeKind::Or);
      return bracketed ? "(" + text + ")" : text;
    }
  }
  return {};
}

const char* MarsExceptionWords(MarsException exception) {
  switch (exception) {
    case MarsException::SecondInMercurySign: return "Mars in the 2nd in Gemini or Virgo";
    case MarsException::FourthInOwnSign: return "Mars in the 4th in Aries or Scorpio";
    case MarsException::SeventhInCancerOrCapricorn: return "Mars in the 7th in Cancer or Capricorn";
    case MarsException::EighthInJupiterSign: return "Mars in the 8th in Sagittarius or Pisces";
    case MarsException::TwelfthInVenusSign: return "Mars in the 12th in Taurus or Libra";
    case MarsException::InLeoOrAquarius: return "Mars in Leo or Aquarius";
    case MarsException::WithJupiterOrMoon: return "Mars with Jupiter or the Moon";
    case MarsException::JupiterOrVenusInLagna: return "Jupiter or Venus in the Lagna";
  }
  return "";
}

bool IsMarsException(const Expression& e) {
  return e.atoms.size() == 1 && e.atoms.front().kind == AtomKind::MarsException;
}

}  // namespace

std::string DescribeExpression(const Expression& expression) {
  if (expression.nodes.empty()) return {};
  return NodeWords(expression, expression.Root(), NodeKind::Atom);
}

std::string CancellationWords(const Expression& cancellation, const ChartFacts& facts) {
  if (!IsMarsException(cancellation)) return DescribeExpression(cancellation);
  std::string text;
  for (MarsException exception : facts.mars.exceptions) {
    if (!text.empty()) text += "; ";
    text += MarsExceptionWords(exception);
  }
  return text;
}

}  // namespace orvano::analysis::yoga

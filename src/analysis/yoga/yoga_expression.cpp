// The condition language's reader: words to a flat expression tree.
#include "analysis/yoga/yoga_expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <vector>

#include "horoscope/types.h"

namespace orvano::analysis::yoga {
namespace {

using namespace horoscope;

constexpr std::array<std::string_view, 10> kBodyNames = {"Lagna", "Sun",     "Mercury", "Venus", "Mars",
                                                         "Jupiter", "Saturn", "Moon", "Rahu", "Ketu"};
constexpr std::array<std::string_view, 12> kSignNames = {"Aries", "Taurus",  "Gemini",      "Cancer",
                                                         "Leo",   "Virgo",   "Libra",       "Scorpio",
                                                         "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

std::uint32_t Bits(std::initializer_list<int> numbers) {
  std::uint32_t mask = 0;
  for (int n : numbers) mask |= 1u << n;
  return mask;
}

struct NamedMask {
  std::string_view name;
  std::uint32_t mask;
};

// Brihat Parasara Hora Sastra ch. 11 names the kinds of houses.
const std::array<NamedMask, 6> kHouseKinds = {{
    {"kendra", Bits({1, 4, 7, 10})},
    {"trikona", Bits({1, 5, 9})},
    {"dusthana", Bits({6, 8, 12})},
    {"upachaya", Bits({3, 6, 10, 11})},
    {"panapara", Bits({2, 5, 8, 11})},
    {"apoklima", Bits({3, 6, 9, 12})},
}};

const std::array<NamedMask, 5> kSignKinds = {{
    {"movable", Bits({1, 4, 7, 10})},
    {"fixed", Bits({2, 5, 8, 11})},
    {"dual", Bits({3, 6, 9, 12})},
    {"odd", Bits({1, 3, 5, 7, 9, 11})},
    {"even", Bits({2, 4, 6, 8, 10, 12})},
}};

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::optional<int> WholeNumber(std::string_view word) {
  if (word.empty() || word.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : word) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '(' || c == ')' || c == '{' || c == '}' || c == ',') {
      words.push_back(text.substr(i, 1));
      ++i;
    } else {
      const std::size_t start = i;
      while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) &&
             std::string_view("(){},").find(text[i]) == std::string_view::npos)
        ++i;
      words.push_back(text.substr(start, i - start));
    }
  }
  return words;
}

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Reader {
 public:
  Reader(std::vector<std::string_view> words, Expression& out) : words_(std::move(words)), out_(out) {}

  void ReadAll() {
    if (words_.empty()) throw Fault("the condition is empty");
    ReadOr();
    if (position_ < words_.size()) throw Fault("unexpected '" + std::string(words_[position_]) + "'");
  }

 private:
  bool AtEnd() const { return position_ >= words_.size(); }
  std::string_view Peek() const { return AtEnd() ? std::string_view() : words_[position_]; }
  bool Accept(std::string_view word) {
    if (AtEnd() || !SameWord(words_[position_], word)) return false;
    ++position_;
    return true;
  }
  void Expect(std::string_view word) {
    if (!Accept(word))
      throw Fault("expected '" + std::string(word) + "'" +
                  (AtEnd() ? std::string(" at the end") : " before '" + std::string(Peek()) + "'"));
  }
  std::string_view Next(const char* what) {
    if (AtEnd()) throw Fault(std::string("expected ") + what + " at the end");
    return words_[position_++];
  }

  int Add(Node node) {
    out_.nodes.push_back(node);
    return static_cast<int>(out_.nodes.size()) - 1;
  }

  int ReadOr() {
    int left = ReadAnd();
    while (Accept("or")) {
      const int right = ReadAnd();
      left = Add({NodeKind::Or, left, right});
    }
    return left;
  }
  int ReadAnd() {
    int left = ReadFactor();
    while (Accept("and")) {
      const int right = ReadFactor();
      left = Add({NodeKind::And, left, right});
    }
    return left;
  }
  int ReadFactor() {
    if (Accept("not")) return Add({NodeKind::Not, ReadFactor(), -1});
    if (Accept("(")) {
      const int inner = ReadOr();
      Expect(")");
      return inner;
    }
    out_.atoms.push_back(ReadAtom());
    return Add({NodeKind::Atom, static_cast<int>(out_.atoms.size()) - 1, -1});
  }

  static std::optional<int> BodyOf(std::string_view word) {
    for (std::size_t i = 0; i < kBodyNames.size(); ++i)
      if (SameWord(word, kBodyNames[i])) return static_cast<int>(i);
    return std::nullopt;
  }

  int ReadBody() {
    const std::string_view word = Next("a body");
    if (const auto body = BodyOf(word)) return *body;
    throw Fault("'" + std::string(word) + "' is not a body (Lagna, Sun, Moon, Mars, Mercury, Jupiter, Venus, "
                "Saturn, Rahu, Ketu)");
  }

  int ReadHouseNumber() {
    const std::string_view word = Next("a house number");
    const auto n = WholeNumber(word);
    if (!n || *n < 1 || *n > 12) throw Fault("'" + std::string(word) + "' is not a house 1..12");
    return *n;
  }

  Term ReadTerm() {
    if (Accept("lord")) return {TermKind::LordOfHouse, ReadHouseNumber()};
    if (Accept("dispositor")) {
      Expect("of");
      return {TermKind::Dispositor, ReadBody()};
    }
    if (Accept("exaltation")) {
      Expect("lord");
      Expect("of");
      return {TermKind::ExaltationLord, ReadBody()};
    }
    if (Accept("exalted")) {
      Expect("planet");
      Expect("of");
      return {TermKind::ExaltedThere, ReadBody()};
    }
    return {TermKind::Body, ReadBody()};
  }

  // A named set, or nothing when the next word names none.
  std::optional<std::vector<Term>> NamedSet() {
    auto bodies = [](std::initializer_list<int> list) {
      std::vector<Term> terms;
      for (int b : list) terms.push_back({TermKind::Body, b});
      return terms;
    };
    if (Accept("planets")) return bodies({kSun, kMoon, kMars, kMercury, kJupiter, kVenus, kSaturn});
    if (Accept("benefics")) return bodies({kMercury, kJupiter, kVenus});
    if (Accept("malefics")) return bodies({kSun, kMars, kSaturn});
    return std::nullopt;
  }

  std::vector<Term> ReadSet() {
    if (auto named = NamedSet()) return *named;
    Expect("{");
    std::vector<Term> terms{ReadTerm()};
    while (Accept(",")) terms.push_back(ReadTerm());
    Expect("}");
    return terms;
  }

  std::uint32_t ReadMask(const NamedMask* kinds, std::size_t kindCount, int limit, const char* what,
                         const std::string_view* names, std::size_t nameCount) {
    std::uint32_t mask = 0;
    while (!AtEnd()) {
      const std::string_view word = Peek();
      bool known = false;
      if (const auto n = WholeNumber(word)) {
        if (*n < 1 || *n > limit) throw Fault("'" + std::string(word) + "' is not a " + what);
        mask |= 1u << *n;
        known = true;
      }
      for (std::size_t i = 0; !known && i < kindCount; ++i)
        if (SameWord(word, kinds[i].name)) {
          mask |= kinds[i].mask;
          known = true;
        }
      for (std::size_t i = 0; !known && i < nameCount; ++i)
        if (SameWord(word, names[i])) {
          mask |= 1u << (i + 1);
          known = true;
        }
      if (!known) break;
      ++position_;
    }
    if (mask == 0) throw Fault(std::string("expected a ") + what + (AtEnd() ? " at the end" : " before '" + std::string(Peek()) + "'"));
    return mask;
  }

  std::uint32_t ReadHouses() { return ReadMask(kHouseKinds.data(), kHouseKinds.size(), 12, "house 1..12", nullptr, 0); }

  Predicate ReadPredicate() {
    Predicate p;
    if (Accept("in")) {
      if (Accept("house")) {
        p.kind = PredicateKind::InHouse;
        p.mask = ReadHouses();
        p.other = Accept("from") ? ReadTerm() : Term{TermKind::Body, kLagna};
      } else if (Accept("sign")) {
        p.kind = PredicateKind::InSign;
        p.mask = ReadMask(kSignKinds.data(), kSignKinds.size(), 12, "sign", kSignNames.data(), kSignNames.size());
      } else if (Accept("nakshatra")) {
        p.kind = PredicateKind::InNakshatra;
        p.mask = ReadMask(nullptr, 0, 27, "nakshatra 1..27", nullptr, 0);
      } else {
        throw Fault("expected 'house', 'sign' or 'nakshatra' after 'in'");
      }
      return p;
    }
    struct Plain {
      std::string_view word;
      PredicateKind kind;
    };
    constexpr std::array<Plain, 4> kPlain = {{{"exalted", PredicateKind::Exalted},
                                              {"debilitated", PredicateKind::Debilitated},
                                              {"own", PredicateKind::OwnSign},
                                              {"strong", PredicateKind::Strong}}};
    for (const Plain& plain : kPlain)
      if (Accept(plain.word)) {
        p.kind = plain.kind;
        return p;
      }
    if (Accept("with")) {
      p.kind = PredicateKind::With;
    } else if (Accept("aspects")) {
      p.kind = PredicateKind::Aspects;
    } else if (Accept("aspected")) {
      Expect("by");
      p.kind = PredicateKind::AspectedBy;
    } else if (Accept("exchanges")) {
      Expect("with");
      p.kind = PredicateKind::Exchanges;
    } else if (Accept("related")) {
      Expect("to");
      p.kind = PredicateKind::Related;
    } else if (Accept("is")) {
      p.kind = PredicateKind::Is;
    } else {
      throw Fault(AtEnd() ? std::string("a predicate is missing at the end")
                          : "'" + std::string(Peek()) + "' is not a predicate (in, exalted, debilitated, own, "
                                "strong, with, aspects, aspected by, exchanges with, related to, is)");
    }
    p.other = ReadTerm();
    return p;
  }

  Atom ReadAtom() {
    Atom atom;
    if (Accept("kuja")) {
      if (Accept("dosha")) atom.kind = AtomKind::MarsAffliction;
      else if (Accept("exception")) atom.kind = AtomKind::MarsException;
      else throw Fault("expected 'dosha' or 'exception' after 'kuja'");
      return atom;
    }
    if (SameWord(Peek(), "planets") && position_ + 1 < words_.size()) {
      const std::string_view after = words_[position_ + 1];
      if (SameWord(after, "occupy")) {
        position_ += 2;
        atom.kind = AtomKind::OccupySigns;
        const std::string_view word = Next("a number of signs");
        const auto n = WholeNumber(word);
        if (!n || *n < 1 || *n > 7) throw Fault("'" + std::string(word) + "' is not a number of signs 1..7");
        atom.count = *n;
        Expect("signs");
        return atom;
      }
      if (SameWord(after, "between")) {
        position_ += 2;
        atom.kind = AtomKind::BetweenNodes;
        const int first = ReadBody();
        Expect("and");
        const int second = ReadBody();
        if (!((first == kRahu && second == kKetu) || (first == kKetu && second == kRahu)))
          throw Fault("'between' takes Rahu and Ketu");
        atom.rahuAhead = first == kRahu;
        return atom;
      }
    }
    if (Accept("any")) {
      atom.quantifier = Quantifier::Any;
    } else if (Accept("all")) {
      atom.quantifier = Quantifier::All;
    } else if (Accept("no")) {
      atom.quantifier = Quantifier::None;
    } else if (const auto n = WholeNumber(Peek()); n && position_ + 1 < words_.size() &&
                                                   SameWord(words_[position_ + 1], "of")) {
      ++position_;
      if (*n < 1) throw Fault("a count must be at least 1");
      atom.quantifier = Quantifier::AtLeast;
      atom.count = *n;
    }
    if (atom.quantifier != Quantifier::One) {
      Expect("of");
      atom.members = ReadSet();
    } else if (auto named = NamedSet()) {
      atom.members = *named;
      atom.quantifier = Quantifier::All;
    } else if (SameWord(Peek(), "{")) {
      atom.members = ReadSet();
      atom.quantifier = Quantifier::All;
    } else {
      atom.members.push_back(ReadTerm());
    }
    if (Accept("fill")) {
      Expect("house");
      atom.kind = AtomKind::Fill;
      atom.predicate.mask = ReadHouses();
      return atom;
    }
    atom.predicate = ReadPredicate();
    return atom;
  }

  std::vector<std::string_view> words_;
  std::size_t position_ = 0;
  Expression& out_;
};

}  // namespace

std::string_view BodyName(int body) {
  return body >= 0 && body < static_cast<int>(kBodyNames.size()) ? kBodyNames[static_cast<std::size_t>(body)]
                                                                   : std::string_view("?");
}

bool ParseExpression(std::string_view text, Expression& expression, std::string& error) {
  expression = Expression{};
  expression.text = std::string(text);
  try {
    Reader(Words(text), expression).ReadAll();
  } catch (const Fault& fault) {
    error = fault.what();
    return false;
  }
  return true;
}

}  // namespace orvano::analysis::yoga

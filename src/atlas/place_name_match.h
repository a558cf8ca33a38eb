// Place names compared the way people type them: without accents, case and
// punctuation, so "zurich" finds "Zürich", "Zürich" finds "Zurich", "sao
// paulo" finds "São Paulo" and "st louis" finds "St. Louis". Shared by every
// search of the atlas.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace orvano::atlas {

// The search form of a UTF-8 name: its words in plain lower-case letters
// (accents dropped, "ß" written "ss", "Ł" written "l"), separated by one
// space; other punctuation separates words, apostrophes are dropped. A
// letter without an ASCII form (Greek, Cyrillic ...) stays, case-folded.
std::string SearchForm(std::string_view utf8Name);

// The search form of a name as a QString.
QString PlainName(const QString& name);

// How well a place's name matches the typed text, best first.
enum class NameMatch {
  Exact,   // the same words: "sao paulo" for "São Paulo"
  Prefix,  // the name begins with the text: "sao p" for "São Paulo"
  Words,   // each typed word begins a later word of the name: "paulo" for
           // "São Paulo", "san f" for "Santa Fe"
  Other,
};

// Matches names against one typed text, comparing search forms.
class NameMatcher {
 public:
  explicit NameMatcher(const QString& typed);
  NameMatch Of(const QString& name) const;
  // The match of a name already in its search form.
  NameMatch OfSearchForm(std::string_view name) const;
  // The typed text in its search form; empty when it holds no letter or digit.
  const std::string& Typed() const { return typed_; }
  // The first typed word: every matching name has a word beginning with it.
  std::string_view FirstWord() const;

 private:
  std::string typed_;
};

}  // namespace orvano::atlas

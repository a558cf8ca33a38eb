// Place names compared the way people type them: without accents and case,
// so "zurich" finds "Zürich", "Zürich" finds "Zurich" and "sao paulo" finds
// "São Paulo". Shared by every search of the atlas.
#pragma once

#include <QString>

namespace orvano::atlas {

// The name in plain lower-case ASCII letters: accents dropped, "ß" written
// "ss", "Ł" written "l". Letters without an ASCII form become "?".
QString PlainName(const QString& name);

// How well a place's name matches the typed text, best first.
enum class NameMatch { Exact, Prefix, Other };

// Matches names against one typed text, comparing plain forms.
class NameMatcher {
 public:
  explicit NameMatcher(const QString& typed);
  NameMatch Of(const QString& name) const;
  const QString& PlainTyped() const { return plainTyped_; }

 private:
  QString plainTyped_;
};

}  // namespace orvano::atlas

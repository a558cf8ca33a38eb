// An index of the atlas's places by the words of their names, built once, so
// that each keystroke in the address box searches tens of thousands of places
// in well under a millisecond: every word of every name, in search form, is
// a key into one sorted table, and a search reads the run of keys that begin
// with the first typed word.
#pragma once

#include <QList>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/atlas_place.h"

namespace orvano::atlas {

class PlaceIndex {
 public:
  explicit PlaceIndex(std::vector<AtlasPlace> places);

  // Places whose name matches the typed text (see NameMatcher): exact names
  // first, then names that begin with the text, then names with words that
  // begin with the typed words; within each, the larger population first,
  // then the name, then the order of the list the index was built from.
  QList<AtlasPlace> Find(const QString& typed, int maxResults) const;

  size_t size() const { return places_.size(); }

 private:
  struct WordKey {
    std::string_view fromWord;  // the name's search form from this word on
    std::uint32_t place;
  };

  std::vector<AtlasPlace> places_;
  std::vector<std::string> searchForms_;  // one per place
  std::vector<WordKey> keys_;             // sorted by fromWord
};

}  // namespace orvano::atlas

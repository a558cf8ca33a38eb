#include "atlas/place_index.h"

#include <algorithm>
#include <tuple>

#include "atlas/place_name_match.h"

namespace orvano::atlas {

PlaceIndex::PlaceIndex(std::vector<AtlasPlace> places) : places_(std::move(places)) {
  searchForms_.reserve(places_.size());
  for (const AtlasPlace& place : places_) searchForms_.push_back(SearchForm(place.city.toStdString()));
  // The views into searchForms_ stay valid: it is not resized from here on.
  for (std::uint32_t i = 0; i < searchForms_.size(); ++i) {
    const std::string_view form(searchForms_[i]);
    for (size_t at = 0; at < form.size(); at = form.find(' ', at) + 1) {
      keys_.push_back({form.substr(at), i});
      if (form.find(' ', at) == std::string_view::npos) break;
    }
  }
  std::sort(keys_.begin(), keys_.end(), [](const WordKey& a, const WordKey& b) { return a.fromWord < b.fromWord; });
}

QList<AtlasPlace> PlaceIndex::Find(const QString& typed, int maxResults) const {
  const NameMatcher matcher(typed);
  if (matcher.Typed().empty() || maxResults <= 0) return {};

  struct Candidate {
    NameMatch match;
    std::uint32_t place;
  };
  std::vector<Candidate> candidates;
  std::vector<bool> seen(places_.size());
  const std::string_view firstWord = matcher.FirstWord();
  auto key = std::lower_bound(keys_.begin(), keys_.end(), firstWord,
                              [](const WordKey& k, std::string_view word) { return k.fromWord < word; });
  for (; key != keys_.end() && key->fromWord.starts_with(firstWord); ++key) {
    if (seen[key->place]) continue;
    seen[key->place] = true;
    const NameMatch match = matcher.OfSearchForm(searchForms_[key->place]);
    if (match != NameMatch::Other) candidates.push_back({match, key->place});
  }

  const auto better = [this](const Candidate& a, const Candidate& b) {
    const AtlasPlace& placeA = places_[a.place];
    const AtlasPlace& placeB = places_[b.place];
    return std::tie(a.match, placeB.population, searchForms_[a.place], a.place) <
           std::tie(b.match, placeA.population, searchForms_[b.place], b.place);
  };
  const auto shown = candidates.begin() + std::min<qsizetype>(maxResults, std::ssize(candidates));
  std::partial_sort(candidates.begin(), shown, candidates.end(), better);
  QList<AtlasPlace> found;
  found.reserve(shown - candidates.begin());
  for (auto c = candidates.begin(); c != shown; ++c) found << places_[c->place];
  return found;
}

}  // namespace orvano::atlas

// Searching the place index: which names a typed text finds (accents, case
// and punctuation aside) and in what order, on a small list of places whose
// names and populations set up each rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "atlas/place_index.h"
#include "case_name.h"

namespace orvano::atlas {
namespace {

AtlasPlace Place(const char* city, const char* state, quint32 population) {
  AtlasPlace place;
  place.city = QString::fromUtf8(city);
  place.state = QString::fromUtf8(state);
  place.population = population;
  return place;
}

const PlaceIndex& TestIndex() {
  static const PlaceIndex index({
      Place("São Paulo de Olivença", "Amazonas", 30000),
      Place("São Paulo", "São Paulo", 10021295),
      Place("Paulo Afonso", "Bahia", 85350),
      Place("Santa Fe", "Santa Fe", 489505),
      Place("San Fernando", "Central Luzon", 251248),
      Place("San Francisco", "California", 864816),
      Place("Yorkton", "Saskatchewan", 16343),
      Place("New York", "New York", 8804190),
      Place("York", "England", 153717),
      Place("St. Louis", "Missouri", 315685),
      Place("Zurich", "Ontario", 0),
      Place("Zürich", "Zurich", 341730),
      Place("Łódź", "Łódź Voivodeship", 768755),
      Place("N'Djamena", "Chari-Baguirmi", 721081),
      Place("Springfield", "Missouri", 0),
      Place("Springfield", "Illinois", 0),
      Place("Frankfurt am Main", "Hesse", 650000),
      Place("Αθήνα", "Attica", 664046),
  });
  return index;
}

// "City (State)" of each place found, in order.
std::vector<std::string> Found(const QString& typed, int maxResults = 12) {
  std::vector<std::string> names;
  for (const AtlasPlace& place : TestIndex().Find(typed, maxResults))
    names.push_back((place.city + QStringLiteral(" (") + place.state + QStringLiteral(")")).toStdString());
  return names;
}

struct SearchCase {
  const char* typed;
  std::vector<std::string> expected;
};

class PlaceIndexSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(PlaceIndexSearch, FindsTheseNamesInThisOrder) {
  EXPECT_EQ(Found(QString::fromUtf8(GetParam().typed)), GetParam().expected) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceIndexSearch,
    testing::Values(
        // Accents and case do not matter; the exact name comes before a longer one.
        SearchCase{"sao paulo", {"São Paulo (São Paulo)", "São Paulo de Olivença (Amazonas)"}},
        SearchCase{"SÃO P", {"São Paulo (São Paulo)", "São Paulo de Olivença (Amazonas)"}},
        SearchCase{"  São Paulo  ", {"São Paulo (São Paulo)", "São Paulo de Olivença (Amazonas)"}},
        // A name beginning with the text comes before one with a later word
        // beginning with it, however large.
        SearchCase{"paulo", {"Paulo Afonso (Bahia)", "São Paulo (São Paulo)", "São Paulo de Olivença (Amazonas)"}},
        SearchCase{"york", {"York (England)", "Yorkton (Saskatchewan)", "New York (New York)"}},
        // Each typed word begins a word of the name, in order.
        SearchCase{"san f", {"San Francisco (California)", "San Fernando (Central Luzon)", "Santa Fe (Santa Fe)"}},
        SearchCase{"new york", {"New York (New York)"}},
        SearchCase{"york new", {}},
        SearchCase{"frankfurt main", {"Frankfurt am Main (Hesse)"}},
        // Equal matches: the larger population first, a place without one last.
        SearchCase{"zurich", {"Zürich (Zurich)", "Zurich (Ontario)"}},
        SearchCase{"Zürich", {"Zürich (Zurich)", "Zurich (Ontario)"}},
        // Equal in everything: the list's own order.
        SearchCase{"springfield", {"Springfield (Missouri)", "Springfield (Illinois)"}},
        // Punctuation separates words; an apostrophe joins them.
        SearchCase{"st louis", {"St. Louis (Missouri)"}},
        SearchCase{"St.Louis", {"St. Louis (Missouri)"}},
        SearchCase{"ndjam", {"N'Djamena (Chari-Baguirmi)"}},
        SearchCase{"N'Djamena", {"N'Djamena (Chari-Baguirmi)"}},
        // Letters written in ASCII by transliteration, and letters without an ASCII form.
        SearchCase{"lodz", {"Łódź (Łódź Voivodeship)"}},
        SearchCase{"ŁÓDŹ", {"Łódź (Łódź Voivodeship)"}},
        SearchCase{"ΑΘ", {"Αθήνα (Attica)"}},
        // Nothing to search for, or nothing found.
        SearchCase{"", {}}, SearchCase{"   ", {}}, SearchCase{"--", {}}, SearchCase{"qxzq", {}},
        SearchCase{"\xff\xfe", {}}),
    [](const testing::TestParamInfo<SearchCase>& c) {
      return "Typed_" + testing_names::CaseName(c.param.typed) + "_" + std::to_string(c.index);
    });

TEST(PlaceIndex, KeepsToTheLimit) {
  EXPECT_EQ(Found(QStringLiteral("s"), 2),
            (std::vector<std::string>{"São Paulo (São Paulo)", "San Francisco (California)"}));
  EXPECT_TRUE(Found(QStringLiteral("s"), 0).empty());
  EXPECT_TRUE(Found(QStringLiteral("s"), -1).empty());
}

}  // namespace
}  // namespace orvano::atlas

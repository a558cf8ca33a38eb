// Match lines of the batch command against what a person's object asks for:
// every calculation setting of a chart line is honoured (the person's Input
// and Moon are those of the same chart line), a key that a match has no place
// for is refused by name, a line nested however deeply gets its one answer,
// and a long line that is no match is parsed once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/batch_line.h"

namespace orvano::cli {
namespace {

using nlohmann::json;

constexpr const char* kPerson =
    R"("Day":15,"Month":8,"Year":1947,"Hour":0,"Minute":0,"Latitude":28.6,"Longitude":77.2,"Zone":5.5)";

json Answer(const std::string& line) {
  std::string out;
  AppendBatchLineResult(line, out);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << "one answer line";
  return json::parse(out);
}

struct PersonCase {
  const char* name;
  const char* extraKeys;  // added to the bride's object
  const char* error;      // the answer's error, or nullptr when the match is calculated
};

class BatchMatchPerson : public ::testing::TestWithParam<PersonCase> {};

TEST_P(BatchMatchPerson, TakesTheSettingsOfAChartLineOrNamesTheKeyItRefuses) {
  const PersonCase& c = GetParam();
  const std::string bride = std::string("{") + kPerson + c.extraKeys + "}";
  const json match = Answer(R"({"A":)" + bride + R"(,"B":{)" + kPerson + "}}");
  if (c.error != nullptr) {
    EXPECT_EQ(match, json({{"error", c.error}}));
    return;
  }
  ASSERT_EQ(match.value("Calculated", false), true) << match.dump();
  // The match reads positions only unless the person asks for Full.
  const bool asksFull = std::string(c.extraKeys).find("\"Full\"") != std::string::npos;
  const json chart = Answer(bride.substr(0, bride.size() - 1) + (asksFull ? "}" : R"(,"Full":false})"));
  EXPECT_EQ(match["A"]["Input"], chart["Input"]);
  EXPECT_EQ(match["A"]["MoonLongitude"], chart["BodyLongitude"][7]);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, BatchMatchPerson,
    ::testing::Values(
        PersonCase{"Classic", "", nullptr},
        PersonCase{"ClassicLahiri", R"(,"Ayanamsa":"lahiri")", nullptr},
        PersonCase{"PreciseFaganBradley", R"(,"Ephemeris":"precise","Ayanamsa":"fagan-bradley")", nullptr},
        PersonCase{"PreciseTrueNode", R"(,"Ephemeris":"precise","Node":"true")", nullptr},
        PersonCase{"Full", R"(,"Full":true)", nullptr},
        PersonCase{"TrueNodeOfTheClassicEphemeris", R"(,"Node":"true")",
                   R"(A: Node: the true node needs "Ephemeris": "precise")"},
        PersonCase{"Houses", R"(,"Houses":"koch")",
                   "A: Houses: not taken in a match line, which has no house or analysis tables"},
        PersonCase{"Extras", R"(,"Extras":true)",
                   "A: Extras: not taken in a match line, which has no house or analysis tables"}),
    [](const ::testing::TestParamInfo<PersonCase>& c) { return std::string(c.param.name); });

// A person nested 150,000 levels deep (750 KB, under the 1 MiB line limit):
// the answer names what is wrong instead of the run ending on the stack.
TEST(BatchMatchLine, ANestedPersonGetsAnErrorAnswer) {
  constexpr int kDepth = 150000;
  std::string nestedA = R"({"A":)";
  for (int i = 0; i < kDepth; ++i) nestedA += R"({"A":)";
  nestedA += "1" + std::string(kDepth + 1, '}');
  EXPECT_EQ(Answer(nestedA), json({{"error", "A: Day: missing"}}));

  const std::string nestedB =
      std::string(R"({"A":{)") + kPerson + R"(},"B":)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "}";
  EXPECT_EQ(Answer(nestedB), json({{"error", "B: not a JSON object"}}));
}

// A line of 1 MiB that holds "A" but is no object takes as long as one that
// does not hold it: it is parsed once, not once as a possible match and
// again as a chart line. The quickest of several runs of each is compared.
TEST(BatchMatchLine, ALongLineThatIsNoMatchIsParsedOnce) {
  const auto longArray = [](const char* first) {
    std::string line = std::string("[\"") + first + "\"";
    while (line.size() < (1u << 20) - 16) line += ",12345.678";
    return line + "]";
  };
  const auto quickest = [](const std::string& line) {
    auto best = std::chrono::steady_clock::duration::max();
    for (int run = 0; run < 7; ++run) {
      std::string out;
      const auto start = std::chrono::steady_clock::now();
      AppendBatchLineResult(line, out);
      best = std::min(best, std::chrono::steady_clock::now() - start);
      EXPECT_EQ(out, "{\"error\":\"not a JSON object\"}\n");
    }
    return std::chrono::duration<double>(best).count();
  };
  const double withA = quickest(longArray("A"));
  const double withoutA = quickest(longArray("Z"));
  EXPECT_LT(withA, 1.3 * withoutA) << withA << " s against " << withoutA << " s";
}

}  // namespace
}  // namespace orvano::cli

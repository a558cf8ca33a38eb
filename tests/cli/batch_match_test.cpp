// Match lines of the batch command against what a person's object asks for:
// every calculation setting of a chart line is honoured (the person's Input
// and Moon are those of the same chart line), a key that a match has no place
// for is refused by name, a line nested however deeply gets its one answer,
// and a long line that is no match is parsed once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/batch_line.h"

namespace orvano::cli {
namespace {

using nlohmann::json;

// Allocations made through operator new in this program, counted for the
// parse-once test below.
std::atomic<long long> allocations{0};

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

// A line of 1 MiB that holds "A" but is no object costs as much as one that
// does not hold it: it is parsed once, not once as a possible match and again
// as a chart line. The work is counted in allocations (a parse allocates for
// every value it holds), which, unlike time, does not vary with the load.
TEST(BatchMatchLine, ALongLineThatIsNoMatchIsParsedOnce) {
  const auto longArray = [](const char* first) {
    std::string line = std::string("[\"") + first + "\"";
    while (line.size() < (1u << 20) - 16) line += ",[1]";
    return line + "]";
  };
  const auto allocationsFor = [](const std::string& line) {
    std::string out;
    const long long before = allocations.load();
    AppendBatchLineResult(line, out);
    EXPECT_EQ(out, "{\"error\":\"not a JSON object\"}\n");
    return allocations.load() - before;
  };
  const long long withA = allocationsFor(longArray("A"));
  const long long withoutA = allocationsFor(longArray("Z"));
  EXPECT_GT(withoutA, 200000) << "every inner array allocates";
  EXPECT_LT(withA, withoutA + withoutA / 10) << withA << " allocations against " << withoutA;
}

}  // namespace
}  // namespace orvano::cli

// The counting operator new: malloc as the library's own does, one count each.
void* operator new(std::size_t bytes) {
  ++orvano::cli::allocations;
  if (void* memory = std::malloc(bytes == 0 ? 1 : bytes)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

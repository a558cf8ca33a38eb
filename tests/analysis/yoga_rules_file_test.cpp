// The rule file reader: a user file with faults is reported by file and line,
// the good entries of it are kept, and the shipped catalogue still reads.
#include <gtest/gtest.h>

#include <set>

#include "analysis/yoga/yoga_catalogue.h"
#include "analysis/yoga/yoga_evaluator.h"
#include "analysis/yoga/yoga_expression.h"
#include "analysis/yoga/yoga_parser.h"
#include "yoga_chart_maker.h"

namespace orvano::analysis::yoga {
namespace {

constexpr const char* kUserRules = R"(# my own rules
yoga: Good One
group: other
when: Jupiter with Moon
effect: Fine.
source: my notes

yoga: Bad Predicate
group: other
when: Jupiter near Moon
effect: Never read.
source: my notes

yoga: Unknown Group
group: wonderful
when: Sun with Moon
effect: Never read.
source: my notes

this line has no colon
yoga: Missing Source
group: other
when: Sun in house 13
effect: Never read.

yoga: Good Two
group: dosha
when: Saturn in house kendra from Moon
cancel: Saturn own
effect: Fine.
source: my notes
)";

TEST(YogaRulesFile, FaultsAreReportedByFileAndLineAndTheRestIsRead) {
  ParsedRules rules;
  ParseRules(kUserRules, "mine.yoga", rules);
  std::set<std::string> names;
  for (const YogaEntry& entry : rules.entries) names.insert(entry.name);
  EXPECT_EQ(names, (std::set<std::string>{"Good One", "Good Two"}));
  std::vector<std::string> problems;
  for (const RuleProblem& problem : rules.problems) problems.push_back(problem.Text());
  ASSERT_EQ(problems.size(), 4u);
  EXPECT_EQ(problems[0], "mine.yoga:10: when: 'near' is not a predicate (in, exalted, debilitated, own, strong, with, "
                         "aspects, aspected by, exchanges with, related to, is)");
  EXPECT_EQ(problems[1], "mine.yoga:15: unknown group 'wonderful'");
  EXPECT_EQ(problems[2], "mine.yoga:20: expected 'key: value'");
  EXPECT_EQ(problems[3], "mine.yoga:23: when: '13' is not a house 1..12");
}

struct BadCondition {
  const char* label;
  const char* text;
  const char* message;
};

void PrintTo(const BadCondition& c, std::ostream* os) { *os << c.label; }

std::string BadConditionName(const testing::TestParamInfo<BadCondition>& info) { return info.param.label; }

class YogaBadCondition : public testing::TestWithParam<BadCondition> {};

TEST_P(YogaBadCondition, IsRefusedWithAMessage) {
  Expression expression;
  std::string error;
  EXPECT_FALSE(ParseExpression(GetParam().text, expression, error));
  EXPECT_EQ(error, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Words, YogaBadCondition,
    testing::Values(BadCondition{"Empty", "", "the condition is empty"},
                    BadCondition{"UnknownBody", "Pluto with Sun", "'Pluto' is not a body (Lagna, Sun, Moon, Mars, "
                                                                  "Mercury, Jupiter, Venus, Saturn, Rahu, Ketu)"},
                    BadCondition{"OpenBracket", "(Sun with Moon", "expected ')' at the end"},
                    BadCondition{"TrailingWord", "Sun with Moon Mars", "unexpected 'Mars'"},
                    BadCondition{"NoHouses", "Sun in house from Moon", "expected a house 1..12 before 'from'"},
                    BadCondition{"BetweenWrongBodies", "planets between Sun and Ketu", "'between' takes Rahu and Ketu"},
                    BadCondition{"DanglingAnd", "Sun with Moon and", "expected a body at the end"}),
    BadConditionName);

TEST(YogaRulesFile, ShippedCatalogueReadsWholeWithTwoHundredSourcedEntries) {
  const ParsedRules& catalogue = ShippedCatalogue();
  for (const RuleProblem& problem : catalogue.problems) ADD_FAILURE() << problem.Text();
  EXPECT_GE(catalogue.entries.size(), 200u);
  std::set<std::string> names;
  for (const YogaEntry& entry : catalogue.entries) {
    EXPECT_FALSE(entry.source.empty()) << entry.name;
    EXPECT_TRUE(names.insert(entry.name).second) << "two entries named " << entry.name;
  }
}

TEST(YogaRulesFile, UserFileBesideTheCatalogueAddsItsGoodEntries) {
  ParsedRules rules = ShippedCatalogue();
  const std::size_t shipped = rules.entries.size();
  ParseRules(kUserRules, "mine.yoga", rules);
  EXPECT_EQ(rules.entries.size(), shipped + 2);
  const auto findings = EvaluateYogas(rules.entries, ChartOf("La1 Ju4 Mo4 Sa7 Su2 Me2 Ve3 Ma5 Ra3 Ke9"));
  bool goodOne = false;
  bool gajakesari = false;
  for (const YogaFinding& finding : findings) {
    goodOne = goodOne || finding.entry->name == "Good One";
    gajakesari = gajakesari || finding.entry->name == "Gajakesari Yoga (Raman)";
  }
  EXPECT_TRUE(goodOne);
  EXPECT_TRUE(gajakesari);
}

}  // namespace
}  // namespace orvano::analysis::yoga

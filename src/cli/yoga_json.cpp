#include "cli/yoga_json.h"

#include "analysis/yoga/yoga_evaluator.h"
#include "analysis/yoga/yoga_expression.h"
#include "analysis/yoga/yoga_words.h"

namespace orvano::cli {

using namespace analysis::yoga;

void WriteYogasJson(JsonWriter& json, const horoscope::THorosVCL& horoscope, const ParsedRules& rules) {
  const ChartFacts facts = FactsOf(horoscope);
  json.Key("Yogas");
  json.BeginArray();
  for (const YogaFinding& finding : EvaluateYogas(rules.entries, facts)) {
    const YogaEntry& entry = *finding.entry;
    json.BeginObject();
    json.Key("Name");
    json.Utf8String(entry.name);
    json.Key("Group");
    json.Utf8String(entry.group);
    json.Key("Source");
    json.Utf8String(entry.source);
    json.Key("Bodies");
    json.BeginArray();
    for (int body : BodiesOf(finding.witness.bodies)) json.Utf8String(BodyName(body));
    json.EndArray();
    json.Key("Houses");
    json.BeginArray();
    for (int house : HousesOf(finding.witness.houses)) json.Integer(house);
    json.EndArray();
    json.Key("Cancelled");
    json.Bool(finding.cancelled);
    json.Key("CancelledBy");
    json.Utf8String(finding.cancelledBy);
    json.Key("Condition");
    json.Utf8String(DescribeExpression(entry.condition));
    json.Key("Effect");
    json.Utf8String(entry.effect);
    json.EndObject();
  }
  json.EndArray();
  json.Key("YogaProblems");
  json.BeginArray();
  for (const RuleProblem& problem : rules.problems) json.Utf8String(problem.Text());
  json.EndArray();
}

}  // namespace orvano::cli

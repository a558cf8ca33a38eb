#include "cli/yoga_text.h"

#include "analysis/yoga/yoga_evaluator.h"
#include "analysis/yoga/yoga_expression.h"
#include "analysis/yoga/yoga_words.h"

namespace orvano::cli {

using namespace analysis::yoga;

namespace {

template <typename Item, typename Name>
std::string Joined(const std::vector<Item>& items, Name name) {
  std::string text;
  for (const Item& item : items) {
    if (!text.empty()) text += ", ";
    text += name(item);
  }
  return text;
}

std::string NameWithOthers(const YogaEntry& entry) {
  if (entry.otherNames.empty()) return entry.name;
  return entry.name + " (also " + Joined(entry.otherNames, [](const std::string& s) { return s; }) + ")";
}

}  // namespace

void AppendYogasText(const horoscope::THorosVCL& horoscope, const ParsedRules& rules, std::string& out) {
  const auto findings = EvaluateYogas(rules.entries, FactsOf(horoscope));
  out += "Yogas present: " + std::to_string(findings.size()) + " of " + std::to_string(rules.entries.size()) +
         " catalogue entries\n";
  for (const std::string& group : KnownGroups()) {
    bool headed = false;
    for (const YogaFinding& finding : findings) {
      const YogaEntry& entry = *finding.entry;
      if (entry.group != group) continue;
      if (!headed) out += "\n[" + group + "]\n";
      headed = true;
      out += "  " + NameWithOthers(entry) + (finding.cancelled ? "  (cancelled)" : "") + "\n";
      out += "    condition: " + DescribeExpression(entry.condition) + "\n";
      out += "    bodies: " + Joined(BodiesOf(finding.witness.bodies), [](int b) { return std::string(BodyName(b)); }) +
             "; houses: " + Joined(HousesOf(finding.witness.houses), [](int h) { return std::to_string(h); }) + "\n";
      if (finding.cancelled) out += "    cancelled by: " + finding.cancelledBy + "\n";
      out += "    effect: " + entry.effect + "\n";
      out += "    source: " + entry.source + "\n";
    }
  }
}

void AppendCatalogueText(const ParsedRules& rules, std::string& out) {
  for (const YogaEntry& entry : rules.entries) {
    out += NameWithOthers(entry) + "  [" + entry.group + "]\n";
    out += "  when: " + entry.condition.text + "\n";
    for (const Expression& cancellation : entry.cancellations) out += "  cancel: " + cancellation.text + "\n";
    out += "  effect: " + entry.effect + "\n";
    out += "  source: " + entry.source + "\n";
    out += "  from: " + entry.file + ":" + std::to_string(entry.line) + "\n";
  }
  out += std::to_string(rules.entries.size()) + " entries\n";
}

}  // namespace orvano::cli

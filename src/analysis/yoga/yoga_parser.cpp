// The catalogue file reader: blocks of "key: value" lines, one entry each.
#include "analysis/yoga/yoga_parser.h"

#include <algorithm>
#include <optional>

#include "analysis/yoga/yoga_expression.h"

namespace orvano::analysis::yoga {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// One entry as it is read, with the faults found so far.
class EntryBuilder {
 public:
  EntryBuilder(const std::string& file, int line) {
    entry_.file = file;
    entry_.line = line;
  }

  void Take(std::string_view key, std::string_view value, int line, std::vector<RuleProblem>& problems) {
    auto fault = [&](const std::string& message) {
      problems.push_back({entry_.file, line, message});
      broken_ = true;
    };
    if (value.empty()) return fault("'" + std::string(key) + ":' has no value");
    std::string error;
    if (key == "yoga") {
      entry_.name = std::string(value);
    } else if (key == "also") {
      entry_.otherNames.emplace_back(value);
    } else if (key == "group") {
      const auto& groups = KnownGroups();
      if (std::find(groups.begin(), groups.end(), value) == groups.end())
        return fault("unknown group '" + std::string(value) + "'");
      entry_.group = std::string(value);
    } else if (key == "when") {
      if (hasCondition_) return fault("a second 'when:' line; join the conditions with 'and'");
      if (!ParseExpression(value, entry_.condition, error)) return fault("when: " + error);
      hasCondition_ = true;
    } else if (key == "cancel") {
      Expression cancellation;
      if (!ParseExpression(value, cancellation, error)) return fault("cancel: " + error);
      entry_.cancellations.push_back(std::move(cancellation));
    } else if (key == "effect") {
      entry_.effect = std::string(value);
    } else if (key == "source") {
      entry_.source = std::string(value);
    } else {
      fault("unknown key '" + std::string(key) + "' (yoga, also, group, when, cancel, effect, source)");
    }
  }

  void Spoil() { broken_ = true; }

  // The entry when it is whole; otherwise the problem that says what is missing.
  void Finish(ParsedRules& into) {
    if (broken_) return;
    const char* missing = entry_.group.empty() ? "group"
                          : !hasCondition_     ? "when"
                          : entry_.effect.empty() ? "effect"
                          : entry_.source.empty() ? "source"
                                                  : nullptr;
    if (missing != nullptr) {
      into.problems.push_back({entry_.file, entry_.line,
                               "entry '" + entry_.name + "' has no '" + missing + ":' line"});
      return;
    }
    into.entries.push_back(std::move(entry_));
  }

 private:
  YogaEntry entry_;
  bool hasCondition_ = false;
  bool broken_ = false;
};

}  // namespace

std::string RuleProblem::Text() const { return file + ":" + std::to_string(line) + ": " + message; }

const std::vector<std::string>& KnownGroups() {
  static const std::vector<std::string> kGroups = {
      "mahapurusha", "raja",       "dhana",   "lunar",   "solar", "nabhasa",
      "parivartana", "viparita",   "neecha-bhanga", "daridra", "other", "dosha"};
  return kGroups;
}

void ParseRules(std::string_view text, const std::string& file, ParsedRules& into) {
  std::optional<EntryBuilder> current;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(text.substr(start, end - start));
    ++lineNumber;
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
      into.problems.push_back({file, lineNumber, "expected 'key: value'"});
      // A line that cannot be read spoils the entry it stands in.
      if (current) current->Spoil();
      continue;
    }
    const std::string_view key = Trimmed(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (key == "yoga") {
      if (current) current->Finish(into);
      current.emplace(file, lineNumber);
    } else if (!current) {
      into.problems.push_back({file, lineNumber, "'" + std::string(key) + ":' before the first 'yoga:' line"});
      continue;
    }
    current->Take(key, value, lineNumber, into.problems);
  }
  if (current) current->Finish(into);
}

}  // namespace orvano::analysis::yoga

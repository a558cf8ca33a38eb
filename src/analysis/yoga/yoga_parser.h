// The reader of yoga catalogue files. A file is a list of entries, each a block
// of "key: value" lines opened by "yoga:":
//
//   yoga: Gajakesari Yoga (Raman)
//   also: Gaja Kesari
//   group: lunar
//   when: Jupiter in house kendra from Moon
//   cancel: Jupiter debilitated
//   effect: One sentence on what the combination gives.
//   source: Book, chapter and verse or page.
//
// "#" starts a comment line. A condition is words joined by "and", "or",
// "not" and parentheses; its atoms are described in yoga_expression.h. An entry
// with any fault is reported by file and line and left out; the rest are read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/yoga/yoga_rule.h"

namespace orvano::analysis::yoga {

struct RuleProblem {
  std::string file;
  int line = 0;
  std::string message;
  // "file:line: message", the form compilers use, so editors can jump to it.
  std::string Text() const;
};

struct ParsedRules {
  std::vector<YogaEntry> entries;
  std::vector<RuleProblem> problems;
};

// Reads the text of one file; `file` names it in entries and problems.
void ParseRules(std::string_view text, const std::string& file, ParsedRules& into);

// The groups an entry may name, in the order the page and listings show them.
const std::vector<std::string>& KnownGroups();

}  // namespace orvano::analysis::yoga

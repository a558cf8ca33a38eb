// The yoga catalogue as shipped: every *.yoga file of one folder, read in
// name order, and any user file of rules added to it. The folder is found
// installed (share/orvano/yogas beside the program's bin folder) or, in the
// build tree, in the source tree's data/yogas.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "analysis/yoga/yoga_parser.h"

namespace orvano::analysis::yoga {

// The folder that holds the shipped catalogue, looked for from the folder of
// the running program; nothing when neither place has it.
std::optional<std::filesystem::path> CatalogueFolder(const std::filesystem::path& programFolder);

// The folder of the running program (from /proc/self/exe), empty when unknown.
std::filesystem::path RunningProgramFolder();

// Reads every *.yoga file of the folder into `into`.
void LoadCatalogueFolder(const std::filesystem::path& folder, ParsedRules& into);

// Reads one rules file; one that cannot be opened is a problem at line 0.
void LoadRuleFile(const std::filesystem::path& file, ParsedRules& into);

// The shipped catalogue of the running program, read once; a missing folder
// is reported as a problem.
const ParsedRules& ShippedCatalogue();

}  // namespace orvano::analysis::yoga

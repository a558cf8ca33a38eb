#include "analysis/yoga/yoga_catalogue.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace orvano::analysis::yoga {

std::optional<std::filesystem::path> CatalogueFolder(const std::filesystem::path& programFolder) {
  std::vector<std::filesystem::path> places;
  if (!programFolder.empty()) places.push_back(programFolder / ".." / "share" / "orvano" / "yogas");
  places.emplace_back(ORVANO_YOGA_SOURCE_DIR);
  for (const auto& place : places) {
    std::error_code error;
    if (std::filesystem::is_directory(place, error)) return place.lexically_normal();
  }
  return std::nullopt;
}

std::filesystem::path RunningProgramFolder() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

void LoadRuleFile(const std::filesystem::path& file, ParsedRules& into) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    into.problems.push_back({file.string(), 0, "cannot be read"});
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ParseRules(text.str(), file.string(), into);
}

void LoadCatalogueFolder(const std::filesystem::path& folder, ParsedRules& into) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error))
    if (item.path().extension() == ".yoga") files.push_back(item.path());
  if (error) into.problems.push_back({folder.string(), 0, "cannot be listed: " + error.message()});
  std::sort(files.begin(), files.end());
  for (const auto& file : files) LoadRuleFile(file, into);
}

const ParsedRules& ShippedCatalogue() {
  static const ParsedRules catalogue = [] {
    ParsedRules rules;
    if (const auto folder = CatalogueFolder(RunningProgramFolder()))
      LoadCatalogueFolder(*folder, rules);
    else
      rules.problems.push_back({"share/orvano/yogas", 0, "the yoga catalogue folder was not found"});
    return rules;
  }();
  return catalogue;
}

}  // namespace orvano::analysis::yoga

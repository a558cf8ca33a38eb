// Replacing --profile by the options of its settings.
#include "cli/profile_expansion.h"

#include <algorithm>

// GCC 12 sees a "potential null pointer dereference" in CLI11's inlined
// string handling, the known false alarm that cli_app.cpp silences too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <CLI/CLI.hpp>
#pragma GCC diagnostic pop

#include "analysis/settings_profiles.h"

namespace orvano::cli {
namespace {

constexpr std::string_view kOption = "--profile";

std::string ProfileNames() {
  std::string names;
  for (const auto& profile : analysis::SettingsProfiles()) names += (names.empty() ? "" : ", ") + std::string(profile.name);
  return names;
}

bool IsTyped(const std::vector<std::string>& args, const std::string& option) {
  return std::any_of(args.begin(), args.end(),
                     [&](const std::string& arg) { return arg == option || arg.rfind(option + "=", 0) == 0; });
}

}  // namespace

void AddProfileOption(CLI::App& command) {
  std::string help = "the settings of a convention, each still open to its own option:";
  for (const auto& profile : analysis::SettingsProfiles())
    help += "\n  " + std::string(profile.name) + ": " + std::string(profile.summary);
  command.add_option(std::string(kOption))->description(help)->type_name("NAME");
}

std::optional<std::vector<std::string>> ExpandProfile(const CLI::App& app, std::vector<std::string> args,
                                                      std::string& error) {
  std::string name;
  bool found = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == kOption || args[i].rfind(std::string(kOption) + "=", 0) == 0) {
      const bool inline_ = args[i].size() > kOption.size();
      if (!inline_ && i + 1 == args.size()) {
        error = "--profile: the name of a profile is missing; the profiles are " + ProfileNames();
        return std::nullopt;
      }
      name = inline_ ? args[i].substr(kOption.size() + 1) : args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + (inline_ ? 1 : 2)));
      found = true;
      break;
    }
  }
  if (!found) return args;
  const analysis::SettingsProfile* profile = analysis::FindSettingsProfile(name);
  if (!profile) {
    error = "--profile: '" + name + "' is not a profile; the profiles are " + ProfileNames();
    return std::nullopt;
  }
  const CLI::App* command = nullptr;
  if (!args.empty()) {
    const auto named = app.get_subcommands([&](const CLI::App* sub) { return sub->get_name() == args.front(); });
    if (!named.empty()) command = named.front();
  }
  std::size_t applied = 0;
  for (const auto& setting : profile->settings) {
    const std::string option = "--" + std::string(setting.key);
    if (!command || command->get_option_no_throw(option) == nullptr) continue;
    ++applied;
    if (IsTyped(args, option)) continue;
    args.push_back(option);
    args.emplace_back(setting.value);
  }
  if (applied == 0) {
    error = "--profile: " + (command ? "the " + command->get_name() + " command takes none of a profile's settings"
                                     : std::string("give it after a command, such as chart"));
    return std::nullopt;
  }
  return args;
}

}  // namespace orvano::cli

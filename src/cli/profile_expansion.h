// --profile NAME: the settings of a convention (analysis/settings_profiles.h)
// given as the options they stand for, before the command line is parsed, so
// that every command takes the profile's settings it has options for and an
// option typed by itself overrides the profile's.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace orvano::cli {

// Documents --profile in a command's help; the option itself never reaches
// the parser (ExpandProfile takes it out first).
void AddProfileOption(CLI::App& command);

// The arguments (without the program's name) with --profile NAME (or
// --profile=NAME) replaced by the profile's options that the command has and
// that are not typed; nothing on an unknown profile or a command that takes
// none of its settings, error then says so.
std::optional<std::vector<std::string>> ExpandProfile(const CLI::App& app, std::vector<std::string> args,
                                                      std::string& error);

}  // namespace orvano::cli

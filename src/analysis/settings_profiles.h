// Settings profiles: the conventions that the common Vedic programs follow,
// named after the conventions, not after the programs. A profile is a set of
// settings, each one an option of the command line (and a control of the
// window) that may still be given by itself to override it.
#pragma once

#include <span>
#include <string_view>

namespace orvano::analysis {

struct ProfileSetting {
  std::string_view key;    // the option's name without its dashes: "ayanamsa"
  std::string_view value;  // as the option takes it: "lahiri"
};

struct SettingsProfile {
  std::string_view name;
  std::string_view summary;  // one line for lists and for the chart's caption
  std::span<const ProfileSetting> settings;
};

std::span<const SettingsProfile> SettingsProfiles();

// Nothing for a name no profile has.
const SettingsProfile* FindSettingsProfile(std::string_view name);

}  // namespace orvano::analysis

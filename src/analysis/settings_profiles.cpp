// The profiles. Every one uses the precise ephemeris (the classic formulas
// are this program's own, no other program's convention), the Vimsottari year
// of 365.25 days and sunrise at the Sun's upper limb with standard refraction,
// which the Indian almanacs follow; they differ in the ayanamsa and the node,
// the two settings whose differences users meet most often.
#include "analysis/settings_profiles.h"

#include <array>

namespace orvano::analysis {
namespace {

using Settings = std::array<ProfileSetting, 5>;

constexpr Settings Precise(std::string_view ayanamsa, std::string_view node) {
  return {{{"ephemeris", "precise"},
           {"ayanamsa", ayanamsa},
           {"node", node},
           {"year-length", "julian"},
           {"sunrise", "upper-limb"}}};
}

constexpr Settings kLahiriMean = Precise("lahiri", "mean");
constexpr Settings kLahiriTrue = Precise("lahiri", "true");
constexpr Settings kTrueChitra = Precise("true-chitra", "true");
constexpr Settings kKrishnamurtiMean = Precise("kp", "mean");
constexpr Settings kKrishnamurtiTrue = Precise("kp", "true");
constexpr Settings kRamanMean = Precise("raman", "mean");
constexpr Settings kYukteshwarMean = Precise("yukteshwar", "mean");
constexpr Settings kFaganBradleyMean = Precise("fagan-bradley", "mean");

constexpr std::array<SettingsProfile, 8> kProfiles = {{
    {"lahiri-mean-node", "Lahiri (Chitrapaksha) ayanamsa, mean node", kLahiriMean},
    {"lahiri-true-node", "Lahiri (Chitrapaksha) ayanamsa, true node", kLahiriTrue},
    {"true-chitra", "True Chitrapaksha ayanamsa (Spica at 180°), true node", kTrueChitra},
    {"kp-mean-node", "Krishnamurti (KP) ayanamsa, mean node", kKrishnamurtiMean},
    {"kp-true-node", "Krishnamurti (KP) ayanamsa, true node", kKrishnamurtiTrue},
    {"raman", "B.V. Raman's ayanamsa, mean node", kRamanMean},
    {"yukteshwar", "Sri Yukteshwar's ayanamsa, mean node", kYukteshwarMean},
    {"fagan-bradley", "Fagan-Bradley ayanamsa of the western siderealists, mean node", kFaganBradleyMean},
}};

}  // namespace

std::span<const SettingsProfile> SettingsProfiles() { return kProfiles; }

const SettingsProfile* FindSettingsProfile(std::string_view name) {
  for (const SettingsProfile& profile : kProfiles)
    if (profile.name == name) return &profile;
  return nullptr;
}

}  // namespace orvano::analysis

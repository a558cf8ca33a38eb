// The Data page's choice of ephemeris ("Classic", "Precise") and lunar node
// ("Mean", "True") for the charts that GO calculates, and its memory in the
// user's settings. It is a setting, not birth data: birth-data files leave
// it out.
#pragma once

#include <QString>
#include <optional>

#include "horoscope/calculation_settings.h"

class QComboBox;
class QRect;
class QSettings;
class QWidget;

namespace orvano::app {

// The ayanamsa of an item of the Data page's "Ayanamsa" group: the items are
// the ordinals of TAyanType (Standard for any other index).
horoscope::TAyanType AyanamsaOfItem(int item);

class RadioGroup;

struct EphemerisChoice {
  RadioGroup* rgEphemeris = nullptr;  // "Classic" (the default), "Precise"
  RadioGroup* rgNode = nullptr;       // "Mean" (the default), "True": Precise only
  // "Own choice", then the settings profiles (analysis/settings_profiles.h)
  // whose ayanamsa the page's "Ayanamsa" group offers; choosing one sets the
  // three groups, and it shows the profile the groups match.
  QComboBox* ComboProfile = nullptr;

  // Sets the groups to the profile of the combo's item (none for "Own choice").
  void ApplyChosenProfile(RadioGroup& ayanamsa) const;
  // Shows the profile the groups now match, or "Own choice".
  void ShowMatchingProfile(const RadioGroup& ayanamsa) const;

  // The node group answers only with Precise: Classic has the mean node.
  void EnableNodeWithPrecise() const;
  // The chosen ephemeris and node with the precise counterpart of the
  // ayanamsa chosen on the page; none when Precise is chosen with an
  // ayanamsa that it lacks (the Standard Ayanamsa).
  std::optional<horoscope::CalculationSettings> SettingsFor(horoscope::TAyanType ayanamsa) const;
};

// Why GO refuses Precise with the Standard Ayanamsa.
extern const QString kPreciseLacksStandardAyanamsa;

// Creates, names (for assistive tools) and lays out the two groups, one above
// the other, in `area` of `page`, and the profile under them; Classic and
// Mean chosen.
EphemerisChoice BuildEphemerisChoice(QWidget& page, const QRect& area);

// The choice kept in a settings file under "calculation/", by the items'
// names; with Precise also the ayanamsa, so that the next start offers GO
// a pair it accepts.
class EphemerisMemory {
 public:
  explicit EphemerisMemory(QSettings& settings) : settings_(settings) {}
  // Chooses the remembered items; a missing or unknown entry keeps the
  // group's choice. A remembered Precise comes with its remembered
  // ayanamsa, or (from an older settings file) the first one it offers.
  void Restore(const EphemerisChoice& choice, RadioGroup& ayanamsa) const;
  void Remember(const EphemerisChoice& choice, const RadioGroup& ayanamsa);

 private:
  QSettings& settings_;
};

}  // namespace orvano::app

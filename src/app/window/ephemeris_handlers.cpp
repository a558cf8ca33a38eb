// The Data page's ephemeris and node choice (with Precise, the ayanamsa
// too): remembered in the settings as soon as it changes; GO calculates with it.
#include "app/platform/remembered_folder.h"
#include "app/window/main_window.h"

namespace orvano::app {

QSettings& TFormOrvano::Settings() {
  return services_.settings != nullptr ? *services_.settings : UserSettings();
}

void TFormOrvano::EphemerisChoiceClick() {
  Data.Ephemeris.EnableNodeWithPrecise();
  Data.Ephemeris.ShowMatchingProfile(*Data.rgAyanamsa);
  EphemerisMemory(Settings()).Remember(Data.Ephemeris, *Data.rgAyanamsa);
}

void TFormOrvano::ProfileChoiceClick() {
  Data.Ephemeris.ApplyChosenProfile(*Data.rgAyanamsa);
  EphemerisChoiceClick();
}

}  // namespace orvano::app

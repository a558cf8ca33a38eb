// The window's side of the "Vargas" page and of the further chart choices:
// both follow the Data page's chart after every GO and the chosen house system,
// and so does the "Strength" page, whose Bhava Bala is read in that system.
#include "app/window/main_window.h"
#include "app/window/strength_views.h"
#include "chart/rashi.h"

namespace orvano::app {

void TFormOrvano::ShowVargasViews() {
  ShowVargas(Vargas, Charts.Main().Horoscope(), ChosenHouseSystem(ChartChoices), services_.clock);
  if (const auto& natal = Charts.Main().Horoscope()) ShowStrengthViews(*this, *natal, ChosenHouseSystem(ChartChoices));
  ShowChosenChart(ChartChoices);
}

}  // namespace orvano::app

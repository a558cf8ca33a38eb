// The window's side of the "Vargas" page and of the further chart choices:
// both follow the Data page's chart after every GO and the chosen house system.
#include "app/window/main_window.h"
#include "chart/rashi.h"

namespace orvano::app {

void TFormOrvano::ShowVargasViews() {
  ShowVargas(Vargas, Charts.Main().Horoscope(), ChosenHouseSystem(ChartChoices), services_.clock);
  ShowChosenChart(ChartChoices);
}

}  // namespace orvano::app

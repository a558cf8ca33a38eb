// The result views of the natal horoscope that the "Charts" page shows: the
// memo and planet list of the "Details" page, the dasa and Ashtakavarga lists
// of the "Charts" page, the "Celtic" page and the "Compare" page, each filled anew.
#include <QLineEdit>
#include <QTabWidget>

#include "app/window/annual_views.h"
#include "app/window/main_window.h"
#include "app/window/yoga_views.h"
#include "chart/rashi.h"

namespace orvano::app {

void TFormOrvano::FillAllViews() {
  mainChartPlace_ = Data.EditAddress->text();
  const horoscope::THorosVCL& natal = *Charts.Main().Horoscope();
  Details.FillMemo(natal);
  Details.FillDetailsList(natal);
  Charts.ShowEphemerisCaption(natal);
  Charts.FillDasaList(natal);
  Charts.FillAshtakList(natal);
  Celtic.Show(natal.BodyLongitude, Data.EditYear->text(), Data.EditMonth->text(),
              Data.EditDay->text());
  ShowVargasViews();
  Transits->Refresh();
  ShowDasaViews();
  ShowCompare(Compare, natal);
  ShowYogasPage(*PageControlMain);
  RefreshAnnualPage(*PageControlMain);
}

}  // namespace orvano::app

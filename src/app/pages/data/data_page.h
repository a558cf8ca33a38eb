// The "Data" page: the chart of now under the banner, the eleven entry boxes,
// the ayanamsa group, the ephemeris and node groups, the disclaimer box and GO, the file and help buttons,
// and the offline atlas at the address box with the line naming the zone it
// used. The page builds, names (for assistive tools) and lays out its own
// controls; the window connects their handlers.
#pragma once

#include "app/pages/data/ephemeris_choice.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace orvano::chart {
class RashiWidget;
class TRashi;
}  // namespace orvano::chart

namespace orvano::app {

class AddressAtlas;
class RadioGroup;
struct ChartControlSetup;

struct DataPage {
  QLabel* ImageTop = nullptr;
  QLabel* Label18 = nullptr;
  chart::RashiWidget* RashiFront = nullptr;
  QLabel* ImageLeft = nullptr;
  QLabel* LabelNow = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* EditName = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* EditAddress = nullptr;
  QPushButton* BtnGoogle = nullptr;
  // Beside "Search": says when the last lookup was given up for want of a reply.
  QLabel* LabelSearch = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* EditLat = nullptr;
  QLineEdit* EditLng = nullptr;
  QLabel* LabelYear = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label3 = nullptr;
  QLineEdit* EditYear = nullptr;
  QLineEdit* EditMonth = nullptr;
  QLineEdit* EditDay = nullptr;
  QLineEdit* EditHour = nullptr;
  QLineEdit* EditMin = nullptr;
  QLabel* Label9 = nullptr;
  QLineEdit* EditTZ = nullptr;
  QLabel* Label10 = nullptr;
  QLineEdit* EditCorr = nullptr;
  RadioGroup* rgAyanamsa = nullptr;
  // Under Help: the ephemeris and node of the charts GO calculates.
  EphemerisChoice Ephemeris;
  QCheckBox* cbAgree = nullptr;
  QPushButton* BtnDisclaimer = nullptr;
  QPushButton* BtnGo = nullptr;
  QPushButton* BtnLoad = nullptr;
  QPushButton* BtnSave = nullptr;
  QPushButton* BtnHelp = nullptr;
  // Under the zone boxes: the zone the atlas used.
  QLabel* LabelZone = nullptr;
  AddressAtlas* Atlas = nullptr;

  // The chart component of the chart of now.
  chart::TRashi& Front() const;
};

// Creates the page's controls on `page` (the page owns them); the banner is
// `width` wide.
DataPage BuildDataPage(QWidget& page, int width, const ChartControlSetup& charts);

}  // namespace orvano::app

// The "Data" page: the start-up chart under the banner, the entry boxes, the
// ayanamsa choice, the disclaimer box and GO, and the file and help buttons.
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/widgets/form_widgets.h"
#include "app/window/main_window.h"
#include "app/widgets/radio_group.h"
#include "chart/canvas.h"

namespace orvano::app {
namespace {

constexpr int kBannerHeight = 120;
// Arial 7 points.
constexpr int kSmallFontPixels = 9;
constexpr int kSmallLineHeight = 12;

}  // namespace

void TFormOrvano::BuildDataPage() {
  QWidget* page = TabSheetData;
  ImageTop = MakePicture(page, QStringLiteral(":/orvano/banner.svg"), 0, 0,
                         PageControlMain->width() - 8, kBannerHeight);
  Label18 = MakeLabel(page, QStringLiteral("  Beta  "), 120, 96);
  Label18->setStyleSheet(QStringLiteral("background-color: yellow;"));
  RashiFront = MakeChart(page, 224, 36, 353, 249, chart::Rgb(0xFF, 0xFF, 0xC0));
  ImageLeft = MakePicture(page, QStringLiteral(":/orvano/left.svg"), 8, 128, 204, 317);

  LabelNow = MakeLabel(page, QStringLiteral("Chart of Now - "), 224, 288);
  QFont small = LabelNow->font();
  small.setPixelSize(kSmallFontPixels);
  LabelNow->setFont(small);

  Label1 = MakeLabel(page, QStringLiteral("Name"), 224, 322);
  EditName = MakeEdit(page, 280, 322, 249);
  Label2 = MakeLabel(page, QStringLiteral("Address"), 224, 346);
  EditAddress = MakeEdit(page, 280, 346, 217);
  BtnGoogle = MakeButton(page, QStringLiteral("Search"), 504, 346, 75, 25);
  LabelSearch = MakeWrappedLabel(page, QString(), 584, 348, 150);
  LabelSearch->setFont(small);
  LabelSearch->resize(150, 2 * kSmallLineHeight);
  Label8 = MakeWrappedLabel(page, QStringLiteral("Latitude Longitude"), 224, 373, 54);
  EditLat = MakeEdit(page, 280, 378, 121);
  EditLng = MakeEdit(page, 408, 378, 121);

  LabelYear = MakeLabel(page, QStringLiteral("YYYY"), 280, 402);
  Label4 = MakeLabel(page, QStringLiteral("MM"), 328, 402);
  Label5 = MakeLabel(page, QStringLiteral("DD"), 376, 402);
  Label6 = MakeLabel(page, QStringLiteral("HH"), 432, 402);
  Label7 = MakeLabel(page, QStringLiteral("MN"), 488, 402);
  Label3 = MakeWrappedLabel(page, QStringLiteral("Date / Birth"), 232, 421, 46);
  EditYear = MakeEdit(page, 280, 418, 41);
  EditMonth = MakeEdit(page, 328, 418, 41);
  EditDay = MakeEdit(page, 376, 418, 41);
  EditHour = MakeEdit(page, 432, 418, 41);
  EditMin = MakeEdit(page, 488, 418, 41);

  Label9 = MakeWrappedLabel(page, QStringLiteral("Time Zone"), 232, 453, 46);
  EditTZ = MakeEdit(page, 280, 458, 89);
  Label10 = MakeWrappedLabel(page, QStringLiteral("Hour Correction"), 376, 453, 54);
  EditCorr = MakeEdit(page, 432, 458, 97);

  rgAyanamsa = new RadioGroup(QStringLiteral("Ayanamsa"),
                              {QStringLiteral("Standard Ayanamsa"), QStringLiteral("BV Raman"),
                               QStringLiteral("Lahiri Corrected"), QStringLiteral("Krishnamurthy"),
                               QStringLiteral("None")},
                              1, page);
  rgAyanamsa->setGeometry(536, 376, 153, 113);
  rgAyanamsa->SetItemIndex(0);

  cbAgree = new QCheckBox(QStringLiteral("Check here to agree to the disclaimer"), page);
  cbAgree->setGeometry(232, 499, 209, 17);
  BtnDisclaimer = MakeButton(page, QStringLiteral("Disclaimer"), 448, 495, 75, 25);
  BtnGo = MakeButton(page, QStringLiteral("GO"), 528, 494, 41, 25);
  BtnGo->setEnabled(false);

  BtnLoad = MakeButton(page, QStringLiteral("Open..."), 648, 101, 75, 25);
  BtnSave = MakeButton(page, QStringLiteral("Save..."), 648, 133, 75, 25);
  BtnHelp = MakeButton(page, QStringLiteral("Help"), 648, 165, 75, 25);
}

void TFormOrvano::SetDataPageTabOrder() {
  QList<QWidget*> order = {EditName, EditAddress, BtnGoogle, EditLat,  EditLng, EditYear,
                           EditMonth, EditDay,    EditHour,  EditMin,  EditTZ,  EditCorr,
                           cbAgree,  BtnDisclaimer, BtnGo,   BtnLoad,  BtnSave};
  for (int i = 0; i < rgAyanamsa->Count(); ++i) order << rgAyanamsa->Item(i);
  order << BtnHelp;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace orvano::app

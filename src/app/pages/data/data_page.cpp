#include "app/pages/data/data_page.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/pages/data/address_atlas.h"
#include "app/pages/data/entry_boxes.h"
#include "app/platform/desktop_colours.h"
#include "app/widgets/chart_control.h"
#include "app/widgets/form_widgets.h"
#include "app/widgets/growing_layout.h"
#include "app/widgets/radio_group.h"
#include "atlas/geonames_atlas.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "DataPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(DataPage)
};

}  // namespace

namespace {

constexpr int kBannerHeight = 120;
// Arial 7 points.
constexpr int kSmallFontPixels = 9;
constexpr int kSmallLineHeight = 12;
// Under the zone and correction boxes.
const QRect kZoneLine(280, 482, 250, 13);
// Under the file and help buttons, above the search note.
const QRect kEphemerisArea(584, 198, 143, 90);

void LayOut(DataPage& p, QWidget* page, int width, const ChartControlSetup& charts) {
  p.ImageTop = MakePicture(page, QStringLiteral(":/orvano/banner.svg"), 0, 0, width, kBannerHeight);
  p.Label18 = MakeLabel(page, QStringLiteral("  Beta  "), 120, 96);
  p.Label18->setStyleSheet(QStringLiteral("background-color: yellow;"));
  p.RashiFront =
      MakeChartControl(page, QRect(224, 36, 353, 249), chart::Rgb(0xFF, 0xFF, 0xC0), charts);
  p.ImageLeft = MakePicture(page, QStringLiteral(":/orvano/left.svg"), 8, 128, 204, 317);

  p.LabelNow = MakeLabel(page, PageText::tr("Chart of Now - "), 224, 288);
  QFont small = p.LabelNow->font();
  small.setPixelSize(kSmallFontPixels);
  p.LabelNow->setFont(small);

  p.Label1 = MakeLabel(page, PageText::tr("Name"), 224, 322);
  p.EditName = MakeEdit(page, 280, 322, 249);
  p.Label2 = MakeLabel(page, PageText::tr("Address"), 224, 346);
  p.EditAddress = MakeEdit(page, 280, 346, 217);
  p.BtnGoogle = MakeButton(page, PageText::tr("Search"), 504, 346, 75, 25);
  p.LabelSearch = MakeWrappedLabel(page, QString(), 584, 348, 150);
  p.LabelSearch->setFont(small);
  p.LabelSearch->resize(150, 2 * kSmallLineHeight);
  p.Label8 = MakeWrappedLabel(page, PageText::tr("Latitude Longitude"), 224, 373, 54);
  p.EditLat = MakeEdit(page, 280, 378, 121);
  p.EditLng = MakeEdit(page, 408, 378, 121);

  p.LabelYear = MakeLabel(page, PageText::tr("YYYY"), 280, 402);
  p.Label4 = MakeLabel(page, PageText::tr("MM"), 328, 402);
  p.Label5 = MakeLabel(page, PageText::tr("DD"), 376, 402);
  p.Label6 = MakeLabel(page, PageText::tr("HH"), 432, 402);
  p.Label7 = MakeLabel(page, PageText::tr("MN"), 488, 402);
  p.Label3 = MakeWrappedLabel(page, PageText::tr("Date / Birth"), 232, 421, 46);
  p.EditYear = MakeEdit(page, 280, 418, 41);
  p.EditMonth = MakeEdit(page, 328, 418, 41);
  p.EditDay = MakeEdit(page, 376, 418, 41);
  p.EditHour = MakeEdit(page, 432, 418, 41);
  p.EditMin = MakeEdit(page, 488, 418, 41);

  p.Label9 = MakeWrappedLabel(page, PageText::tr("Time Zone"), 232, 453, 46);
  p.EditTZ = MakeEdit(page, 280, 458, 89);
  p.Label10 = MakeWrappedLabel(page, PageText::tr("Hour Correction"), 376, 453, 54);
  p.EditCorr = MakeEdit(page, 432, 458, 97);

  p.rgAyanamsa = new RadioGroup(PageText::tr("Ayanamsa"),
                                {PageText::tr("Standard Ayanamsa"), PageText::tr("BV Raman"),
                                 PageText::tr("Lahiri Corrected"), PageText::tr("Krishnamurthy"),
                                 PageText::tr("None")},
                                1, page);
  p.rgAyanamsa->setGeometry(536, 376, 153, 113);
  p.rgAyanamsa->SetItemIndex(0);
  p.Ephemeris = BuildEphemerisChoice(*page, kEphemerisArea);

  p.cbAgree = new QCheckBox(PageText::tr("Check here to agree to the disclaimer"), page);
  p.cbAgree->setGeometry(232, 499, 209, 17);
  p.BtnDisclaimer = MakeButton(page, PageText::tr("Disclaimer"), 448, 495, 75, 25);
  p.BtnGo = MakeButton(page, PageText::tr("GO"), 528, 494, 41, 25);
  p.BtnGo->setEnabled(false);

  p.BtnLoad = MakeButton(page, PageText::tr("Open..."), 648, 101, 75, 25);
  p.BtnSave = MakeButton(page, PageText::tr("Save..."), 648, 133, 75, 25);
  p.BtnHelp = MakeButton(page, PageText::tr("Help"), 648, 165, 75, 25);
}

void NameControls(const DataPage& p) {
  NameForAssistiveTools(p.ImageTop, PageText::tr("Orvano banner"));
  NameForAssistiveTools(p.ImageLeft, PageText::tr("Decorative picture"));
  NameForAssistiveTools(p.RashiFront, PageText::tr("Chart of now"));
  for (const EntryBox& box : kEntryBoxes)
    NameForAssistiveTools(p.*box.Control, QString::fromUtf8(box.Name), QString::fromUtf8(box.Description));
  NameForAssistiveTools(p.BtnGoogle, PageText::tr("Search"),
       PageText::tr("Looks up the latitude, longitude and time zone of the address"));
  NameForAssistiveTools(p.rgAyanamsa, PageText::tr("Ayanamsa"),
       PageText::tr("Ayanamsa of the natal chart; arrow keys choose"));
  NameForAssistiveTools(p.cbAgree, p.cbAgree->text(), PageText::tr("GO can be pressed once this box is ticked"));
  NameForAssistiveTools(p.BtnDisclaimer, PageText::tr("Disclaimer"),
       PageText::tr("Shows the disclaimer on the About Orvano page"));
  NameForAssistiveTools(p.BtnGo, PageText::tr("GO"),
       PageText::tr("Checks the birth data, calculates the charts and opens the Charts page"));
  NameForAssistiveTools(p.BtnLoad, PageText::tr("Open..."), PageText::tr("Opens a birth-data file"));
  NameForAssistiveTools(p.BtnSave, PageText::tr("Save..."), PageText::tr("Saves the birth data to a file"));
  NameForAssistiveTools(p.BtnHelp, PageText::tr("Help"), PageText::tr("Opens the help page"));
}

// The entry boxes in their order, Search after the address; then the
// disclaimer, GO, the file buttons, the ayanamsa items, the ephemeris and
// node items, the profile, Help and the chart of now.
void SetTabOrder(const DataPage& p) {
  QList<QWidget*> order;
  for (const EntryBox& box : kEntryBoxes) {
    order << p.*box.Control;
    if (box.Control == &DataPage::EditAddress) order << p.BtnGoogle;
  }
  order << p.cbAgree << p.BtnDisclaimer << p.BtnGo << p.BtnLoad << p.BtnSave;
  for (const RadioGroup* group : {p.rgAyanamsa, p.Ephemeris.rgEphemeris, p.Ephemeris.rgNode})
    for (int i = 0; i < group->Count(); ++i) order << group->Item(i);
  order << p.Ephemeris.ComboProfile << p.BtnHelp << p.RashiFront;
  for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

QLabel* MakeZoneLine(QWidget* page, const QFont& small) {
  auto* line = new QLabel(page);
  line->setObjectName(QStringLiteral("LabelZone"));
  line->setGeometry(kZoneLine);
  line->setFont(small);
  return line;
}

// The page was drawn for a window 538 pixels lower than it is now; the chart
// of now takes most of the height beyond that, the boxes under it move down
// with its foot, the picture at the left stays in the middle of the room,
// and the buttons at the right follow the chart's right edge.
constexpr QSize kDesignSize(739, 538);
constexpr double kChartHeightShare = 0.8;
constexpr double kChartWidthShare = 0.5;
constexpr int kUnderChartTop = 286;  // the line under the chart and below
constexpr int kRightColumnLeft = 584;

void LetGrow(const DataPage& p, QWidget& page) {
  auto* layout = new GrowingLayout(page, kDesignSize);
  layout->AdoptChildren();
  for (QWidget* control : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->y() >= kUnderChartTop)
      layout->SetGrowth(control, {0, kChartHeightShare, 0, kChartHeightShare});
    else if (control->x() >= kRightColumnLeft)
      layout->SetGrowth(control, {kChartWidthShare, 0, kChartWidthShare, 0});
  }
  layout->SetGrowth(p.RashiFront, {0, 0, kChartWidthShare, kChartHeightShare});
  layout->SetGrowth(p.ImageLeft, {0, kChartHeightShare / 2, 0, kChartHeightShare / 2});
  // The line under the chart as wide as the chart, whatever its text.
  layout->Place(p.LabelNow, QRect(p.LabelNow->pos(), QSize(p.RashiFront->width(), p.LabelNow->height())),
                {0, kChartHeightShare, kChartWidthShare, kChartHeightShare});
}

}  // namespace

chart::TRashi& DataPage::Front() const { return RashiFront->Rashi(); }

DataPage BuildDataPage(QWidget& page, int width, const ChartControlSetup& charts) {
  DataPage p;
  LayOut(p, &page, width, charts);
  NameControls(p);
  SetTabOrder(p);
  // Black on yellow, as on a light desktop.
  KeepLightColours(*p.Label18);
  p.LabelZone = MakeZoneLine(&page, p.LabelNow->font());
  p.Atlas = new AddressAtlas({p.EditAddress, p.EditLat, p.EditLng, p.EditYear, p.EditMonth,
                              p.EditDay, p.EditHour, p.EditMin, p.EditTZ, p.EditCorr, p.LabelZone},
                             std::make_unique<atlas::GeonamesAtlas>(), &page);
  LetGrow(p, page);
  return p;
}

}  // namespace orvano::app

#include "app/window/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "app/pages/charts/chart_sheet_birth_data.h"
#include "app/pages/data/address_atlas.h"
#include "app/platform/after_first_paint.h"
#include "app/platform/error_handler.h"
#include "app/platform/http_fetcher.h"
#include "app/pages/data/orv_file/orv_file_dialogs.h"
#include "app/widgets/chart_context_menu.h"
#include "app/widgets/chart_control.h"
#include "app/widgets/chart_print.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/turl.h"
#include "app/window/desktop_files.h"
#include "app/window/resources.h"
#include "app/window/window_shortcuts.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

constexpr int kClientWidth = 867;
constexpr int kChartsPageBottom = 528;  // under the classic controls of the Charts page
constexpr int kClientHeight = 562 + TransitsPart::kHeight;
constexpr int kPanelWidth = 124;

// Arial 8 points: 11 pixels high at 96 dots per inch. Pixel sizes keep the
// pixel-placed layout intact on screens of any resolution setting.
constexpr int kFontPixels = 11;

}  // namespace

TFormOrvano::TFormOrvano(const FormServices& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      chartClock_(std::shared_ptr<const chart::Clock>(), &services.clock),
      imageFiles_(std::make_unique<QtImageFileChooser>(this)) {
  RegisterResources();
  BuildWindow();
  ConnectHandlers();
  EphemerisMemory(Settings()).Restore(Data.Ephemeris);
  FormCreate();
  // The atlas index is needed at the first address typed, not for the first look.
  RunAfterFirstPaint(*this, [this] { Data.Atlas->PrepareSearch(); });
  AddWindowShortcuts(*this);
  new BirthFileDropTarget(*this, services_.messages);
}

TFormOrvano::~TFormOrvano() = default;

void TFormOrvano::BuildWindow() {
  setWindowTitle(QStringLiteral("Orvano Windows Desktop"));
  setFixedSize(kClientWidth, kClientHeight);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kFontPixels);
  setFont(font);
  // The window's background is the system window colour.
  QPalette background = palette();
  background.setColor(QPalette::Window, background.color(QPalette::Base));
  setPalette(background);
  setAutoFillBackground(true);

  PageControlMain = new QTabWidget(this);
  PageControlMain->setGeometry(0, 0, kClientWidth - kPanelWidth, kClientHeight);
  PageControlMain->setAccessibleName(QStringLiteral("Pages"));
  PageControlMain->setAccessibleDescription(
      QStringLiteral("Ctrl+Tab and Ctrl+Shift+Tab change the page"));
  TabSheetData = new QWidget;
  TabSheetCharts = new QWidget;
  TabSheetDetails = new QWidget;
  TabSheetCeltic = new QWidget;
  TabSheetAbout = new QWidget;
  TabSheetMatch = new QWidget;
  PageControlMain->addTab(TabSheetData, QStringLiteral("Data"));
  PageControlMain->addTab(TabSheetCharts, QStringLiteral("Charts"));
  PageControlMain->addTab(TabSheetDetails, QStringLiteral("Details"));
  PageControlMain->addTab(TabSheetCeltic, QStringLiteral("Celtic"));
  PageControlMain->addTab(TabSheetAbout, QStringLiteral("About Orvano"));
  PageControlMain->addTab(TabSheetMatch, QStringLiteral("Match"));
  TabSheetVargas = new QWidget;
  PageControlMain->addTab(TabSheetVargas, QStringLiteral("Vargas"));
  auto* tabSheetBirthTime = new QWidget;
  PageControlMain->addTab(tabSheetBirthTime, QStringLiteral("Birth time"));
  TabSheetCompare = new QWidget;
  PageControlMain->addTab(TabSheetCompare, QStringLiteral("Compare"));

  const ChartControlSetup charts{chartClock_, *imageFiles_, services_.messages,
                                 [this] { PrintChartSheetAsked(); }};
  Data = BuildDataPage(*TabSheetData, PageControlMain->width() - 8, charts);
  Charts = BuildChartsPage(*TabSheetCharts, charts);
  Transits = new TransitsPart(*TabSheetCharts, kChartsPageBottom, Charts.Main(), *Charts.RashiTransit,
                              *Charts.ListViewDasa);
  Details = BuildDetailsPage(*TabSheetDetails, PageControlMain->height() -
                                                   PageControlMain->tabBar()->sizeHint().height());
  Celtic = BuildCelticPage(*TabSheetCeltic);
  About = FillAboutPage(*TabSheetAbout);
  if (services_.links != nullptr) {
    for (TURL* link : About.Links) link->SetLinkOpener(*services_.links);
    About.urlhelp->SetLinkOpener(*services_.links);
  }
  Match = FillMatchPage(*TabSheetMatch);
  BirthTime = new BirthTimePage(*tabSheetBirthTime, Charts.Main());
  Panel = BuildRightPanel(*this, QRect(kClientWidth - kPanelWidth, 0, kPanelWidth, kClientHeight),
                          font);
  Vargas = FillVargasPage(*TabSheetVargas);
  Compare = FillComparePage(*TabSheetCompare);
  ChartChoices = FillMoreCharts(*Panel.PanelRight, *TabSheetCharts, *Panel.RadioGroupChart,
                                *Charts.RashiDivisional, Charts.Main());
  PageControlMain->setCurrentIndex(kPageData);
}

template <typename Signal, typename Sender>
void TFormOrvano::Bind(Sender* sender, Signal signal, void (TFormOrvano::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunGuarded(services_.messages, [this, handler] { (this->*handler)(); }); });
}

void TFormOrvano::ConnectHandlers() {
  Bind(Data.BtnGo, &QPushButton::clicked, &TFormOrvano::BtnGoClick);
  Bind(Data.cbAgree, &QCheckBox::toggled, &TFormOrvano::cbAgreeClick);
  Bind(Data.BtnDisclaimer, &QPushButton::clicked, &TFormOrvano::BtnDisclaimerClick);
  Bind(Panel.RadioGroupChart, &RadioGroup::Clicked, &TFormOrvano::RadioGroupChartClick);
  Bind(Panel.RadioGroupStyle, &RadioGroup::Clicked, &TFormOrvano::RadioGroupStyleClick);
  Bind(Panel.RadioGroupAspects, &RadioGroup::Clicked, &TFormOrvano::RadioGroupAspectsClick);
  Bind(Data.BtnGoogle, &QPushButton::clicked, &TFormOrvano::BtnGoogleClick);
  Bind(Data.BtnSave, &QPushButton::clicked, &TFormOrvano::BtnSaveClick);
  Bind(Data.BtnLoad, &QPushButton::clicked, &TFormOrvano::BtnLoadClick);
  Bind(Data.BtnHelp, &QPushButton::clicked, &TFormOrvano::BtnHelpClick);
  Bind(Match.BtnMatch, &QPushButton::clicked, &TFormOrvano::BtnMatchClick);
  Bind(Match.BtnLoad, &QPushButton::clicked, &TFormOrvano::BtnMatchLoadClick);
  Bind(Match.BtnPrint, &QPushButton::clicked, &TFormOrvano::BtnMatchPrintClick);
  Bind(ChartChoices.ComboHouses, &QComboBox::currentIndexChanged, &TFormOrvano::ShowVargasViews);
  Bind(Data.Ephemeris.rgEphemeris, &RadioGroup::Clicked, &TFormOrvano::EphemerisChoiceClick);
  Bind(Data.Ephemeris.rgNode, &RadioGroup::Clicked, &TFormOrvano::EphemerisChoiceClick);
}

ChartSheetContent TFormOrvano::ChartSheet() const {
  const chart::TRashi& natal = Charts.Main();
  const QString ayanamsa = Data.rgAyanamsa->Item(static_cast<int>(natal.Ayanamsa()))->text();
  return {windowTitle(), BirthDataLines(natal, mainChartPlace_, ayanamsa), Charts.RashiMain,
          Charts.RashiDivisional, Details.MemoMain->toPlainText(), Charts.ListViewDasa,
          Details.ListViewMain};
}

void TFormOrvano::PrintChartSheetAsked() {
  AskAndPrint(this, QStringLiteral("Print Chart Sheet"),
              [this](QPrinter& printer) { PrintChartSheet(ChartSheet(), printer); });
}

}  // namespace orvano::app

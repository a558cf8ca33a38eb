#include "app/window/main_window.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include "app/pages/charts/chart_sheet_birth_data.h"
#include "app/pages/data/address_atlas.h"
#include "app/platform/after_first_paint.h"
#include "app/platform/error_handler.h"
#include "app/platform/http_fetcher.h"
#include "app/platform/ui_language.h"
#include "app/platform/window_geometry.h"
#include "app/window/charts_growth.h"
#include "app/birth_data/orv_file_dialogs.h"
#include "app/widgets/chart_context_menu.h"
#include "app/widgets/chart_control.h"
#include "app/widgets/chart_print.h"
#include "app/widgets/fitted_table.h"
#include "app/widgets/page_tabs.h"
#include "app/widgets/radio_group.h"
#include "app/widgets/turl.h"
#include "app/window/desktop_files.h"
#include "app/window/page_list.h"
#include "app/window/resources.h"
#include "app/window/strength_views.h"
#include "app/window/window_shortcuts.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "MainWindow" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

}  // namespace

namespace {

constexpr int kPanelWidth = 124;

// Arial 8 points: 11 pixels high at 96 dots per inch. Pixel sizes keep the
// pixel-placed layout intact on screens of any resolution setting.
constexpr int kFontPixels = 11;

// Smaller than this the window would show little but scroll bars; a screen
// of 1400 × 900 at 200 % (700 × 450) still holds it.
constexpr QSize kMinimumWindowSize(480, 360);

}  // namespace

TFormOrvano::TFormOrvano(const FormServices& services, QWidget* parent)
    : QWidget(parent),
      services_(services),
      chartClock_(std::shared_ptr<const chart::Clock>(), &services.clock),
      imageFiles_(std::make_unique<QtImageFileChooser>(this)) {
  RegisterResources();
  BuildWindow();
  ConnectHandlers();
  EphemerisMemory(Settings()).Restore(Data.Ephemeris, *Data.rgAyanamsa);
  Data.Ephemeris.ShowMatchingProfile(*Data.rgAyanamsa);
  FormCreate();
  // The atlas index is needed at the first address typed, not for the first look.
  RunAfterFirstPaint(*this, [this] { Data.Atlas->PrepareSearch(); });
  AddWindowShortcuts(*this);
  new BirthFileDropTarget(*this, services_.messages);
}

TFormOrvano::~TFormOrvano() = default;

void TFormOrvano::BuildWindow() {
  setWindowTitle(tr("Orvano Windows Desktop"));
  setMinimumSize(kMinimumWindowSize);
  resize(kDefaultWindowWidth, kDefaultWindowHeight);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kFontPixels);
  setFont(font);
  // The window's background is the system window colour.
  QPalette background = palette();
  background.setColor(QPalette::Window, background.color(QPalette::Base));
  setPalette(background);
  setAutoFillBackground(true);

  const ChartControlSetup charts{chartClock_, *imageFiles_, services_.messages,
                                 [this] { PrintChartSheetAsked(); }};
  BuildPages(charts);
  Panel = BuildRightPanel(*this, font);
  if (services_.links != nullptr) {
    for (TURL* link : About.Links) link->SetLinkOpener(*services_.links);
    About.urlhelp->SetLinkOpener(*services_.links);
  }
  connect(About.ComboLanguage, &QComboBox::activated, this,
          [this] { RememberLanguage(Settings(), About.ComboLanguage->currentData().toString()); });
  ChartChoices = FillMoreCharts(*Panel.PanelRight, *TabSheetCharts, *Panel.RadioGroupChart,
                                *Charts.RashiDivisional, Charts.Main(), *Charts.Label11);
  EndRightPanel(Panel);
  LetChartsPageGrow(Charts, *Transits, *ChartChoices.LabelChartTitle);
  LayOutWindow();
  PageControlMain->setCurrentIndex(kPageData);
}

void TFormOrvano::BuildPages(const ChartControlSetup& charts) {
  PageControlMain = new PageStack(this);
  PageControlMain->setAccessibleName(PageText::tr("Pages"));
  for (const PageListEntry& entry : PageList())
    PageControlMain->addTab(new QWidget, QCoreApplication::translate("PageList", entry.caption));
  // The tabs come first in the Tab chain, then the pages' controls, then the right panel.
  Navigation = new PageTabs(*PageControlMain, this);
  for (int index = 0; index < PageControlMain->count(); ++index) {
    QWidget* sheet = PageControlMain->widget(index);
    PageList()[static_cast<std::size_t>(index)].build(*this, *sheet, charts);
    // A page placed by the pixel without a layout keeps the room its
    // controls were placed in; the window scrolls it when smaller.
    if (sheet->layout() == nullptr) {
      const QRect placed = sheet->childrenRect();
      sheet->setMinimumSize(placed.right() + 1, placed.bottom() + 1);
    }
  }
}

void TFormOrvano::LayOutWindow() {
  PageScroll = MakePageScrollArea(*this, *PageControlMain, QStringLiteral("PageScroll"));
  // A page of another size shown: the scroll area sizes the pages anew.
  connect(PageControlMain, &QTabWidget::currentChanged, PageScroll,
          [this] { QCoreApplication::postEvent(PageScroll, new QEvent(QEvent::LayoutRequest)); });
  PanelScroll = MakePageScrollArea(*this, *Panel.PanelRight, QStringLiteral("PanelScroll"));
  PanelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PanelScroll->setFixedWidth(kPanelWidth);
  // The panel takes the scroll area's width, as it took its classic 124 pixels.
  Panel.PanelRight->setMinimumWidth(1);

  auto* pagesColumn = new QVBoxLayout;
  pagesColumn->setSpacing(0);
  pagesColumn->addWidget(Navigation);
  pagesColumn->addWidget(PageScroll, 1);
  auto* window = new QHBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  window->addLayout(pagesColumn, 1);
  window->addWidget(PanelScroll);
}

void TFormOrvano::RestoreWindowGeometry() {
  WindowGeometryMemory(Settings()).Restore(*this, QSize(kDefaultWindowWidth, kDefaultWindowHeight));
}

void TFormOrvano::closeEvent(QCloseEvent* event) {
  WindowGeometryMemory(Settings()).Remember(*this);
  QWidget::closeEvent(event);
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
  Bind(Data.rgAyanamsa, &RadioGroup::Clicked, &TFormOrvano::EphemerisChoiceClick);
  Bind(Data.Ephemeris.ComboProfile, &QComboBox::activated, &TFormOrvano::ProfileChoiceClick);
}

ChartSheetContent TFormOrvano::ChartSheet() const {
  const chart::TRashi& natal = Charts.Main();
  const QString ayanamsa = Data.rgAyanamsa->Item(static_cast<int>(natal.Ayanamsa()))->text();
  return {windowTitle(), BirthDataLines(natal, mainChartPlace_, ayanamsa), Charts.RashiMain,
          Charts.RashiDivisional, Details.MemoMain->toPlainText(), Charts.ListViewDasa,
          Details.ListViewMain};
}

void TFormOrvano::PrintChartSheetAsked() {
  AskAndPrint(this, PageText::tr("Print Chart Sheet"),
              [this](QPrinter& printer) { PrintChartSheet(ChartSheet(), printer); });
}

}  // namespace orvano::app

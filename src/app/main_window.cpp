#include "app/main_window.h"

#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

#include "app/accessible_names.h"
#include "app/celtic_wheel.h"
#include "app/desktop_features.h"
#include "app/error_handler.h"
#include "app/geocode_fetcher.h"
#include "app/keyboard_access.h"
#include "app/main_title.h"
#include "app/orv_file_dialogs.h"
#include "app/radio_group.h"
#include "app/resources.h"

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
      localClock_(std::make_shared<MachineLocalClock>(services.clock)),
      celticPicture_(NewCelticPicture()) {
  RegisterResources();
  BuildWindow();
  ConnectHandlers();
  FormCreate();
  AttachDesktopFeatures(*this, services_.messages);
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
  TabSheetData = new QWidget;
  TabSheetCharts = new QWidget;
  TabSheetDetails = new QWidget;
  TabSheetCeltic = new QWidget;
  TabSheetAbout = new QWidget;
  PageControlMain->addTab(TabSheetData, QStringLiteral("Data"));
  PageControlMain->addTab(TabSheetCharts, QStringLiteral("Charts"));
  PageControlMain->addTab(TabSheetDetails, QStringLiteral("Details"));
  PageControlMain->addTab(TabSheetCeltic, QStringLiteral("Celtic"));
  PageControlMain->addTab(TabSheetAbout, QStringLiteral("About Orvano"));
  TabSheetMatch = new QWidget;
  PageControlMain->addTab(TabSheetMatch, QStringLiteral("Match"));
  auto* tabSheetBirthTime = new QWidget;
  PageControlMain->addTab(tabSheetBirthTime, QStringLiteral("Birth time"));

  PanelRight = new QFrame(this);
  PanelRight->setGeometry(kClientWidth - kPanelWidth, 0, kPanelWidth, kClientHeight);

  BuildDataPage();
  BuildChartsPage();
  Transits = new TransitsPart(*TabSheetCharts, kChartsPageBottom, Main(), *RashiTransit, *ListViewDasa);
  BuildDetailsPage();
  BuildCelticPage();
  BuildAboutPage();
  Match = FillMatchPage(*TabSheetMatch);
  BirthTime = new BirthTimePage(*tabSheetBirthTime, Main());
  BuildRightPanel();
  SetDataPageTabOrder();
  NameControlsForAssistiveTools(*this);
  MakeKeyboardReachable(*this);
  PageControlMain->setCurrentIndex(kPageData);
}

template <typename Signal, typename Sender>
void TFormOrvano::Bind(Sender* sender, Signal signal, void (TFormOrvano::*handler)()) {
  connect(sender, signal, this,
          [this, handler] { RunGuarded(services_.messages, [this, handler] { (this->*handler)(); }); });
}

void TFormOrvano::ConnectHandlers() {
  Bind(BtnGo, &QPushButton::clicked, &TFormOrvano::BtnGoClick);
  Bind(cbAgree, &QCheckBox::toggled, &TFormOrvano::cbAgreeClick);
  Bind(BtnDisclaimer, &QPushButton::clicked, &TFormOrvano::BtnDisclaimerClick);
  Bind(RadioGroupChart, &RadioGroup::Clicked, &TFormOrvano::RadioGroupChartClick);
  Bind(RadioGroupStyle, &RadioGroup::Clicked, &TFormOrvano::RadioGroupStyleClick);
  Bind(RadioGroupAspects, &RadioGroup::Clicked, &TFormOrvano::RadioGroupAspectsClick);
  Bind(BtnGoogle, &QPushButton::clicked, &TFormOrvano::BtnGoogleClick);
  Bind(BtnSave, &QPushButton::clicked, &TFormOrvano::BtnSaveClick);
  Bind(BtnLoad, &QPushButton::clicked, &TFormOrvano::BtnLoadClick);
  Bind(BtnHelp, &QPushButton::clicked, &TFormOrvano::BtnHelpClick);
  Bind(Match.BtnMatch, &QPushButton::clicked, &TFormOrvano::BtnMatchClick);
  Bind(Match.BtnLoad, &QPushButton::clicked, &TFormOrvano::BtnMatchLoadClick);
  Bind(Match.BtnPrint, &QPushButton::clicked, &TFormOrvano::BtnMatchPrintClick);
}

}  // namespace orvano::app

// TFormOrvano: the program's one window. The "Data" page takes the birth
// data, GO calculates the natal, divisional and transit charts, and the
// result views show the natal horoscope; the right panel chooses how the
// charts are drawn. The window opens on the chart of the present moment.
//
// Controls carry their traditional names and are public, like the
// published fields of a designed form, so tests can reach every one.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "app/about_page.h"
#include "app/pages/match/match_page.h"
#include "app/pages/transits/transits_part.h"
#include "app/pages/birth_time/birth_time_page.h"
#include "app/clock.h"
#include "app/machine_local_clock.h"
#include "app/message_box.h"

class QCheckBox;
class QFrame;
class QHeaderView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;

namespace orvano::chart {
class RashiWidget;
class TRashi;
}  // namespace orvano::chart

namespace orvano::app {

class RadioGroup;

class HttpFetcher;
class LinkOpener;
class OrvFileChooser;

// What the window takes from the platform. The three pointers may stay
// null: the window then uses the file dialogs, the network and the
// desktop's open action.
struct FormServices {
  const Clock& clock;
  MessageBox& messages;
  OrvFileChooser* files = nullptr;
  HttpFetcher* http = nullptr;
  LinkOpener* links = nullptr;
};

// Page indices of PageControlMain.
enum PageIndex { kPageData = 0, kPageCharts = 1, kPageDetails = 2, kPageCeltic = 3, kPageAbout = 4 };

class TFormOrvano : public QWidget {
  Q_OBJECT

 public:
  // Builds every control and runs FormCreate.
  TFormOrvano(const FormServices& services, QWidget* parent = nullptr);
  ~TFormOrvano() override;

  // Event handlers.
  void FormCreate();
  void cbAgreeClick();
  void BtnDisclaimerClick();
  void BtnGoClick();
  void RadioGroupChartClick();
  void RadioGroupStyleClick();
  void RadioGroupAspectsClick();
  void BtnGoogleClick();
  void BtnSaveClick();
  void BtnLoadClick();
  void BtnHelpClick();
  void BtnMatchClick();
  void BtnMatchLoadClick();
  void BtnMatchPrintClick();

  // Result views, read from RashiMain's horoscope.
  void FillMemo();
  void FillDetailsList();
  void FillDasaList();
  void FillAshtakList();
  void ShowCeltic();

  // The chart component inside each chart control.
  chart::TRashi& Front() const;
  chart::TRashi& Main() const;
  chart::TRashi& Transit() const;
  chart::TRashi& Divisional() const;
  // The address typed when the natal chart was last calculated (empty at
  // start), for the printed chart sheet.
  const QString& MainChartPlace() const { return mainChartPlace_; }

  QTabWidget* PageControlMain = nullptr;
  QWidget* TabSheetData = nullptr;
  QWidget* TabSheetCharts = nullptr;
  QWidget* TabSheetDetails = nullptr;
  QWidget* TabSheetCeltic = nullptr;
  QWidget* TabSheetAbout = nullptr;

  // "Data" page.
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
  QCheckBox* cbAgree = nullptr;
  QPushButton* BtnDisclaimer = nullptr;
  QPushButton* BtnGo = nullptr;
  QPushButton* BtnLoad = nullptr;
  QPushButton* BtnSave = nullptr;
  QPushButton* BtnHelp = nullptr;

  // "Charts" page.
  QHeaderView* HeaderControl1 = nullptr;
  chart::RashiWidget* RashiMain = nullptr;
  chart::RashiWidget* RashiTransit = nullptr;
  chart::RashiWidget* RashiDivisional = nullptr;
  QLabel* Label11 = nullptr;
  QTreeWidget* ListViewDasa = nullptr;
  QLabel* LabelBalDasa = nullptr;
  QTreeWidget* ListViewAshtak = nullptr;
  QLabel* Label12 = nullptr;
  // Below them: "Transits for:" and what runs at that moment.
  TransitsPart* Transits = nullptr;

  // "Details" page.
  QSplitter* SplitterOne = nullptr;
  QPlainTextEdit* MemoMain = nullptr;
  QTreeWidget* ListViewMain = nullptr;

  // "Celtic" page.
  QLabel* ImageCeltic = nullptr;
  QLabel* Image1 = nullptr;
  QPlainTextEdit* MemoTree = nullptr;

  // "About Orvano" page: the logo, the links, the help link and the disclaimer.
  AboutPage About;

  // "Match" page: the Data page's chart as the bride, the groom typed there.
  QWidget* TabSheetMatch = nullptr;
  MatchPage Match;

  // "Birth time" page: how the Data page's chart changes with its birth time.
  BirthTimePage* BirthTime = nullptr;

  // Right panel.
  QFrame* PanelRight = nullptr;
  RadioGroup* RadioGroupStyle = nullptr;
  RadioGroup* RadioGroupAspects = nullptr;
  RadioGroup* RadioGroupChart = nullptr;

 private:
  void BuildWindow();
  void BuildDataPage();
  void BuildChartsPage();
  void BuildDetailsPage();
  void BuildCelticPage();
  void BuildAboutPage();
  void BuildRightPanel();
  void SetDataPageTabOrder();
  chart::RashiWidget* MakeChart(QWidget* page, int left, int top, int width, int height,
                                std::uint32_t colorHi);
  void ConnectHandlers();
  // The five views, in the order FormCreate and GO refresh them.
  void FillAllViews();
  OrvFileChooser& Files();
  HttpFetcher& Http();
  // Runs a handler so that an error escaping it reaches the general error
  // handler instead of Qt's event loop.
  template <typename Signal, typename Sender>
  void Bind(Sender* sender, Signal signal, void (TFormOrvano::*handler)());

  FormServices services_;
  std::shared_ptr<const MachineLocalClock> localClock_;
  QString mainChartPlace_;
  // The Celtic page's drawing, kept between calls of ShowCeltic.
  QImage celticPicture_;
  // The platform's own implementations where none was handed in.
  std::unique_ptr<OrvFileChooser> ownFiles_;
  std::unique_ptr<HttpFetcher> ownHttp_;
};

}  // namespace orvano::app

// TFormOrvano: the program's one window. It owns the pages and the right
// panel and wires them: GO calculates the natal, divisional and transit
// charts from the "Data" page and fills the result views; the right panel
// chooses how the charts are drawn. The window opens on the chart of the
// present moment. Its pages are those of the page list (page_list.cpp),
// under page tabs that hold them all; the window can be resized, and
// remembers its size, place and maximised state.
//
// Each page builds, names and lays out its own controls, which keep their
// traditional names as members of the page objects (`form.Data.EditLat`),
// public like the published fields of a designed form, so tests can reach
// every one.
#pragma once

#include <QWidget>
#include <memory>

#include "app/pages/about/about_page.h"
#include "app/pages/celtic/celtic_page.h"
#include "app/pages/charts/chart_sheet_print.h"
#include "app/pages/charts/charts_page.h"
#include "app/pages/data/data_page.h"
#include "app/pages/details/details_page.h"
#include "app/pages/charts/more_charts.h"
#include "app/pages/match/match_page.h"
#include "app/pages/chart_list/chart_list_page.h"
#include "app/pages/compare/compare_page.h"
#include "app/pages/explain/explain_page.h"
#include "app/pages/dasas/dasas_part.h"
#include "app/pages/vargas/vargas_page.h"
#include "app/pages/transits/transits_part.h"
#include "app/pages/birth_time/birth_time_page.h"
#include "app/platform/message_box.h"
#include "app/window/right_panel.h"
#include "chart/clock.h"

class QScrollArea;
class QSettings;
class QTabWidget;

namespace orvano::app {

class HttpFetcher;
class ImageFileChooser;
class LinkOpener;
class OrvFileChooser;
class PageTabs;
struct ChartControlSetup;

// What the window takes from the platform. The four pointers may stay
// null: the window then uses the file dialogs, the network, the
// desktop's open action and the user's settings file.
struct FormServices {
  const chart::Clock& clock;
  MessageBox& messages;
  OrvFileChooser* files = nullptr;
  HttpFetcher* http = nullptr;
  LinkOpener* links = nullptr;
  // Where the ephemeris choice and the window's size are remembered.
  QSettings* settings = nullptr;
};

// The window's size before anyone resizes it: the classic 867 × 720.
inline constexpr int kDefaultWindowWidth = 867;
inline constexpr int kDefaultWindowHeight = 720;

// Page indices of PageControlMain, in the order of the page list.
enum PageIndex { kPageData = 0, kPageCharts = 1, kPageDetails = 2, kPageCeltic = 3, kPageAbout = 4 };

class TFormOrvano : public QWidget {
  Q_OBJECT

 public:
  // Builds every page and runs FormCreate.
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
  // Remembers the Data page's ephemeris and node choice.
  void EphemerisChoiceClick();
  // Shows the print dialog and prints the chart sheet.
  void PrintChartSheetAsked();
  // The size, place and maximised state of the last run, inside the screen;
  // before the window is first shown.
  void RestoreWindowGeometry();

  // The address typed when the natal chart was last calculated (empty at
  // start), for the printed chart sheet.
  const QString& MainChartPlace() const { return mainChartPlace_; }
  // What the printed chart sheet shows: the natal results of the pages.
  ChartSheetContent ChartSheet() const;

  // The pages, whose own tab bar gives way to Navigation, in a scroll area
  // for windows smaller than a page.
  QTabWidget* PageControlMain = nullptr;
  PageTabs* Navigation = nullptr;
  QScrollArea* PageScroll = nullptr;
  // The right panel, scrolling on a short screen.
  QScrollArea* PanelScroll = nullptr;
  QWidget* TabSheetData = nullptr;
  QWidget* TabSheetCharts = nullptr;
  QWidget* TabSheetDetails = nullptr;
  QWidget* TabSheetCeltic = nullptr;
  QWidget* TabSheetAbout = nullptr;
  QWidget* TabSheetMatch = nullptr;

  DataPage Data;
  ChartsPage Charts;
  // Below the Charts page's classic controls: "Transits for:" and what runs at that moment.
  TransitsPart* Transits = nullptr;
  DetailsPage Details;
  CelticPage Celtic;
  // "About Orvano": the logo, the links, the help link and the disclaimer.
  AboutPage About;
  // "Match": the Data page's chart as the bride, the groom typed there.
  MatchPage Match;
  // "Birth time" page: how the Data page's chart changes with its birth time.
  BirthTimePage* BirthTime = nullptr;
  RightPanel Panel;
  // "Vargas" page, and the Charts page's further choices in the right panel.
  QWidget* TabSheetVargas = nullptr;
  VargasPage Vargas;
  MoreCharts ChartChoices;
  // Fills the Vargas page and redraws the further chosen chart.
  void ShowVargasViews();
  // "Compare" page: the Data page's chart under the Classic and the Precise ephemeris.
  QWidget* TabSheetCompare = nullptr;
  ComparePage Compare;
  // "Dasas" page (dasa_views.cpp): added beside the others, shown anew after GO and at each transit moment.
  DasasPart* Dasas = nullptr;
  void AddDasasPage(QWidget& sheet);
  void ShowDasaViews();
  // "Charts list" page (chart_list_views.cpp): the charts of a folder of
  // birth files; a click on one opens it on the Data page and presses GO.
  ChartListPage ChartList;
  void AddChartListPage(QWidget& sheet);
  void OpenListedChart(int row);
  // "Explain" page (explain_views.cpp): another program's values explained
  // against the natal chart.
  ExplainPage Explain;
  void AddExplainPage(QWidget& sheet);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildWindow();
  // The pages of the page list on PageControlMain, and the navigation.
  void BuildPages(const ChartControlSetup& charts);
  // The window's layout: the navigation over the pages, the panel at the right.
  void LayOutWindow();
  void ConnectHandlers();
  // The result views, in the order FormCreate and GO refresh them.
  void FillAllViews();
  OrvFileChooser& Files();
  HttpFetcher& Http();
  QSettings& Settings();
  // Runs a handler so that an error escaping it reaches the general error
  // handler instead of Qt's event loop.
  template <typename Signal, typename Sender>
  void Bind(Sender* sender, Signal signal, void (TFormOrvano::*handler)());

  FormServices services_;
  // The services' clock as the chart controls hold it (not owned).
  std::shared_ptr<const chart::Clock> chartClock_;
  // The image file dialog of the charts' context menus.
  std::unique_ptr<ImageFileChooser> imageFiles_;
  QString mainChartPlace_;
  // The platform's own implementations where none was handed in.
  std::unique_ptr<OrvFileChooser> ownFiles_;
  std::unique_ptr<HttpFetcher> ownHttp_;
};

}  // namespace orvano::app

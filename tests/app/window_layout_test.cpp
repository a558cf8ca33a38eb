// The window grows with the screen: at its default size the classic
// controls keep their pixel places, larger it gives the charts and lists the
// room, smaller it scrolls what cannot shrink, and it fits a 1400 × 900
// screen at 200 %.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTreeWidget>

#include "app/widgets/growing_layout.h"
#include "app/widgets/page_tabs.h"
#include "chart/rashi_widget.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class WindowLayoutTest : public FormTest {
 protected:
  void ShowAt(int width, int height) {
    form->resize(width, height);
    form->show();
    QApplication::processEvents();
  }
  void ShowPage(int index) {
    form->PageControlMain->setCurrentIndex(index);
    QApplication::processEvents();
  }
  static int Area(const QWidget* widget) { return widget->width() * widget->height(); }
};

struct ClassicPlace {
  const char* name;
  int page;
  QWidget* (*control)(const TFormOrvano&);
  QRect place;
};

// Places given in the window's classic layout.
const ClassicPlace kClassicPlaces[] = {
    {"NatalChart", kPageCharts, [](const TFormOrvano& f) -> QWidget* { return f.Charts.RashiMain; }, {4, 20, 353, 249}},
    {"TransitChart", kPageCharts, [](const TFormOrvano& f) -> QWidget* { return f.Charts.RashiTransit; }, {374, 20, 353, 249}},
    {"DivisionalChart", kPageCharts, [](const TFormOrvano& f) -> QWidget* { return f.Charts.RashiDivisional; }, {4, 272, 353, 238}},
    {"DasaList", kPageCharts, [](const TFormOrvano& f) -> QWidget* { return f.Charts.ListViewDasa; }, {376, 272, 353, 105}},
    {"AshtakList", kPageCharts, [](const TFormOrvano& f) -> QWidget* { return f.Charts.ListViewAshtak; }, {376, 400, 353, 102}},
    {"OpenButton", kPageData, [](const TFormOrvano& f) -> QWidget* { return f.Data.BtnLoad; }, {648, 101, 75, 25}},
    {"HelpButton", kPageData, [](const TFormOrvano& f) -> QWidget* { return f.Data.BtnHelp; }, {648, 165, 75, 25}},
    {"CelticTree", kPageCeltic, [](const TFormOrvano& f) -> QWidget* { return f.Celtic.MemoTree; }, {528, 88, 201, 433}},
    {"Disclaimer", kPageAbout, [](const TFormOrvano& f) -> QWidget* { return f.About.MemoDisclaimer; }, {216, 24, 513, 497}},
};

class ClassicPlaceTest : public WindowLayoutTest, public testing::WithParamInterface<ClassicPlace> {};

TEST_P(ClassicPlaceTest, KeptAtTheDefaultSize) {
  ShowAt(kDefaultWindowWidth, kDefaultWindowHeight);
  ShowPage(GetParam().page);
  EXPECT_EQ(GetParam().control(*form)->geometry(), GetParam().place);
  EXPECT_FALSE(form->PageScroll->verticalScrollBar()->isVisible());
  EXPECT_FALSE(form->PageScroll->horizontalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Controls, ClassicPlaceTest, testing::ValuesIn(kClassicPlaces),
                         [](const testing::TestParamInfo<ClassicPlace>& place) { return std::string(place.param.name); });

TEST_F(WindowLayoutTest, IsResizableFromTheDefaultSize) {
  EXPECT_EQ(form->size(), QSize(kDefaultWindowWidth, kDefaultWindowHeight));
  EXPECT_LT(form->minimumWidth(), form->maximumWidth());
  EXPECT_LT(form->minimumHeight(), form->maximumHeight());
}

// A maximised window on a 1920 × 1080 screen.
TEST_F(WindowLayoutTest, ChartsAtLeastDoubleTheirAreaOnAFullHdScreen) {
  ShowAt(1920, 1080);
  ShowPage(kPageCharts);
  constexpr int kClassicChartArea = 353 * 249;
  for (const QWidget* chart : {static_cast<QWidget*>(form->Charts.RashiMain), static_cast<QWidget*>(form->Charts.RashiTransit)})
    EXPECT_GE(Area(chart), 2 * kClassicChartArea) << chart->accessibleName().toStdString();
  EXPECT_GE(Area(form->Charts.RashiDivisional), 2 * 353 * 238);
  // The lists and the transit table take the width; nothing overlaps.
  EXPECT_GT(form->Charts.ListViewDasa->width(), 2 * 353);
  EXPECT_GT(form->Transits->TableTransitPlanets->width(), 2 * 727);
  EXPECT_LE(form->Charts.RashiMain->geometry().right(), form->Charts.RashiTransit->geometry().left());
  EXPECT_LE(form->Charts.RashiMain->geometry().bottom(), form->Charts.RashiDivisional->geometry().top());
  EXPECT_LE(form->Charts.ListViewAshtak->geometry().bottom(), form->Transits->LabelTransitsFor->geometry().top());
  EXPECT_LE(form->Transits->TableTransitPlanets->geometry().bottom(), form->TabSheetCharts->height());

  ShowPage(kPageData);
  EXPECT_GE(Area(form->Data.RashiFront), 2 * kClassicChartArea);
}

// Every control of every page lies on its page, and what the window cannot
// show scrolls into view.
TEST_F(WindowLayoutTest, NothingIsCutOffAt800By600) {
  ShowAt(800, 600);
  EXPECT_EQ(form->size(), QSize(800, 600));
  for (int page = 0; page < form->PageControlMain->count(); ++page) {
    ShowPage(page);
    QWidget* sheet = form->PageControlMain->currentWidget();
    for (const QWidget* control : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (control->isHidden()) continue;
      EXPECT_TRUE(sheet->rect().contains(control->geometry()))
          << form->PageControlMain->tabText(page).toStdString() << ": " << control->objectName().toStdString() << " "
          << control->accessibleName().toStdString() << " at " << control->x() << "," << control->y() << " " << control->width() << "x" << control->height() << " in " << sheet->width() << "x" << sheet->height();
    }
    const QWidget* scrolled = form->PageScroll->widget();
    const QSize shown = form->PageScroll->viewport()->size();
    EXPECT_TRUE(scrolled->width() <= shown.width() || form->PageScroll->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scrolled->height() <= shown.height() || form->PageScroll->verticalScrollBar()->isVisible());
  }
  // The right panel scrolls too: its foot is within reach.
  const QWidget* panel = form->PanelScroll->widget();
  EXPECT_GE(panel->height(), panel->minimumSizeHint().height());
}

// 1400 × 900 at 200 % is a screen of 700 × 450.
TEST_F(WindowLayoutTest, ShrinksToAScreenScaledTo200Percent) {
  const QSize scaledScreen(700, 450);
  EXPECT_TRUE(form->minimumSizeHint().boundedTo(scaledScreen) == form->minimumSizeHint());
  EXPECT_TRUE(form->minimumSize().boundedTo(scaledScreen) == form->minimumSize());
  ShowAt(scaledScreen.width(), scaledScreen.height());
  EXPECT_EQ(form->size(), scaledScreen);
  EXPECT_TRUE(form->PageScroll->verticalScrollBar()->isVisible());
  EXPECT_LE(form->Navigation->geometry().bottom(), scaledScreen.height());
}

// The drop-down shows the longest division's name whole.
TEST_F(WindowLayoutTest, MoreDivisionsIsAsWideAsItsLongestEntry) {
  ShowAt(kDefaultWindowWidth, kDefaultWindowHeight);
  for (QComboBox* combo : {form->ChartChoices.ComboDivisions, form->ChartChoices.ComboHouses}) {
    EXPECT_EQ(combo->sizeAdjustPolicy(), QComboBox::AdjustToContents);
    EXPECT_GE(combo->width(), combo->sizeHint().width()) << combo->accessibleName().toStdString();
    EXPECT_LE(combo->geometry().right(), combo->parentWidget()->width());
  }
}

// The Data page was drawn for a lower window; at the default height its chart
// takes the room that stood empty under GO.
TEST_F(WindowLayoutTest, DataPageFillsTheDefaultHeight) {
  ShowAt(kDefaultWindowWidth, kDefaultWindowHeight);
  ShowPage(kPageData);
  const int pageHeight = form->TabSheetData->height();
  EXPECT_GT(form->Data.RashiFront->height(), 249 + pageHeight / 8);
  EXPECT_GT(form->Data.BtnGo->geometry().bottom(), pageHeight * 7 / 8);
  EXPECT_LE(form->Data.BtnGo->geometry().bottom(), pageHeight);
  // The boxes keep their order under the chart.
  EXPECT_LT(form->Data.RashiFront->geometry().bottom(), form->Data.LabelNow->geometry().top());
  EXPECT_LT(form->Data.LabelNow->geometry().bottom(), form->Data.EditName->geometry().top());
}

// The right panel's groups are as high as their items; the room left over
// lies below its last control.
TEST_F(WindowLayoutTest, RightPanelGroupsAreNotStretched) {
  ShowAt(kDefaultWindowWidth, kDefaultWindowHeight);
  const RadioGroup& aspects = *form->Panel.RadioGroupAspects;
  EXPECT_LE(aspects.height(), aspects.sizeHint().height());
  EXPECT_EQ(aspects.geometry().bottom() + 1, form->Panel.RadioGroupChart->geometry().top());
  EXPECT_LT(form->ChartChoices.ComboHouses->geometry().bottom(), form->Panel.PanelRight->height() * 2 / 3);
}

TEST(GrownRect, SharesTheExtraRoomByEdge) {
  const QRect classic(10, 20, 100, 50);
  EXPECT_EQ(GrownRect(classic, {}, {200, 100}), classic);
  EXPECT_EQ(GrownRect(classic, kFill, {200, 100}), QRect(10, 20, 300, 150));
  EXPECT_EQ(GrownRect(classic, kFollowBottom, {200, 100}), QRect(10, 120, 100, 50));
  EXPECT_EQ(GrownRect(classic, {0.5, 0, 1, 0.5}, {200, 100}), QRect(110, 20, 200, 100));
  // Never smaller than classic.
  EXPECT_EQ(GrownRect(classic, kFill, {-50, -50}), classic);
}

}  // namespace
}  // namespace orvano::app::testing_support

// The "Annual" page in the window: after GO it holds the Data page's chart
// and the Tajaka chart of the chosen year, with the tables `orvano-cli
// annual` gives for the same birth; months and the Tithi Pravesha are one
// choice away; the report prints on one page.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>

#include "app/pages/annual/annual_page.h"
#include "chart/rashi_widget.h"
#include "form_fixture.h"
#include "tab_chain.h"

namespace orvano::app::testing_support {
namespace {

class AnnualPageTest : public FormTest {
 protected:
  AnnualPage& Page() { return *form->PageControlMain->findChild<AnnualPage*>(); }
};

TEST_F(AnnualPageTest, FollowsTheDataPagesChartAfterGo) {
  EnterLahiriExample();  // 1947-08-15 00:00, New Delhi, Lahiri
  PressGo();
  AnnualPage& page = Page();
  // The running year of the fixture's clock, or of the day the test runs.
  EXPECT_GT(page.SpinAge->value(), 0);
  page.SpinAge->setValue(52);
  ASSERT_TRUE(page.Annual());
  EXPECT_TRUE(page.LabelYear->text().startsWith("Year 53 begins 1999-08-1")) << page.LabelYear->text().toStdString();
  EXPECT_TRUE(page.LabelMuntha->text().startsWith("Muntha in ")) << page.LabelMuntha->text().toStdString();
  EXPECT_EQ(page.TableSahams->rowCount(), 38);
  EXPECT_EQ(page.TableLords->rowCount(), 5 + 7);
  EXPECT_GT(page.TableDasas->rowCount(), 10);
  ASSERT_TRUE(page.RashiAnnual->Rashi().Horoscope());
  EXPECT_EQ(page.RashiAnnual->Rashi().Style(), form->Charts.Main().Style());
}

TEST_F(AnnualPageTest, ChartsTakeTheStyleChosenMeanwhile) {
  EnterLahiriExample();
  PressGo();
  AnnualPage& page = Page();
  form->Charts.Main().SetStyle(chart::tdSouth);
  QTabWidget* pages = form->PageControlMain;
  for (int i = 0; i < pages->count(); ++i)
    if (pages->widget(i)->isAncestorOf(page.RashiAnnual)) pages->setCurrentIndex(i);
  form->show();
  EXPECT_EQ(page.RashiAnnual->Rashi().Style(), chart::tdSouth);
  EXPECT_EQ(page.RashiNatal->Rashi().Style(), chart::tdSouth);
}

TEST_F(AnnualPageTest, MonthsAndTithiPraveshaAreOneChoiceAway) {
  EnterLahiriExample();
  PressGo();
  AnnualPage& page = Page();
  page.SpinAge->setValue(52);
  const QString yearStart = page.LabelYear->text();
  page.ComboChart->setCurrentIndex(2);  // month 2
  ASSERT_TRUE(page.Annual());
  EXPECT_GT(page.Annual()->moment.julianDayUT - page.Annual()->yearStart.julianDayUT, 29.0);
  page.ComboChart->setCurrentIndex(13);  // Tithi Pravesha
  ASSERT_TRUE(page.Annual());
  EXPECT_LT(std::fabs(page.Annual()->moment.julianDayUT - page.Annual()->yearStart.julianDayUT), 15.0);
}

TEST_F(AnnualPageTest, ControlsAreNamedAndReachableByTab) {
  AnnualPage& page = Page();
  // The spin box takes the focus through its editor, which Tab leaves for the chart choice.
  ExpectNamedAndOnTabChain({page.SpinAge});
  EXPECT_EQ(page.SpinAge->nextInFocusChain()->nextInFocusChain(), page.ComboChart);
  ExpectNamedAndOnTabChain({page.ComboChart, page.BtnPrint, page.RashiNatal, page.RashiAnnual, page.TabsTables});
}

TEST_F(AnnualPageTest, ReportPrintsOnOnePage) {
  EnterLahiriExample();
  PressGo();
  AnnualPage& page = Page();
  page.SpinAge->setValue(52);
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("annual.pdf"));
  {
    QPdfWriter pdf(file);
    page.PrintReport(pdf);
  }
  QFile written(file);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  const QByteArray bytes = written.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
}

}  // namespace
}  // namespace orvano::app::testing_support

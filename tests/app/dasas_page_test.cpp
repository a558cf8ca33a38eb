// The "Dasas" page in the window: after GO it lists the chosen system's maha
// dasas with their dates and ages, marks the systems that apply, opens a
// period down to the prana dasas, follows the Charts page's transit moment
// for the running periods, fills the Jaimini tables, prints, and is named
// and reachable by keyboard.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "app/pages/dasas/dasa_timeline.h"
#include "app/pages/dasas/dasas_part.h"
#include "form_fixture.h"
#include "tab_chain.h"

namespace orvano::app::testing_support {
namespace {

class DasasPageTest : public FormTest {
 protected:
  DasasPart& Page() { return *form->Dasas; }
  void Choose(const QString& id) {
    Page().ComboDasaSystem->setCurrentIndex(Page().ComboDasaSystem->findData(id));
  }
};

TEST_F(DasasPageTest, ListsTheVimsottariMahaDasasOfTheWorkedExample) {
  EnterLahiriExample();
  PressGo();
  const QTreeWidget& tree = *Page().TreeDasaPeriods;
  ASSERT_GE(tree.topLevelItemCount(), 9);
  // The dasa list of this chart: Saturn at birth, ending in September 1965.
  EXPECT_EQ(tree.topLevelItem(0)->text(0), "Saturn");
  EXPECT_TRUE(tree.topLevelItem(0)->text(2).startsWith("1965-09-02")) << tree.topLevelItem(0)->text(2).toStdString();
  EXPECT_EQ(tree.topLevelItem(1)->text(0), "Mercury");
  EXPECT_EQ(tree.topLevelItem(1)->text(3), "18.05");  // age at Mercury's start
  EXPECT_TRUE(Page().ComboDasaSystem->currentText().contains("applies"));
  EXPECT_TRUE(Page().LabelApplicability->text().contains("applies because"));
}

TEST_F(DasasPageTest, OpensAPeriodLevelByLevelToThePranaDasas) {
  EnterLahiriExample();
  PressGo();
  QTreeWidgetItem* item = Page().TreeDasaPeriods->topLevelItem(1);
  for (int level = 1; level < 5; ++level) {
    item->setExpanded(true);
    ASSERT_EQ(item->childCount(), 9) << "level " << level;
    EXPECT_EQ(item->child(0)->text(1), item->text(1));  // the first sub-period starts with its parent
    item = item->child(0);
  }
  item->setExpanded(true);
  EXPECT_EQ(item->childCount(), 0);  // no level below the prana dasas
  EXPECT_EQ(item->toolTip(0), "Prana dasa");
}

TEST_F(DasasPageTest, RunningPeriodsFollowTheTransitMoment) {
  EnterLahiriExample();
  PressGo();
  form->Transits->EditTransitDate->setDate(QDate(2020, 1, 1));
  // Zone -5 on the transit clock is 2020-01-01 10:30 at Delhi: Moon / Saturn of the Vimsottari list.
  EXPECT_TRUE(Page().LabelRunning->text().contains("Moon / Saturn")) << Page().LabelRunning->text().toStdString();
  Choose("yogini");
  EXPECT_TRUE(Page().LabelRunning->text().contains("(")) << Page().LabelRunning->text().toStdString();
}

TEST_F(DasasPageTest, SignDasasAndJaiminiTables) {
  EnterLahiriExample();
  PressGo();
  Choose("narayana");
  EXPECT_EQ(Page().TreeDasaPeriods->topLevelItem(0)->text(3), "0.00");  // sign dasas start at birth
  const QTreeWidget& jaimini = *Page().TreeJaimini;
  ASSERT_EQ(jaimini.topLevelItemCount(), 4);
  EXPECT_EQ(jaimini.topLevelItem(0)->childCount(), 8);
  EXPECT_EQ(jaimini.topLevelItem(0)->child(0)->text(0), "Atmakaraka");
  EXPECT_EQ(jaimini.topLevelItem(2)->childCount(), 4);  // Delhi has a sunrise
}

TEST_F(DasasPageTest, PrintsToAPdf) {
  EnterLahiriExample();
  PressGo();
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("dasas.pdf"));
  {
    QPdfWriter pdf(file);
    Page().Print(pdf);
  }
  EXPECT_GT(QFileInfo(file).size(), 1000);
}

TEST_F(DasasPageTest, EveryControlIsNamedAndOnTheTabChain) {
  DasasPart& p = Page();
  ExpectNamedAndOnTabChain({p.ComboDasaSystem, p.ComboYearLength, p.BtnPrintDasas, p.Timeline, p.TreeDasaPeriods,
                            p.TreeJaimini});
  EXPECT_GE(form->PageControlMain->indexOf(p.Timeline->parentWidget()), 0);
}

}  // namespace
}  // namespace orvano::app::testing_support

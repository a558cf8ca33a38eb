// The "Yogas" page in the window: after GO it lists the yogas of the Data
// page's chart by group; choosing one marks its bodies in the natal charts;
// the filter box narrows the list; the list prints; every control is named
// and on the Tab chain.
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

#include "app/pages/yogas/yogas_page.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"
#include "form_fixture.h"
#include "tab_chain.h"

namespace orvano::app::testing_support {
namespace {

class YogasPageTest : public FormTest {
 protected:
  template <typename Control>
  Control* Find(const char* name) const {
    return form->PageControlMain->findChild<Control*>(QString::fromLatin1(name));
  }
  QTreeWidget& Tree() const { return *Find<QTreeWidget>("TreeYogas"); }
  QTreeWidgetItem* EntryNamed(const QString& name) const {
    const auto found = Tree().findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
  }
  int ShownEntries() const {
    int shown = 0;
    for (int g = 0; g < Tree().topLevelItemCount(); ++g)
      for (int i = 0; i < Tree().topLevelItem(g)->childCount(); ++i)
        shown += Tree().topLevelItem(g)->child(i)->isHidden() ? 0 : 1;
    return shown;
  }
};

constexpr std::uint16_t kSunAndMercury = (1u << 1) | (1u << 2);

// 1947-08-15 00:00 at Delhi, Lahiri: the Sun, the Moon, Mercury, Venus and
// Saturn in Cancer, so the Sun is with Mercury (Budha-Aditya).
TEST_F(YogasPageTest, ListsTheChartsYogasAndMarksTheChosenBodies) {
  EnterLahiriExample();
  PressGo();
  EXPECT_TRUE(Find<QLabel>("YogasSummary")->text().contains("catalogue entries are present"));
  ASSERT_GT(Tree().topLevelItemCount(), 1);
  QTreeWidgetItem* budhaAditya = EntryNamed(QStringLiteral("Budha-Aditya Yoga"));
  ASSERT_NE(budhaAditya, nullptr);
  EXPECT_EQ(budhaAditya->parent()->text(0), "Solar yogas");
  EXPECT_EQ(budhaAditya->text(1), "Sun, Mercury");

  Tree().setCurrentItem(budhaAditya);
  EXPECT_EQ(form->Charts.Main().HighlightedBodies(), kSunAndMercury);
  EXPECT_EQ(Find<chart::RashiWidget>("RashiYogas")->Rashi().HighlightedBodies(), kSunAndMercury);
  const QString details = Find<QTextBrowser>("TextYogaDetails")->toPlainText();
  EXPECT_TRUE(details.contains("Condition: Sun with Mercury")) << details.toStdString();
  EXPECT_TRUE(details.contains("Source: Raman")) << details.toStdString();

  Tree().setCurrentItem(budhaAditya->parent());
  EXPECT_EQ(form->Charts.Main().HighlightedBodies(), 0);
  Tree().setCurrentItem(budhaAditya);
  PressGo();  // a new chart starts unmarked
  EXPECT_EQ(form->Charts.Main().HighlightedBodies(), 0);
}

TEST_F(YogasPageTest, FilterKeepsTheMatchingEntriesAndTheirGroups) {
  EnterLahiriExample();
  PressGo();
  const int all = ShownEntries();
  Find<QLineEdit>("EditYogaFilter")->setText(QStringLiteral("budha aditya"));
  EXPECT_EQ(ShownEntries(), 1);
  Find<QLineEdit>("EditYogaFilter")->setText(QStringLiteral("solar"));  // a group's title matches its entries
  EXPECT_GE(ShownEntries(), 1);
  EXPECT_LT(ShownEntries(), all);
  Find<QLineEdit>("EditYogaFilter")->clear();
  EXPECT_EQ(ShownEntries(), all);
}

TEST_F(YogasPageTest, PrintsTheListShown) {
  EnterLahiriExample();
  PressGo();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("yogas.pdf"));
  {
    QPdfWriter writer(path);
    YogasPage page;
    page.TreeYogas = &Tree();
    page.LabelSummary = Find<QLabel>("YogasSummary");
    PrintYogas(page, writer);
  }
  EXPECT_GT(QFileInfo(path).size(), 1000);
}

TEST_F(YogasPageTest, ControlsAreNamedAndOnTheTabChain) {
  ExpectNamedAndOnTabChain({Find<QLabel>("YogasSummary"), Find<QLineEdit>("EditYogaFilter"),
                            Find<QPushButton>("BtnPrintYogas"), &Tree(), Find<chart::RashiWidget>("RashiYogas"),
                            Find<QTextBrowser>("TextYogaDetails")});
}

}  // namespace
}  // namespace orvano::app::testing_support

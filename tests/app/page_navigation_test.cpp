// The page tabs hold every page of the page list in the window's width,
// each one click away and named for assistive tools; Ctrl+Tab, Ctrl+PgDown
// and their reverses walk all pages in order.
#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/widgets/page_tabs.h"
#include "app/window/page_list.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

TEST_F(FormTest, ThePageListIsTheNavigation) {
  const auto list = PageList();
  ASSERT_EQ(form->PageControlMain->count(), static_cast<int>(list.size()));
  ASSERT_EQ(form->Navigation->Count(), static_cast<int>(list.size()));
  for (int i = 0; i < form->PageControlMain->count(); ++i) {
    const QString caption = QString::fromUtf8(list[static_cast<std::size_t>(i)].caption);
    EXPECT_EQ(form->PageControlMain->tabText(i), caption);
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(form->Navigation->Tab(i));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->text(QAccessible::Name), caption);
    EXPECT_TRUE(tab->text(QAccessible::Description).startsWith(
        QStringLiteral("Page %1 of %2").arg(i + 1).arg(form->PageControlMain->count())));
  }
  EXPECT_EQ(form->PageControlMain->indexOf(form->TabSheetAbout), kPageAbout);
  EXPECT_TRUE(form->PageControlMain->tabBar()->isHidden());
}

// The pages of this turn and the next: the classic nine and six more.
TEST(PageTabs, FifteenPagesFitTheDefaultWidthWithoutScrolling) {
  QTabWidget pages;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  pages.setFont(font);
  for (const char* caption : {"Data", "Charts", "Details", "Celtic", "About Orvano", "Match", "Vargas", "Birth time",
                              "Compare", "Strength", "Dasas", "Yogas", "Annual", "Charts list", "Notes"})
    pages.addTab(new QWidget, QString::fromUtf8(caption));
  QWidget window;
  window.setFont(font);
  PageTabs tabs(pages, &window);
  constexpr int kPagesWidth = 867 - 124;
  tabs.resize(kPagesWidth, tabs.heightForWidth(kPagesWidth));
  window.show();
  QRect taken;
  int rowHeight = 0;
  for (int i = 0; i < tabs.Count(); ++i) {
    const PageTab* tab = tabs.Tab(i);
    ASSERT_NE(tab, nullptr);
    const QRect place = tab->geometry();
    EXPECT_TRUE(tabs.rect().contains(place)) << i;
    EXPECT_FALSE(taken.intersects(place)) << i;
    EXPECT_GE(place.width(), tab->fontMetrics().horizontalAdvance(tab->text())) << i;
    taken = taken.united(place);
    rowHeight = std::max(rowHeight, place.height());
  }
  // At most two rows of tabs.
  EXPECT_LE(tabs.height(), 2 * rowHeight);
  // One click on a tab shows its page.
  QTest::mouseClick(tabs.Tab(12), Qt::LeftButton);
  EXPECT_EQ(pages.currentIndex(), 12);
}

struct PageWalk {
  const char* name;
  QKeyCombination keys;
  int step;
};

const PageWalk kPageWalks[] = {
    {"CtrlTab", Qt::ControlModifier | Qt::Key_Tab, 1},
    {"CtrlPageDown", Qt::ControlModifier | Qt::Key_PageDown, 1},
    {"CtrlShiftTab", Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Backtab, -1},
    {"CtrlPageUp", Qt::ControlModifier | Qt::Key_PageUp, -1},
};

class PageWalkTest : public FormTest, public testing::WithParamInterface<PageWalk> {};

TEST_P(PageWalkTest, VisitsEveryPageInOrder) {
  form->show();
  QApplication::setActiveWindow(form.get());
  form->Data.EditName->setFocus(Qt::TabFocusReason);
  const int count = form->PageControlMain->count();
  for (int visited = 1; visited <= count; ++visited) {
    QTest::keyClick(QApplication::focusWidget(), GetParam().keys.key(), GetParam().keys.keyboardModifiers());
    const int expected = ((GetParam().step * visited) % count + count) % count;
    ASSERT_EQ(form->PageControlMain->currentIndex(), expected) << visited;
    EXPECT_EQ(QApplication::focusWidget(), form->Navigation->Tab(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PageWalkTest, testing::ValuesIn(kPageWalks),
                         [](const testing::TestParamInfo<PageWalk>& walk) { return std::string(walk.param.name); });

}  // namespace
}  // namespace orvano::app::testing_support

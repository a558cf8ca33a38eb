// What a screen reader, a keyboard user and a dark desktop meet on the
// Charts page's result lines, the dasa list and every table of the window.
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/platform/desktop_colours.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

struct ResultLine {
  const char* name;
  QLabel* (*line)(const TFormOrvano&);
};

const ResultLine kResultLines[] = {
    {"RunningDasa", [](const TFormOrvano& f) { return f.Transits->LabelRunningDasa; }},
    {"SadeSati", [](const TFormOrvano& f) { return f.Transits->LabelSadeSati; }},
    {"DasaBalance", [](const TFormOrvano& f) { return f.Charts.LabelBalDasa; }},
    {"EphemerisCaption", [](const TFormOrvano& f) { return f.Charts.LabelEphemeris; }},
};

class ResultLineTest : public FormTest, public testing::WithParamInterface<ResultLine> {};

// Each line's text reaches the screen reader, by its name, description or value.
TEST_P(ResultLineTest, ReadsOutItsText) {
  EnterLahiriExample();
  form->Data.Ephemeris.rgEphemeris->Item(1)->click();
  PressGo();
  const QLabel* line = GetParam().line(*form);
  ASSERT_FALSE(line->text().isEmpty());
  QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(line));
  ASSERT_NE(read, nullptr);
  const QString spoken = read->text(QAccessible::Name) + QLatin1Char('\n') + read->text(QAccessible::Description) +
                         QLatin1Char('\n') + read->text(QAccessible::Value);
  EXPECT_TRUE(spoken.contains(line->text())) << spoken.toStdString();
  EXPECT_FALSE(read->text(QAccessible::Name).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lines, ResultLineTest, testing::ValuesIn(kResultLines),
                         [](const testing::TestParamInfo<ResultLine>& line) { return std::string(line.param.name); });

TEST(ContrastRatio, FollowsTheGuidelinesFormula) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(0x77, 0x77, 0x77), QColor(0x77, 0x77, 0x77)), 1.0);
  // #767676 on white is the classic limit of 4.5:1.
  EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

struct Scheme {
  const char* name;
  QPalette (*palette)();
};

const Scheme kSchemes[] = {{"Light", LightPalette}, {"Dark", DarkPalette}};

class MarkedRowTest : public FormTest, public testing::WithParamInterface<Scheme> {
 protected:
  void SetUp() override {
    saved_ = QApplication::palette();
    QApplication::setPalette(GetParam().palette());
    FormTest::SetUp();
  }
  void TearDown() override {
    form.reset();
    QApplication::setPalette(saved_);
  }
  QPalette saved_;
};

// The running antar dasa's row stands out from its tint by 4.5:1 at least.
TEST_P(MarkedRowTest, RunningDasaRowIsReadable) {
  QTreeWidget& list = *form->Charts.ListViewDasa;
  const QTreeWidgetItem* running = nullptr;
  for (int i = 0; i < list.topLevelItemCount(); ++i)
    if (list.topLevelItem(i)->font(0).bold()) running = list.topLevelItem(i);
  ASSERT_NE(running, nullptr);
  const QPalette palette = list.palette();
  for (int column = 0; column < list.columnCount(); ++column) {
    const QBrush text = running->foreground(column);
    const QBrush background = running->background(column);
    const QColor ink = text.style() == Qt::NoBrush ? palette.color(QPalette::Text) : text.color();
    const QColor paper = background.style() == Qt::NoBrush ? palette.color(QPalette::Base) : background.color();
    EXPECT_GE(ContrastRatio(ink, paper), 4.5) << column;
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, MarkedRowTest, testing::ValuesIn(kSchemes),
                         [](const testing::TestParamInfo<Scheme>& scheme) { return std::string(scheme.param.name); });

// One Tab leaves a list or table; the arrow keys move inside it.
TEST_F(FormTest, EveryTableIsOneTabStop) {
  for (const QAbstractItemView* view : form->findChildren<QAbstractItemView*>())
    EXPECT_FALSE(view->tabKeyNavigation()) << view->objectName().toStdString() << " " << view->accessibleName().toStdString();

  form->show();
  QApplication::setActiveWindow(form.get());
  form->PageControlMain->setCurrentWidget(form->TabSheetVargas);
  QTableWidget* table = form->TabSheetVargas->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  ASSERT_GT(table->rowCount(), 1);
  table->setFocus(Qt::TabFocusReason);
  table->setCurrentCell(0, 0);
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(table->currentRow(), 1);
  QTest::keyClick(table, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), table);
}

}  // namespace
}  // namespace orvano::app::testing_support

// The window as assistive tools and the keyboard reach it: every control is
// read through Qt's accessibility interfaces (QAccessible), and keys are
// sent as a person would press them.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "app/window/main_window.h"
#include "app/widgets/turl.h"
#include "chart/rashi_widget.h"
#include "app/widgets/page_tabs.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QString Read(QObject* object, QAccessible::Text kind) { return Accessible(object)->text(kind); }

void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &release);
}

class AccessibilityTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form->show();
    form->activateWindow();
    QApplication::setActiveWindow(form.get());
  }

  // Moves the focus with the keyboard, as Tab does, to `control`.
  void FocusByKeyboard(QWidget* control) {
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus());
  }

  QString NatalDescription() { return Read(form->Charts.RashiMain, QAccessible::Description); }
};

TEST_F(AccessibilityTest, DataPageControlsHavePlainNames) {
  TFormOrvano& f = *form;
  const std::pair<QWidget*, const char*> named[] = {
      {f.Data.EditName, "Name"},       {f.Data.EditAddress, "Address"},   {f.Data.BtnGoogle, "Search"},
      {f.Data.EditLat, "Latitude"},    {f.Data.EditLng, "Longitude"},     {f.Data.EditYear, "Year"},
      {f.Data.EditMonth, "Month"},     {f.Data.EditDay, "Day"},           {f.Data.EditHour, "Hour"},
      {f.Data.EditMin, "Minute"},      {f.Data.EditTZ, "Time zone"},      {f.Data.EditCorr, "Hour correction"},
      {f.Data.rgAyanamsa, "Ayanamsa"}, {f.Data.BtnDisclaimer, "Disclaimer"}, {f.Data.BtnGo, "GO"},
      {f.Data.BtnLoad, "Open..."},     {f.Data.BtnSave, "Save..."},       {f.Data.BtnHelp, "Help"},
      {f.Data.cbAgree, "Check here to agree to the disclaimer"},
      {f.Data.RashiFront, "Chart of now"},
      {f.Data.rgAyanamsa->Item(2), "Lahiri Corrected"},
  };
  for (const auto& [control, name] : named)
    EXPECT_EQ(Read(control, QAccessible::Name), QString::fromUtf8(name));

  // The numeric boxes tell their units and ranges.
  const std::pair<QWidget*, const char*> ranged[] = {
      {f.Data.EditLat, "north positive"}, {f.Data.EditLng, "east positive"}, {f.Data.EditYear, "1850 to 2100"},
      {f.Data.EditMonth, "1 to 12"},      {f.Data.EditDay, "1 to 31"},       {f.Data.EditHour, "0 to 24"},
      {f.Data.EditMin, "0 to 59"},        {f.Data.EditTZ, "-12.0 to 12.0"},  {f.Data.EditCorr, "-2 to 2"},
  };
  for (const auto& [control, range] : ranged)
    EXPECT_TRUE(Read(control, QAccessible::Description).contains(QString::fromUtf8(range)))
        << Read(control, QAccessible::Name).toStdString();
}

TEST_F(AccessibilityTest, EveryPageAndPanelControlIsNamed) {
  TFormOrvano& f = *form;
  for (QWidget* control :
       {static_cast<QWidget*>(f.Charts.RashiMain), static_cast<QWidget*>(f.Charts.RashiTransit),
        static_cast<QWidget*>(f.Charts.RashiDivisional), static_cast<QWidget*>(f.Charts.ListViewDasa),
        static_cast<QWidget*>(f.Charts.ListViewAshtak), static_cast<QWidget*>(f.Details.MemoMain),
        static_cast<QWidget*>(f.Details.ListViewMain), static_cast<QWidget*>(f.Celtic.ImageCeltic),
        static_cast<QWidget*>(f.Celtic.MemoTree), static_cast<QWidget*>(f.About.MemoDisclaimer),
        static_cast<QWidget*>(f.Panel.RadioGroupStyle), static_cast<QWidget*>(f.Panel.RadioGroupAspects),
        static_cast<QWidget*>(f.Panel.RadioGroupChart)})
    EXPECT_FALSE(Read(control, QAccessible::Name).isEmpty()) << control->metaObject()->className();
  EXPECT_EQ(Read(f.Panel.RadioGroupStyle, QAccessible::Name), QStringLiteral("Chart Style"));
}

// The user fills the Data page, presses GO and reads the natal chart; the
// style is then changed with the arrow keys and the description follows.
TEST_F(AccessibilityTest, NatalChartDescriptionFollowsGoAndStyle) {
  const QString atStart = NatalDescription();
  EXPECT_TRUE(atStart.startsWith(QStringLiteral("Natal chart, North style, D1. House 1, ")))
      << atStart.toStdString();

  EnterLahiriExample();
  PressGo();
  const QString afterGo = NatalDescription();
  EXPECT_NE(afterGo, atStart);
  EXPECT_TRUE(afterGo.startsWith(QStringLiteral(
      "Natal chart, North style, D1. House 1, Vrishabha: Lagna, Rahu. House 2, Mithuna: Mars, "
      "Uranus. House 3, Karkata: Sun, Mercury, Venus, Saturn, Moon, Pluto.")))
      << afterGo.toStdString();

  QRadioButton* north = form->Panel.RadioGroupStyle->Item(1);
  FocusByKeyboard(north);
  Press(north, Qt::Key_Up);
  EXPECT_EQ(form->Panel.RadioGroupStyle->ItemIndex(), 0);
  EXPECT_TRUE(NatalDescription().startsWith(
      QStringLiteral("Natal chart, South style, D1. Mesha, house 12: empty. Vrishabha, house 1: "
                     "Lagna, Rahu.")))
      << NatalDescription().toStdString();
}

TEST_F(AccessibilityTest, AspectChoiceByArrowKeysIsDescribed) {
  QRadioButton* none = form->Panel.RadioGroupAspects->Item(0);
  FocusByKeyboard(none);
  Press(none, Qt::Key_Down);
  EXPECT_EQ(form->Panel.RadioGroupAspects->ItemIndex(), 1);
  EXPECT_TRUE(NatalDescription().contains(QStringLiteral("Aspects of Sun from house ")));
}

TEST_F(AccessibilityTest, DasaListCellsAndHeadingsAreRead) {
  EnterLahiriExample();
  PressGo();
  QAccessibleTableInterface* table = Accessible(form->Charts.ListViewDasa)->tableInterface();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->columnCount(), 3);
  EXPECT_EQ(table->columnDescription(0), QStringLiteral("Maha Dasa"));
  EXPECT_EQ(table->columnDescription(1), QStringLiteral("Antar"));
  EXPECT_EQ(table->columnDescription(2), QStringLiteral("Date"));
  ASSERT_EQ(table->rowCount(), form->Charts.ListViewDasa->topLevelItemCount());
  ASSERT_GT(table->rowCount(), 0);
  const QTreeWidgetItem* first = form->Charts.ListViewDasa->topLevelItem(0);
  for (int column = 0; column < 3; ++column) {
    QAccessibleInterface* cell = table->cellAt(0, column);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), first->text(column));
  }
}

TEST_F(AccessibilityTest, MemoLinesAreRead) {
  QAccessibleTextInterface* memo = Accessible(form->Details.MemoMain)->textInterface();
  ASSERT_NE(memo, nullptr);
  int start = 0;
  int end = 0;
  const QString firstLine = memo->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
  EXPECT_TRUE(firstLine.startsWith(QStringLiteral("Lagna: "))) << firstLine.toStdString();
  const QString secondLine = memo->textAtOffset(end + 1, QAccessible::LineBoundary, &start, &end);
  EXPECT_TRUE(secondLine.startsWith(QStringLiteral(" -Lord: "))) << secondLine.toStdString();
  EXPECT_TRUE(form->Details.MemoMain->textInteractionFlags() & Qt::TextSelectableByKeyboard)
      << "a caret moves through the memo line by line";
}

TEST_F(AccessibilityTest, CelticWheelIsDescribed) {
  const QString wheel = Read(form->Celtic.ImageCeltic, QAccessible::Description);
  EXPECT_TRUE(wheel.startsWith(QStringLiteral("Celtic wheel, tree sign Hazel, symbol Salmon. "
                                              "Lagna ")))
      << wheel.toStdString();
  EXPECT_TRUE(wheel.contains(QStringLiteral(" degrees, "))) << wheel.toStdString();
}

TEST_F(AccessibilityTest, MessageBoxTextIsRead) {
  QString read;
  QTimer::singleShot(0, [&read] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    QAccessibleInterface* dialog = Accessible(box);
    for (int i = 0; i < dialog->childCount(); ++i)
      if (dialog->child(i)->role() == QAccessible::StaticText)
        read += dialog->child(i)->text(QAccessible::Name);
    box->close();
  });
  QtMessageBox box;
  box.Show(QStringLiteral("Please check the year value."), MessageKind::Information);
  EXPECT_TRUE(read.contains(QStringLiteral("Please check the year value."))) << read.toStdString();
}

TEST_F(AccessibilityTest, CtrlTabChangesPageFromAnyControl) {
  QTabWidget* pages = form->PageControlMain;
  FocusByKeyboard(form->Data.EditName);
  Press(form->Data.EditName, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(pages->currentIndex(), kPageCharts);
  QWidget* focused = QApplication::focusWidget();
  Press(focused, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(pages->currentIndex(), kPageData);

  // From the right panel, outside the pages, and round the last page.
  FocusByKeyboard(form->Panel.RadioGroupChart->Item(3));
  Press(form->Panel.RadioGroupChart->Item(3), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(pages->currentIndex(), pages->count() - 1);

  // The page tabs' own arrow keys.
  QWidget* tab = form->Navigation->Tab(pages->currentIndex());
  FocusByKeyboard(tab);
  Press(tab, Qt::Key_Left);
  EXPECT_EQ(pages->currentIndex(), pages->count() - 2);
}

TEST_F(AccessibilityTest, TabReachesTheChartOfNowAfterTheDataPageControls) {
  FocusByKeyboard(form->Data.BtnHelp);
  Press(form->Data.BtnHelp, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), form->Data.RashiFront);
}

TEST_F(AccessibilityTest, ChartsPageIsWorkedThroughWithTab) {
  form->PageControlMain->setCurrentIndex(kPageCharts);
  FocusByKeyboard(form->Charts.RashiMain);
  QList<QWidget*> reached;
  for (int i = 0; i < 4; ++i) {
    Press(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget();
  }
  const QList<QWidget*> expected = {form->Charts.RashiTransit, form->Charts.RashiDivisional, form->Charts.ListViewDasa,
                                    form->Charts.ListViewAshtak};
  EXPECT_EQ(reached, expected);
}

TEST_F(AccessibilityTest, LinksOpenFromTheKeyboard) {
  form->PageControlMain->setCurrentIndex(kPageAbout);
  TURL* help = form->About.urlhelp;
  FocusByKeyboard(help);
  Press(help, Qt::Key_Return);
  ASSERT_EQ(links.opened.size(), 1);
  EXPECT_EQ(links.opened.front(), help->text());
}

}  // namespace
}  // namespace orvano::app::testing_support

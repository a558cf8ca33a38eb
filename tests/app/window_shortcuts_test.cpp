// The window's keyboard: Ctrl+O and Ctrl+S open and save, Return presses GO
// once it is enabled, Ctrl+Q quits.
#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/birth_data/orv_file.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class WindowShortcutsTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Data.EditName->setFocus();
    files.fileName = dir.filePath(QStringLiteral("keys.orv"));
  }

  void Press(QKeyCombination keys) {
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
  }

  QTemporaryDir dir;
};

TEST_F(WindowShortcutsTest, CtrlSSavesAndCtrlOOpens) {
  form->Data.EditName->setText(QStringLiteral("Keyboard"));
  Press(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(LoadOrvFile(*files.fileName).Name, QStringLiteral("Keyboard"));

  form->Data.EditName->setText(QStringLiteral("Changed"));
  Press(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(form->Data.EditName->text(), QStringLiteral("Keyboard"));
}

TEST_F(WindowShortcutsTest, ReturnInAnEntryBoxPressesGoOnceItIsEnabled) {
  Press(Qt::Key_Return);
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageData);
  form->Data.cbAgree->click();
  form->Data.EditName->setText(QStringLiteral("Ann"));
  form->Data.EditCorr->setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageCharts);
  EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" : Ann")));
}

TEST_F(WindowShortcutsTest, CtrlQClosesTheWindow) {
  Press(Qt::CTRL | Qt::Key_Q);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace orvano::app::testing_support

// The "Match" page in the window: the Data page's chart is the bride, the
// groom is typed or opened from a file, the views fill, bad input is
// reported, every control is named and on the Tab chain, and the results
// print on one page.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPdfWriter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QFile>

#include "app/pages/match/match_page.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class MatchPageTest : public FormTest {};

TEST_F(MatchPageTest, MatchesTheDataPageChartWithTheTypedGroom) {
  EnterLahiriExample();
  PressGo();
  EnterExampleGroom();
  form->Match.BtnMatch->click();
  const MatchPage& m = form->Match;
  ASSERT_EQ(m.TableKutas->rowCount(), 8);
  EXPECT_EQ(m.TableKutas->item(0, 0)->text(), "Varna");
  EXPECT_EQ(m.TableKutas->item(7, 4)->text(), "8");
  EXPECT_TRUE(m.LabelTotal->text().startsWith("Total: ")) << m.LabelTotal->text().toStdString();
  EXPECT_TRUE(m.LabelTotal->text().contains(" of 36"));
  EXPECT_EQ(m.TablePoruthams->rowCount(), 10);
  EXPECT_EQ(m.TableMars->rowCount(), 5);
  // The bride's column is the 1947 chart of the Data page (Pushya).
  EXPECT_TRUE(m.TablePersons->item(1, 1)->text().startsWith("Pushya")) << m.TablePersons->item(1, 1)->text().toStdString();
  EXPECT_TRUE(m.TablePersons->item(0, 2)->text().startsWith("1950-01-26"));
}

TEST_F(MatchPageTest, AGroomBoxWithoutANumberIsReportedAndNothingIsShown) {
  EnterLahiriExample();
  PressGo();
  EnterExampleGroom();
  form->Match.EditLat->setText(QStringLiteral("north"));
  ApplicationMessages().shown.clear();
  messages.shown.clear();
  form->Match.BtnMatch->click();
  EXPECT_EQ(ApplicationMessages().shown.size() + messages.shown.size(), 1U);
  EXPECT_EQ(form->Match.TableKutas->rowCount(), 0);
}

TEST_F(MatchPageTest, OpenFillsTheGroomBoxesFromABirthDataFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("groom.orv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Ravi\r\nDelhi\r\n28.6\r\n77.2\r\n1950\r\n1\r\n26\r\n10\r\n15\r\n5.5\r\n0\r\n");
  file.close();
  files.fileName = path;
  form->Match.BtnLoad->click();
  EXPECT_EQ(form->Match.EditYear->text(), "1950");
  EXPECT_EQ(form->Match.EditLat->text(), "28.6");
  EXPECT_EQ(form->Match.EditCorr->text(), "0");
}

TEST_F(MatchPageTest, EveryControlIsNamedAndOnTheTabChain) {
  const MatchPage& m = form->Match;
  const std::vector<QWidget*> controls = {
      m.EditName, m.EditYear, m.EditMonth, m.EditDay, m.EditHour, m.EditMin, m.EditTZ, m.EditCorr, m.EditLat,
      m.EditLng, m.ComboAyanamsa, m.BtnLoad, m.BtnMatch, m.BtnPrint, m.LabelStatus, m.LabelHeading,
      m.TablePersons, m.TableKutas, m.LabelTotal, m.TablePoruthams, m.TableMars, m.LabelVerdict};
  for (QWidget* control : controls) {
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
        << control->objectName().toStdString();
    EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
  }
  // Tab from the first box visits every control in turn.
  QWidget* current = m.EditName;
  for (std::size_t i = 1; i < controls.size(); ++i) {
    current = current->nextInFocusChain();
    while (current != nullptr && !(current->focusPolicy() & Qt::TabFocus)) current = current->nextInFocusChain();
    ASSERT_EQ(current, controls[i]) << i;
  }
}

TEST_F(MatchPageTest, ResultsPrintOnOnePage) {
  EnterLahiriExample();
  PressGo();
  EnterExampleGroom();
  form->Match.BtnMatch->click();
  form->Match.Results->resize(900, 1400);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("match.pdf"));
  {
    QPdfWriter pdf(path);
    PrintMatch(form->Match, pdf);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1) << bytes.size();
}

}  // namespace
}  // namespace orvano::app::testing_support

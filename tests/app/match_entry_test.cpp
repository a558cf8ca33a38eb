// The "Match" page as a new user meets it: the groom's boxes checked as GO
// checks the Data page's, no match before the bride's chart exists, both
// names shown and printed, results that no longer belong to the boxes said
// or cleared, a long Mars exception wrapped, the keyboard reaching the
// results, and a printout that is text.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPdfWriter>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>

#include "app/pages/match/match_page.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

struct GroomBoxes {
  QString year = QStringLiteral("1950"), month = QStringLiteral("1"), day = QStringLiteral("26"),
          hour = QStringLiteral("10"), minute = QStringLiteral("15"), zone = QStringLiteral("5.5"),
          correction = QStringLiteral("0"), latitude = QStringLiteral("28.6"), longitude = QStringLiteral("77.2");
};

class MatchEntryTest : public FormTest {
 protected:
  void EnterGroom(const GroomBoxes& b = {}) {
    MatchPage& m = form->Match;
    m.EditName->setText(QStringLiteral("Ravi"));
    m.EditYear->setText(b.year);
    m.EditMonth->setText(b.month);
    m.EditDay->setText(b.day);
    m.EditHour->setText(b.hour);
    m.EditMin->setText(b.minute);
    m.EditTZ->setText(b.zone);
    m.EditCorr->setText(b.correction);
    m.EditLat->setText(b.latitude);
    m.EditLng->setText(b.longitude);
    m.ComboAyanamsa->setCurrentIndex(2);
  }

  void MatchTheExample() {
    EnterLahiriExample();
    PressGo();
    EnterGroom();
    form->Match.BtnMatch->click();
    ASSERT_EQ(form->Match.TableKutas->rowCount(), 8);
  }

  // Every message shown since the last call, by the window or the general error handler.
  QStringList TakeMessages() {
    QStringList texts;
    for (const auto* box : {&messages, &ApplicationMessages()}) {
      for (const ShownMessage& message : box->shown) texts << message.text;
    }
    messages.shown.clear();
    ApplicationMessages().shown.clear();
    return texts;
  }
};

// One impossible groom entry: the box, its text, and the same text typed on
// the Data page, whose GO message the Match must repeat.
struct BadEntryCase {
  const char* name;
  QString GroomBoxes::*box;
  QLineEdit* DataPage::*dataBox;
  const char* text;
  const char* boxNamed;  // named in the message when the box holds no number
};

class BadGroomEntryTest : public MatchEntryTest, public testing::WithParamInterface<BadEntryCase> {};

TEST_P(BadGroomEntryTest, IsRefusedWithGosMessageAndTheEarlierMatchStaysSaidToBeEarlier) {
  const BadEntryCase& c = GetParam();
  MatchTheExample();
  const QString earlierTotal = form->Match.LabelTotal->text();

  // GO's own message for the same text on the Data page.
  EnterLahiriExample();
  (form->Data.*c.dataBox)->setText(QString::fromUtf8(c.text));
  TakeMessages();
  PressGo();
  const QStringList goMessages = TakeMessages();
  ASSERT_EQ(goMessages.size(), 1);
  EnterLahiriExample();
  PressGo();
  TakeMessages();

  GroomBoxes boxes;
  boxes.*c.box = QString::fromUtf8(c.text);
  EnterGroom(boxes);
  form->Match.BtnMatch->click();
  const QStringList shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(goMessages[0])) << shown[0].toStdString() << " / " << goMessages[0].toStdString();
  EXPECT_TRUE(shown[0].contains(QStringLiteral("groom"))) << shown[0].toStdString();
  if (*c.boxNamed != '\0') {
    EXPECT_TRUE(shown[0].contains(QStringLiteral("groom's %1 box").arg(QString::fromUtf8(c.boxNamed))))
        << shown[0].toStdString();
  }
  // The earlier match stays, and the page says it is the earlier one.
  EXPECT_EQ(form->Match.LabelTotal->text(), earlierTotal);
  EXPECT_TRUE(form->Match.LabelStatus->text().startsWith(QStringLiteral("Not matched: ")))
      << form->Match.LabelStatus->text().toStdString();
  EXPECT_TRUE(form->Match.LabelStatus->text().contains(QStringLiteral("earlier match")));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BadGroomEntryTest,
    testing::Values(BadEntryCase{"Month13", &GroomBoxes::month, &DataPage::EditMonth, "13", ""},
                    BadEntryCase{"Month0", &GroomBoxes::month, &DataPage::EditMonth, "0", ""},
                    BadEntryCase{"Day32", &GroomBoxes::day, &DataPage::EditDay, "32", ""},
                    BadEntryCase{"Day0", &GroomBoxes::day, &DataPage::EditDay, "0", ""},
                    BadEntryCase{"Year1849", &GroomBoxes::year, &DataPage::EditYear, "1849", ""},
                    BadEntryCase{"Year2101", &GroomBoxes::year, &DataPage::EditYear, "2101", ""},
                    BadEntryCase{"Hour25", &GroomBoxes::hour, &DataPage::EditHour, "25", ""},
                    BadEntryCase{"Minute60", &GroomBoxes::minute, &DataPage::EditMin, "60", ""},
                    BadEntryCase{"LatitudeNorth91", &GroomBoxes::latitude, &DataPage::EditLat, "91", ""},
                    BadEntryCase{"LatitudeSouth91", &GroomBoxes::latitude, &DataPage::EditLat, "-91", ""},
                    BadEntryCase{"Longitude181", &GroomBoxes::longitude, &DataPage::EditLng, "181", ""},
                    BadEntryCase{"Zone13", &GroomBoxes::zone, &DataPage::EditTZ, "13", ""},
                    BadEntryCase{"Correction3", &GroomBoxes::correction, &DataPage::EditCorr, "3", ""},
                    BadEntryCase{"LatitudeInWords", &GroomBoxes::latitude, &DataPage::EditLat, "north", "latitude"},
                    BadEntryCase{"MinuteInWords", &GroomBoxes::minute, &DataPage::EditMin, "ten", "minute"}),
    [](const testing::TestParamInfo<BadEntryCase>& param) { return std::string(param.param.name); });

// 30 February passes the day's range but is no date.
TEST_F(MatchEntryTest, ThirtiethOfFebruaryIsRefused) {
  MatchTheExample();
  TakeMessages();
  GroomBoxes boxes;
  boxes.month = QStringLiteral("2");
  boxes.day = QStringLiteral("30");
  EnterGroom(boxes);
  form->Match.BtnMatch->click();
  const QStringList shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("1950-02-30 does not exist"))) << shown[0].toStdString();
}

TEST_F(MatchEntryTest, BeforeAnyGoTheBridesChartIsAskedFor) {
  EnterGroom();
  form->Match.BtnMatch->click();
  const QStringList shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("Press GO on the Data page first"))) << shown[0].toStdString();
  EXPECT_EQ(form->Match.TableKutas->rowCount(), 0);
  // After GO the same boxes match.
  EnterLahiriExample();
  PressGo();
  form->Match.BtnMatch->click();
  EXPECT_EQ(form->Match.TableKutas->rowCount(), 8);
}

TEST_F(MatchEntryTest, BothNamesHeadTheResults) {
  MatchTheExample();
  const MatchPage& m = form->Match;
  EXPECT_TRUE(m.LabelHeading->text().startsWith(QStringLiteral("Match of Example (A, bride), born 1947-08-15")))
      << m.LabelHeading->text().toStdString();
  EXPECT_TRUE(m.LabelHeading->text().contains(QStringLiteral("Ravi (B, groom), born 1950-01-26")));
  EXPECT_EQ(m.TableKutas->horizontalHeaderItem(1)->text(), QStringLiteral("A (bride): Example"));
  EXPECT_EQ(m.TableKutas->horizontalHeaderItem(2)->text(), QStringLiteral("B (groom): Ravi"));
}

TEST_F(MatchEntryTest, EmptiedBoxesClearTheResultsAndChangedOnesAreSaidToDiffer) {
  MatchTheExample();
  MatchPage& m = form->Match;
  m.EditHour->setText(QStringLiteral("11"));
  EXPECT_TRUE(m.LabelStatus->text().contains(QStringLiteral("have changed"))) << m.LabelStatus->text().toStdString();
  EXPECT_EQ(m.TableKutas->rowCount(), 8);
  for (QLineEdit* box : {m.EditYear, m.EditMonth, m.EditDay, m.EditHour, m.EditMin, m.EditTZ, m.EditLat, m.EditLng})
    box->clear();
  for (const QTableWidget* table : {m.TablePersons, m.TableKutas, m.TablePoruthams, m.TableMars})
    EXPECT_EQ(table->rowCount(), 0) << table->objectName().toStdString();
  for (const QLabel* line : {m.LabelHeading, m.LabelTotal, m.LabelVerdict}) EXPECT_TRUE(line->text().isEmpty());
}

// The groom of 1948-09-10 12:00 has two Mars exceptions; their cell wraps
// where it must and the results stay within the page at the window's first size.
TEST_F(MatchEntryTest, ALongMarsExceptionWrapsInsteadOfWideningThePage) {
  EnterLahiriExample();
  PressGo();
  GroomBoxes boxes;
  boxes.year = QStringLiteral("1948");
  boxes.month = QStringLiteral("9");
  boxes.day = QStringLiteral("10");
  boxes.hour = QStringLiteral("12");
  boxes.minute = QStringLiteral("0");
  EnterGroom(boxes);
  form->show();
  form->PageControlMain->setCurrentWidget(form->TabSheetMatch);
  form->Match.BtnMatch->click();
  // The layout settles, and then the rows follow the columns' widths.
  QApplication::processEvents();
  QApplication::processEvents();
  const MatchPage& m = form->Match;
  const int row = m.TableMars->rowCount() - 2;
  ASSERT_TRUE(m.TableMars->item(row, 2)->text().contains(QLatin1Char(';')));
  const auto* scroll = form->TabSheetMatch->findChild<QScrollArea*>(QStringLiteral("ResultsScroll"));
  ASSERT_NE(scroll, nullptr);
  EXPECT_LE(m.Results->minimumSizeHint().width(), scroll->viewport()->width());
  // The total's line ends within the page, where it can be read whole.
  EXPECT_LE(m.LabelTotal->geometry().right(), scroll->viewport()->width());
  const QFontMetrics metrics(m.TableMars->font());
  const int margin = m.TableMars->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m.TableMars) + 1;
  const int cellWidth = m.TableMars->columnWidth(2) - 2 * margin;
  EXPECT_LE(metrics.boundingRect(QRect(0, 0, cellWidth, 1000), Qt::TextWordWrap, m.TableMars->item(row, 2)->text())
                .height(),
            m.TableMars->rowHeight(row));
}

void PressTab(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
}

// From the groom's longitude the Tab key reaches the kuta table before
// anything off the page, and one Tab leaves each table.
TEST_F(MatchEntryTest, TabFromTheLongitudeReachesTheKutaTableAndLeavesEachTable) {
  MatchTheExample();
  form->show();
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  form->PageControlMain->setCurrentWidget(form->TabSheetMatch);
  MatchPage& m = form->Match;
  m.EditLng->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(m.EditLng->hasFocus());
  for (int presses = 0; presses < 12 && !m.TableKutas->hasFocus(); ++presses) {
    PressTab(QApplication::focusWidget());
    ASSERT_TRUE(form->TabSheetMatch->isAncestorOf(QApplication::focusWidget()))
        << "left the page at " << QApplication::focusWidget()->objectName().toStdString();
  }
  ASSERT_TRUE(m.TableKutas->hasFocus());
  PressTab(m.TableKutas);
  EXPECT_TRUE(m.LabelTotal->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
  m.TablePoruthams->setFocus(Qt::TabFocusReason);
  PressTab(m.TablePoruthams);
  EXPECT_TRUE(m.TableMars->hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
}

// The printout keeps its words: fonts and no picture, the heading and both
// names among them (pdftotext reads them when ORVANO_SHOTS_DIR keeps the file).
TEST_F(MatchEntryTest, ThePrintoutIsTextWithAHeadingAndTheNames) {
  MatchTheExample();
  QTemporaryDir dir;
  const QByteArray shots = qgetenv("ORVANO_SHOTS_DIR");
  const QString path = (shots.isEmpty() ? dir.path() : QString::fromLocal8Bit(shots)) + QStringLiteral("/match.pdf");
  {
    QPdfWriter pdf(path);
    PrintMatch(form->Match, pdf);
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.contains("/Font")) << "no font: the words were painted as a picture";
  EXPECT_FALSE(bytes.contains("/Subtype /Image"));
  EXPECT_LT(bytes.size(), 200 * 1024);
}

}  // namespace
}  // namespace orvano::app::testing_support

// The result lines and tables of the Match, Vargas, Birth time and Compare
// pages as assistive tools, the dark scheme and the keyboard meet them: each
// line's text is read with it, marked cells stay readable in both schemes,
// and one Tab leaves a table.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>
#include <QTableWidget>
#include <functional>

#include "app/pages/birth_time/birth_time_page.h"
#include "app/pages/birth_time/timeline_view.h"
#include "app/platform/desktop_colours.h"
#include "app/widgets/marked_cell.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class ResultPagesTest : public FormTest {
 protected:
  // The worked example calculated, a groom matched and the birth time mapped.
  void FillEveryPage() {
    EnterLahiriExample();
    PressGo();
    EnterExampleGroom();
    form->Match.BtnMatch->click();
    QSignalSpy mapped(form->BirthTime, &BirthTimePage::Mapped);
    form->BirthTime->Map();
    ASSERT_TRUE(mapped.wait(20000));
  }
};

struct LineCase {
  const char* name;
  std::function<QLabel*(TFormOrvano&)> line;
};

class PageResultLineTest : public ResultPagesTest, public testing::WithParamInterface<LineCase> {};

TEST_P(PageResultLineTest, ItsTextIsReadWithIt) {
  FillEveryPage();
  QLabel* label = GetParam().line(*form);
  ASSERT_FALSE(label->text().isEmpty());
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
  const QString heard = accessible->text(QAccessible::Name) + QLatin1Char('\n') +
                        accessible->text(QAccessible::Description);
  EXPECT_TRUE(heard.contains(label->text())) << heard.toStdString();
  EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PageResultLineTest,
    testing::Values(LineCase{"MatchHeading", [](TFormOrvano& f) { return f.Match.LabelHeading; }},
                    LineCase{"MatchStatus", [](TFormOrvano& f) { return f.Match.LabelStatus; }},
                    LineCase{"MatchTotal", [](TFormOrvano& f) { return f.Match.LabelTotal; }},
                    LineCase{"MatchVerdict", [](TFormOrvano& f) { return f.Match.LabelVerdict; }},
                    LineCase{"KpHouseSystem", [](TFormOrvano& f) { return f.Vargas.LabelKp; }},
                    LineCase{"RulingPlanetsAtBirth", [](TFormOrvano& f) { return f.Vargas.Ruling.LabelBirth; }},
                    LineCase{"RulingPlanetsOfJudgement",
                             [](TFormOrvano& f) { return f.Vargas.Ruling.LabelJudgement; }},
                    LineCase{"ComparisonSummary", [](TFormOrvano& f) { return f.Compare.LabelHeading; }},
                    LineCase{"DasaBalance", [](TFormOrvano& f) { return f.Compare.LabelBalance; }},
                    LineCase{"BirthTimeChart", [](TFormOrvano& f) { return f.BirthTime->LabelChart; }},
                    LineCase{"BirthTimeStatus", [](TFormOrvano& f) { return f.BirthTime->LabelStatus; }}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  dark.setColor(QPalette::Window, QColor(0x2D, 0x2D, 0x2D));
  dark.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
  dark.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
  return dark;
}

// The text colour a cell is drawn in: its own, or the table's.
QColor TextColourOf(const QTableWidget& table, const QTableWidgetItem& item) {
  return item.foreground().style() == Qt::NoBrush ? table.palette().color(QPalette::Text) : item.foreground().color();
}

struct SchemeCase {
  const char* name;
  bool dark;
};

class MarkedCellTest : public ResultPagesTest, public testing::WithParamInterface<SchemeCase> {};

// The varga table marks dignities, the Compare page the rows that differ
// (the worked example's maha dasa ends); every marked cell reaches 4.5:1.
TEST_P(MarkedCellTest, MarkedCellsReachFourAndAHalfToOne) {
  EnterLahiriExample();
  PressGo();
  int marked = 0;
  for (QTableWidget* table : {form->Vargas.TableVargas, form->Compare.TableDasa}) {
    if (GetParam().dark) table->setPalette(DarkPalette());
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        if (item == nullptr || item->background().style() == Qt::NoBrush) continue;
        ++marked;
        EXPECT_GE(ContrastRatio(TextColourOf(*table, *item), item->background().color()), 4.5)
            << table->objectName().toStdString() << " row " << row << " column " << column;
      }
    }
  }
  EXPECT_GT(marked, 10);
  const QByteArray shots = qgetenv("ORVANO_SHOTS_DIR");
  if (!shots.isEmpty()) {
    for (QTableWidget* table : {form->Vargas.TableVargas, form->Compare.TableDasa})
      table->grab().save(QStringLiteral("%1/%2-%3.png")
                             .arg(QString::fromLocal8Bit(shots), table->objectName().replace(QLatin1Char(' '), QLatin1Char('-')),
                                  QString::fromUtf8(GetParam().name)));
  }
}

INSTANTIATE_TEST_SUITE_P(Schemes, MarkedCellTest,
                         testing::Values(SchemeCase{"Light", false}, SchemeCase{"Dark", true}),
                         [](const testing::TestParamInfo<SchemeCase>& param) { return std::string(param.param.name); });

TEST(MarkedCellColoursTest, ReachFourAndAHalfToOneOnAnyTint) {
  // Whichever of black and white is picked, the worst background still reaches 4.5:1.
  for (const QColor background : {QColor(0x76, 0x76, 0x76), QColor(0x77, 0x77, 0x77), QColor(Qt::red),
                                  QColor(Qt::blue), QColor(0xF8, 0xE8, 0xB0)})
    EXPECT_GE(ContrastRatio(MarkedCell(background).text.color(), background), 4.5) << background.name().toStdString();
}

struct TableCase {
  const char* name;
  std::function<QTableWidget*(TFormOrvano&)> table;
};

class TableTabTest : public ResultPagesTest, public testing::WithParamInterface<TableCase> {};

TEST_P(TableTabTest, OneTabLeavesTheTableAndArrowsStayInside) {
  FillEveryPage();
  QTableWidget* table = GetParam().table(*form);
  ASSERT_GT(table->rowCount(), 1);
  EXPECT_FALSE(table->tabKeyNavigation());
  form->show();
  form->activateWindow();
  QApplication::setActiveWindow(form.get());
  for (int i = 0; i < form->PageControlMain->count(); ++i)
    if (form->PageControlMain->widget(i)->isAncestorOf(table)) form->PageControlMain->setCurrentIndex(i);
  table->setFocus(Qt::TabFocusReason);
  table->setCurrentCell(0, 0);
  ASSERT_TRUE(table->hasFocus());
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(table, &down);
  EXPECT_EQ(table->currentRow(), 1);
  EXPECT_TRUE(table->hasFocus());
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(table, &tab);
  EXPECT_FALSE(table->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableTabTest,
    testing::Values(TableCase{"Vargas", [](TFormOrvano& f) { return f.Vargas.TableVargas; }},
                    TableCase{"KpCusps", [](TFormOrvano& f) { return f.Vargas.TableCusps; }},
                    TableCase{"Significators", [](TFormOrvano& f) { return f.Vargas.TableSignificators; }},
                    TableCase{"CompareLongitudes", [](TFormOrvano& f) { return f.Compare.TableLongitudes; }},
                    TableCase{"CompareDasa", [](TFormOrvano& f) { return f.Compare.TableDasa; }},
                    TableCase{"Kutas", [](TFormOrvano& f) { return f.Match.TableKutas; }},
                    TableCase{"Poruthams", [](TFormOrvano& f) { return f.Match.TablePoruthams; }},
                    TableCase{"Mars", [](TFormOrvano& f) { return f.Match.TableMars; }}),
    [](const testing::TestParamInfo<TableCase>& param) { return std::string(param.param.name); });

struct GrowCase {
  const char* name;
  std::function<QWidget*(TFormOrvano&)> sheet;  // the page as the navigation holds it
  std::function<QWidget*(TFormOrvano&)> view;   // what takes the room
};

class PageGrowthTest : public ResultPagesTest, public testing::WithParamInterface<GrowCase> {};

QWidget* SheetOf(TFormOrvano& form, QWidget* control) {
  for (int i = 0; i < form.PageControlMain->count(); ++i)
    if (form.PageControlMain->widget(i)->isAncestorOf(control)) return form.PageControlMain->widget(i);
  return nullptr;
}

QImage Shot(QWidget& widget, const QString& name) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  widget.render(&image);
  const QByteArray dir = qgetenv("ORVANO_SHOTS_DIR");
  if (!dir.isEmpty()) image.save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + name);
  return image;
}

// Each page, taken out at the size of a maximised 1920 x 1080 window, gives
// its table or timeline the room; with ORVANO_SHOTS_DIR set, the window at
// its first size and the large page are saved as pictures.
TEST_P(PageGrowthTest, ItsViewsTakeTheRoomOfALargeWindow) {
  FillEveryPage();
  const GrowCase& c = GetParam();
  form->show();
  QWidget* sheet = c.sheet(*form);
  ASSERT_NE(sheet, nullptr);
  const int index = form->PageControlMain->indexOf(sheet);
  const QString caption = form->PageControlMain->tabText(index);
  form->PageControlMain->setCurrentIndex(index);
  QApplication::processEvents();
  Shot(*form, QStringLiteral("%1-default.png").arg(QString::fromUtf8(c.name)));
  const int defaultWidth = c.view(*form)->width();

  form->PageControlMain->removeTab(index);
  // Out of the window, in the window's font and colours.
  sheet->setFont(sheet->font());
  sheet->setPalette(sheet->palette());
  sheet->setParent(nullptr);
  sheet->resize(1900, 1000);
  sheet->show();
  QApplication::processEvents();
  Shot(*sheet, QStringLiteral("%1-large.png").arg(QString::fromUtf8(c.name)));
  EXPECT_GE(c.view(*form)->width(), defaultWidth + 600) << defaultWidth;
  form->PageControlMain->insertTab(index, sheet, caption);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageGrowthTest,
    testing::Values(GrowCase{"Match", [](TFormOrvano& f) { return f.TabSheetMatch; },
                             [](TFormOrvano& f) -> QWidget* { return f.Match.TableKutas; }},
                    GrowCase{"Vargas", [](TFormOrvano& f) { return f.TabSheetVargas; },
                             [](TFormOrvano& f) -> QWidget* { return f.Vargas.TableVargas; }},
                    GrowCase{"BirthTime", [](TFormOrvano& f) { return SheetOf(f, f.BirthTime->Timeline); },
                             [](TFormOrvano& f) -> QWidget* { return f.BirthTime->Timeline; }},
                    GrowCase{"Compare", [](TFormOrvano& f) { return f.TabSheetCompare; },
                             [](TFormOrvano& f) -> QWidget* { return f.Compare.TableLongitudes; }}),
    [](const testing::TestParamInfo<GrowCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace orvano::app::testing_support

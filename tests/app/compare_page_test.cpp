// The "Compare" page in the window: after GO it shows the Data page's chart
// under the Classic and the Precise ephemeris side by side, with the values
// that `orvano-cli compare` gives for the same birth; a classic ayanamsa
// without a precise counterpart is said, not compared.
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "app/pages/compare/compare_page.h"
#include "form_fixture.h"
#include "tab_chain.h"

namespace orvano::app::testing_support {
namespace {

constexpr int kAyanamsaRow = 0, kLagnaRow = 1, kSunRow = 2, kMoonRow = 8;

class ComparePageTest : public FormTest {
 protected:
  static QString Cell(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QStringLiteral("(none)");
  }
};

// orvano-cli compare --date 1947-08-15 --time 00:00 --lat 28.6 --lon 77.2
// --zone 5.5 --ayanamsa lahiri: ayanamsa 23.109870° / 23.121600° (+42.2"),
// Lagna 07°43'20.1" / 07°42'54.5" Taurus (-25.6"), Sun -87.3", Moon
// 03°59'58.1" / 03°59'02.5" Cancer; no derived value differs; balance
// 18Yrs 00Mos 18Days / 26Days; every maha dasa ends 8 days later.
TEST_F(ComparePageTest, FillsTheWorkedExampleAsTheCommandLineDoes) {
  EnterLahiriExample();
  PressGo();
  const ComparePage& page = form->Compare;
  EXPECT_TRUE(page.LabelHeading->text().startsWith("Classic against Precise ephemeris, ayanamsa Lahiri Corrected,"))
      << page.LabelHeading->text().toStdString();
  EXPECT_TRUE(page.LabelHeading->text().contains("55 derived values and dasa rows differ"))
      << page.LabelHeading->text().toStdString();

  const QTableWidget& longitudes = *page.TableLongitudes;
  ASSERT_EQ(longitudes.rowCount(), 14);
  EXPECT_EQ(Cell(longitudes, kAyanamsaRow, 1), QStringLiteral("23.109870\u00B0"));
  EXPECT_EQ(Cell(longitudes, kAyanamsaRow, 2), QStringLiteral("23.121600\u00B0"));
  EXPECT_EQ(Cell(longitudes, kAyanamsaRow, 3), "+42.2");
  EXPECT_EQ(Cell(longitudes, kLagnaRow, 0), "Lagna");
  EXPECT_EQ(Cell(longitudes, kLagnaRow, 1), QStringLiteral("07\u00B043'20.1\" Tau"));
  EXPECT_EQ(Cell(longitudes, kLagnaRow, 2), QStringLiteral("07\u00B042'54.5\" Tau"));
  EXPECT_EQ(Cell(longitudes, kLagnaRow, 3), "-25.6");
  EXPECT_EQ(Cell(longitudes, kSunRow, 3), "-87.3");
  EXPECT_EQ(Cell(longitudes, kMoonRow, 0), "Moon");
  EXPECT_EQ(Cell(longitudes, kMoonRow, 1), QStringLiteral("03\u00B059'58.1\" Can"));
  EXPECT_EQ(Cell(longitudes, kMoonRow, 2), QStringLiteral("03\u00B059'02.5\" Can"));

  ASSERT_EQ(page.TableValues->rowCount(), 1);
  EXPECT_EQ(Cell(*page.TableValues, 0, 0), "No body's derived value differs.");
  EXPECT_EQ(page.LabelBalance->text(), "Dasa balance: Classic 18Yrs 00Mos 18Days, Precise 18Yrs 00Mos 26Days  *");

  const QTableWidget& dasa = *page.TableDasa;
  ASSERT_GE(dasa.rowCount(), 6);
  EXPECT_EQ(Cell(dasa, 0, 0), "Sa");
  EXPECT_EQ(Cell(dasa, 0, 1), "09/04/1965");
  EXPECT_EQ(Cell(dasa, 0, 3), "09/12/1965");
  EXPECT_EQ(Cell(dasa, 0, 4), "8");
  EXPECT_EQ(Cell(dasa, 0, 5), "*");
}

// A later GO replaces the tables; the classic "Standard" ayanamsa has no
// precise counterpart, so the page says so and shows nothing stale.
TEST_F(ComparePageTest, StandardAyanamsaIsNotComparedAndClearsThePage) {
  EnterLahiriExample();
  PressGo();
  ASSERT_EQ(form->Compare.TableLongitudes->rowCount(), 14);
  form->Data.rgAyanamsa->SetItemIndex(0);
  PressGo();
  EXPECT_TRUE(form->Compare.LabelHeading->text().contains("no Standard Ayanamsa"))
      << form->Compare.LabelHeading->text().toStdString();
  EXPECT_EQ(form->Compare.TableLongitudes->rowCount(), 0);
  EXPECT_EQ(form->Compare.TableDasa->rowCount(), 0);
  EXPECT_TRUE(form->Compare.LabelBalance->text().isEmpty());
}

TEST_F(ComparePageTest, EveryViewIsNamedAndOnTheTabChain) {
  const ComparePage& page = form->Compare;
  ExpectNamedAndOnTabChain(
      {page.LabelHeading, page.TableLongitudes, page.TableValues, page.LabelBalance, page.TableDasa});
  QTabWidget* pages = form->PageControlMain;
  EXPECT_EQ(pages->tabText(pages->indexOf(form->TabSheetCompare)), "Compare");
  // Listed after the Birth time page (pages added later follow it).
  EXPECT_EQ(pages->tabText(pages->indexOf(form->TabSheetCompare) - 1), "Birth time");
}

}  // namespace
}  // namespace orvano::app::testing_support

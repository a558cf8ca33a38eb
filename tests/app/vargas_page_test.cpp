// The "Vargas" page in the window: after GO it shows the Data page's chart in
// the sixteen divisions with dignities and Vimsopaka strength, and the KP
// cusps and significators of the house system chosen in the right panel,
// with the note and the Porphyry cusps where that system is undefined.
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include "app/pages/vargas/vargas_page.h"
#include "horoscope/division_rules.h"
#include "form_fixture.h"
#include "tab_chain.h"

namespace orvano::app::testing_support {
namespace {

constexpr int kSun = 1, kMoon = 7, kRahu = 8;

// Column of Dn in the varga table ("Body" first).
int DivisionColumn(int n) { return horoscope::DivisionIndex(n) + 1; }

class VargasPageTest : public FormTest {
 protected:
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = form->Vargas.TableVargas->item(row, column);
    return item ? item->text() : QStringLiteral("(none)");
  }
  void ChooseHouses(analysis::HouseSystem system) {
    form->ChartChoices.ComboHouses->setCurrentIndex(static_cast<int>(system));
  }
};

// 1947-08-15 00:00 at Delhi, Lahiri: Lagna 7°4x' Taurus; Sun 27°59' Cancer,
// Moon 3°59' Cancer (its own sign). Sun by hand: D2 an even sign's second
// half is the Sun's, Leo; D3 the third 10° of Cancer, its 9th sign Pisces;
// D9 Cancer is movable, ninths from Cancer, part 8 (27°59' / 3°20'), Pisces.
TEST_F(VargasPageTest, FillsTheWorkedExampleAfterGo) {
  EnterLahiriExample();
  PressGo();
  const QTableWidget& table = *form->Vargas.TableVargas;
  ASSERT_EQ(table.rowCount(), 13);
  ASSERT_EQ(table.columnCount(), 18);
  EXPECT_EQ(table.horizontalHeaderItem(DivisionColumn(60))->text(), "D60");
  EXPECT_EQ(table.horizontalHeaderItem(17)->text(), "Vimsopaka");
  EXPECT_EQ(Cell(0, 0), "Lagna");
  EXPECT_EQ(Cell(0, DivisionColumn(1)), "Tau");
  EXPECT_EQ(Cell(kSun, 0), "Sun");
  EXPECT_EQ(Cell(kSun, DivisionColumn(1)), "Can");
  EXPECT_EQ(Cell(kSun, DivisionColumn(2)), "Leo*");
  EXPECT_EQ(Cell(kSun, DivisionColumn(3)), "Pis");
  EXPECT_EQ(Cell(kSun, DivisionColumn(9)), "Pis");
  EXPECT_EQ(Cell(kMoon, DivisionColumn(1)), "Can*");
  // Strength for the seven planets only, out of 20.
  EXPECT_TRUE(Cell(0, 17).isEmpty());
  EXPECT_TRUE(Cell(kRahu, 17).isEmpty());
  bool isNumber = false;
  const double sun = Cell(kSun, 17).toDouble(&isNumber);
  EXPECT_TRUE(isNumber && sun > 0 && sun <= 20) << Cell(kSun, 17).toStdString();
  EXPECT_TRUE(form->Vargas.LabelLegend->text().contains("+ exalted"));
  EXPECT_TRUE(form->Vargas.LabelLegend->text().contains("* own sign"));
}

// Cusp 1 of Porphyry is the Lagna; Sripati shows house middles and where
// each house begins; the ruling planets name the lord of the day counted from sunrise
// (born before Friday's sunrise: Thursday's Jupiter).
TEST_F(VargasPageTest, KpSectionFollowsTheChosenHouseSystem) {
  EnterLahiriExample();
  PressGo();
  const VargasPage& v = form->Vargas;
  EXPECT_TRUE(v.LabelKp->text().contains("Porphyry houses")) << v.LabelKp->text().toStdString();
  ASSERT_EQ(v.TableCusps->rowCount(), 12);
  EXPECT_TRUE(v.TableCusps->item(0, 1)->text().startsWith("07\u00B0")) << v.TableCusps->item(0, 1)->text().toStdString();
  EXPECT_TRUE(v.TableCusps->item(0, 1)->text().endsWith("Tau"));
  EXPECT_EQ(v.TableCusps->item(0, 2)->text(), "Venus");
  EXPECT_TRUE(v.TableCusps->isColumnHidden(6));
  ASSERT_EQ(v.TableSignificators->rowCount(), 12);
  EXPECT_FALSE(v.TableSignificators->item(0, 4)->text().isEmpty());
  EXPECT_TRUE(v.Ruling.LabelBirth->text().contains(": day Jupiter")) << v.Ruling.LabelBirth->text().toStdString();

  ChooseHouses(analysis::HouseSystem::Placidus);
  EXPECT_TRUE(v.LabelKp->text().contains("Placidus houses")) << v.LabelKp->text().toStdString();
  ChooseHouses(analysis::HouseSystem::Sripati);
  EXPECT_EQ(v.TableCusps->horizontalHeaderItem(1)->text(), "Middle");
  EXPECT_FALSE(v.TableCusps->isColumnHidden(6));
}

// Beyond the polar circles Placidus and Koch are undefined, and at 78.2 N the
// Porphyry cusps run backwards through two quadrants: the page and the right
// panel say so and Equal houses from the ascendant stand in.
TEST_F(VargasPageTest, PolarPlaceFallsBackToEqualHousesWithANote) {
  EnterLahiriExample();
  form->Data.EditLat->setText(QStringLiteral("78.2"));
  form->Data.EditLng->setText(QStringLiteral("15.6"));
  form->Data.EditTZ->setText(QStringLiteral("1.0"));
  PressGo();
  const QString fallbackCusp = form->Vargas.TableCusps->item(3, 1)->text();
  for (const auto system : {analysis::HouseSystem::Placidus, analysis::HouseSystem::Koch}) {
    ChooseHouses(system);
    const QString heading = form->Vargas.LabelKp->text();
    EXPECT_TRUE(heading.contains("Equal houses")) << heading.toStdString();
    EXPECT_TRUE(heading.contains("undefined at latitude 78.20")) << heading.toStdString();
    EXPECT_TRUE(heading.contains("Porphyry houses are not defined in order there")) << heading.toStdString();
    EXPECT_EQ(form->Vargas.TableCusps->item(3, 1)->text(), fallbackCusp);
    EXPECT_FALSE(form->ChartChoices.LabelHousesNote->isHidden());
    EXPECT_TRUE(form->ChartChoices.LabelHousesNote->text().contains("undefined here: Equal used"));
    EXPECT_TRUE(form->ChartChoices.LabelHousesNote->accessibleDescription().contains(
        "Equal houses from the ascendant are shown instead"));
  }
  ChooseHouses(analysis::HouseSystem::Equal);
  EXPECT_TRUE(form->ChartChoices.LabelHousesNote->isHidden());
}

TEST_F(VargasPageTest, EveryViewIsNamedAndOnTheTabChain) {
  const VargasPage& v = form->Vargas;
  ExpectNamedAndOnTabChain({v.TableVargas, v.LabelKp, v.TableCusps, v.Ruling.LabelBirth, v.Ruling.EditJudgement,
                            v.Ruling.BtnNow, v.Ruling.LabelJudgement, v.TableSignificators});
  EXPECT_EQ(form->PageControlMain->tabText(form->PageControlMain->indexOf(form->TabSheetVargas)), "Vargas");
}

}  // namespace
}  // namespace orvano::app::testing_support

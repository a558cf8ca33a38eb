// The Charts page's further choices: "More divisions" draws any of the
// sixteen divisions or the bhava chart of the natal chart (the Data page's,
// in its ayanamsa) in the divisional chart and titles it; the right panel's
// four choices stay and take over again when clicked; the choice outlasts GO.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>

#include "analysis/varga_table.h"
#include "chart/chart_tables.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"
#include "form_fixture.h"
#include "horoscope/division_rules.h"
#include "tab_chain.h"

namespace orvano::app::testing_support {
namespace {

class MoreChartsTest : public FormTest {
 protected:
  void Pick(int item) { form->ChartChoices.ComboDivisions->setCurrentIndex(item); }
  QString Title() const { return form->ChartChoices.LabelChartTitle->text(); }
  // The sign the divisional chart shows for body (body index).
  int Shown(std::size_t body) const { return form->Charts.Divisional().Z(chart::kZFieldOfBody[body]); }
  const horoscope::THorosVCL& DivisionalHoroscope() const { return *form->Charts.Divisional().Horoscope(); }
  const horoscope::THorosVCL& NatalHoroscope() const { return *form->Charts.Main().Horoscope(); }
};

TEST_F(MoreChartsTest, EachDivisionIsDrawnUnderItsTitle) {
  EnterLahiriExample();
  PressGo();
  const analysis::VargaTable table = analysis::VargaTableOf(NatalHoroscope());
  const char* titles[] = {"D1 Rashi",       "D2 Hora",         "D3 Drekkana",   "D4 Chaturthamsa",
                          "D7 Saptamsa",    "D9 Navamsa",      "D10 Dasamsa",   "D12 Dwadasamsa",
                          "D16 Shodasamsa", "D20 Vimsamsa",    "D24 Chaturvimsamsa", "D27 Saptavimsamsa",
                          "D30 Trimsamsa",  "D40 Khavedamsa",  "D45 Akshavedamsa", "D60 Shashtiamsa"};
  for (int division = 0; division < horoscope::kDivisionCount; ++division) {
    Pick(division + 1);
    EXPECT_EQ(Title(), titles[division]);
    for (std::size_t body = 0; body < table.size(); ++body) {
      EXPECT_EQ(Shown(body), table[body][static_cast<std::size_t>(division)].sign) << titles[division] << " body " << body;
      // The chart agrees with the Vargas page.
      const QString cell = form->Vargas.TableVargas->item(static_cast<int>(body), division + 1)->text();
      EXPECT_TRUE(cell.startsWith(QString::fromUtf8(analysis::SignShortName(Shown(body)).data(), 3)))
          << titles[division] << " body " << body << ": " << cell.toStdString();
    }
  }
}

// The panel's D9 and the drop-down's D9 draw the same chart (in the standard
// ayanamsa, the one the panel's divisional chart is always calculated in).
TEST_F(MoreChartsTest, PanelChoiceTakesOverAgainAndTheFourChoicesStay) {
  ASSERT_EQ(form->Panel.RadioGroupChart->Count(), 4);
  const char* panel[] = {"D1", "D3", "D7", "D9"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Panel.RadioGroupChart->Item(i)->text(), panel[i]);
  EnterLahiriExample();
  form->Data.rgAyanamsa->SetItemIndex(0);
  PressGo();
  std::array<int, 13> panelD9{};
  for (std::size_t body = 0; body < panelD9.size(); ++body) panelD9[body] = Shown(body);
  Pick(horoscope::DivisionIndex(9) + 1);
  for (std::size_t body = 0; body < panelD9.size(); ++body) EXPECT_EQ(Shown(body), panelD9[body]) << body;

  Pick(horoscope::DivisionIndex(60) + 1);
  // One caption at a time: the further choice's title, or the classic one.
  EXPECT_TRUE(form->Charts.Label11->isHidden());
  form->Panel.RadioGroupChart->Item(0)->click();
  EXPECT_EQ(form->ChartChoices.ComboDivisions->currentIndex(), 0);
  EXPECT_TRUE(Title().isEmpty());
  EXPECT_FALSE(form->Charts.Label11->isHidden());
  EXPECT_FALSE(form->Charts.Divisional().HasSignSource());
  for (std::size_t body = 0; body < 13; ++body) EXPECT_EQ(Shown(body), DivisionalHoroscope().VargaSigns[body][1]) << body;
}

TEST_F(MoreChartsTest, ChosenDivisionOutlastsGo) {
  Pick(horoscope::DivisionIndex(30) + 1);
  EnterLahiriExample();
  PressGo();
  EXPECT_EQ(Title(), "D30 Trimsamsa");
  const analysis::VargaTable table = analysis::VargaTableOf(NatalHoroscope());
  const auto d30 = static_cast<std::size_t>(horoscope::DivisionIndex(30));
  for (std::size_t body = 0; body < table.size(); ++body) EXPECT_EQ(Shown(body), table[body][d30].sign) << body;
}

// In whole-sign houses every house is a sign, so the bhava chart is the
// rashi chart; in Placidus each body stands as many signs on from the
// Lagna's as the number of its house.
TEST_F(MoreChartsTest, BhavaChartPlacesTheBodiesByHouse) {
  EnterLahiriExample();
  PressGo();
  const analysis::VargaTable table = analysis::VargaTableOf(NatalHoroscope());
  form->ChartChoices.ComboHouses->setCurrentIndex(static_cast<int>(analysis::HouseSystem::WholeSign));
  Pick(kBhavaChartItem);
  EXPECT_EQ(Title(), "Bhava chart, Whole Sign houses");
  for (std::size_t body = 0; body < table.size(); ++body) EXPECT_EQ(Shown(body), table[body][0].sign) << body;

  form->ChartChoices.ComboHouses->setCurrentIndex(static_cast<int>(analysis::HouseSystem::Placidus));
  EXPECT_EQ(Title(), "Bhava chart, Placidus houses");
  const analysis::HouseCusps houses = analysis::HouseCuspsOf(NatalHoroscope(), analysis::HouseSystem::Placidus);
  const int lagna = table[0][0].sign;
  EXPECT_EQ(Shown(0), lagna);
  for (std::size_t body = 1; body < table.size(); ++body) {
    const int house = analysis::HouseOf(houses, NatalHoroscope().BodyLongitude[body]);
    EXPECT_EQ((Shown(body) - lagna + 12) % 12, house - 1) << body;
  }
}

TEST_F(MoreChartsTest, PolarBhavaChartSaysPorphyryStandsIn) {
  EnterLahiriExample();
  form->Data.EditLat->setText(QStringLiteral("-80"));
  PressGo();
  form->ChartChoices.ComboHouses->setCurrentIndex(static_cast<int>(analysis::HouseSystem::Koch));
  Pick(kBhavaChartItem);
  EXPECT_EQ(Title(), "Bhava chart, Porphyry houses");
  EXPECT_EQ(form->ChartChoices.LabelHousesNote->text(), "Koch undefined here: Porphyry used.");
  EXPECT_TRUE(form->ChartChoices.LabelHousesNote->toolTip().startsWith("Koch houses are undefined at latitude -80.00"))
      << form->ChartChoices.LabelHousesNote->toolTip().toStdString();
}

TEST_F(MoreChartsTest, DropDownsAreNamedAndFollowThePanelChoicesOnTheTabChain) {
  const MoreCharts& c = form->ChartChoices;
  ExpectNamedAndOnTabChain({c.ComboDivisions, c.ComboHouses});
  EXPECT_EQ(c.LabelDivisions->buddy(), c.ComboDivisions);
  EXPECT_EQ(c.LabelHouses->buddy(), c.ComboHouses);
  EXPECT_EQ(c.ComboHouses->currentText(), "Porphyry");
  EXPECT_EQ(c.ComboHouses->count(), 7);
  EXPECT_EQ(c.ComboDivisions->count(), 18);
}

}  // namespace
}  // namespace orvano::app::testing_support

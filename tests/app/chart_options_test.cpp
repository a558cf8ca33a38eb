// The right panel: clicking an item changes how the charts are drawn, and
// the choice stays in force through later GOs.
#include <QRadioButton>

#include "chart/rashi.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

std::vector<chart::TRashi*> AllCharts(TFormOrvano& f) {
  return {&f.Data.Front(), &f.Charts.Main(), &f.Charts.Transit(), &f.Charts.Divisional()};
}

TEST_F(FormTest, StyleAppliesToAllFourChartsAndOutlastsGo) {
  for (const chart::TRashi* c : AllCharts(*form)) EXPECT_EQ(c->Style(), chart::tdNorth);
  form->Panel.RadioGroupStyle->Item(2)->click();
  for (const chart::TRashi* c : AllCharts(*form)) EXPECT_EQ(c->Style(), chart::tdBengali);
  EnterLahiriExample();
  PressGo();
  for (const chart::TRashi* c : AllCharts(*form)) EXPECT_EQ(c->Style(), chart::tdBengali);
  form->Panel.RadioGroupStyle->Item(0)->click();
  for (const chart::TRashi* c : AllCharts(*form)) EXPECT_EQ(c->Style(), chart::tdSouth);
}

TEST_F(FormTest, AspectsOfThePlanetOnThreeChartsNeverTheDivisional) {
  form->Panel.RadioGroupAspects->Item(7)->click();  // "Moon"
  for (const chart::TRashi* c : {&form->Data.Front(), &form->Charts.Main(), &form->Charts.Transit()}) {
    EXPECT_TRUE(c->ShowAspects());
    EXPECT_EQ(c->AspWhichOne(), 7);
  }
  EXPECT_FALSE(form->Charts.Divisional().ShowAspects());

  EnterLahiriExample();
  PressGo();
  for (const chart::TRashi* c : {&form->Data.Front(), &form->Charts.Main(), &form->Charts.Transit()}) {
    EXPECT_TRUE(c->ShowAspects());
    EXPECT_EQ(c->AspWhichOne(), 7);
  }

  form->Panel.RadioGroupAspects->Item(0)->click();  // "None"
  for (const chart::TRashi* c : AllCharts(*form)) EXPECT_FALSE(c->ShowAspects());
}

TEST_F(FormTest, AspectItemsAreTheBodyIndexOfTheirPlanet) {
  const char* const planets[] = {"Sun",    "Mercury", "Venus", "Mars", "Jupiter",
                                 "Saturn", "Moon",    "Rahu",  "Ketu"};
  for (int item = 1; item <= 9; ++item) {
    EXPECT_EQ(form->Panel.RadioGroupAspects->Item(item)->text(), planets[item - 1]);
    form->Panel.RadioGroupAspects->Item(item)->click();
    EXPECT_EQ(form->Charts.Main().AspWhichOne(), item);
  }
}

TEST_F(FormTest, SecondaryChartSelectsTheDivisionOfTheDivisionalChartOnly) {
  EnterLahiriExample();
  PressGo();
  const auto divisional = form->Charts.Divisional().Horoscope();
  form->Panel.RadioGroupChart->Item(0)->click();  // "D1"
  EXPECT_EQ(form->Charts.Divisional().Chart(), chart::tcD1);
  EXPECT_EQ(form->Charts.Divisional().VargaSlot(), 1);
  EXPECT_EQ(form->Charts.Divisional().Horoscope(), divisional) << "no calculation";
  // The rashi division of the divisional chart's own, standard-ayanamsa horoscope.
  EXPECT_EQ(form->Charts.Divisional().ZLagna(), divisional->VargaSigns[0][1]);
  EXPECT_EQ(form->Charts.Main().Chart(), chart::tcD1);

  PressGo();
  EXPECT_EQ(form->Charts.Divisional().Chart(), chart::tcD1);
  EXPECT_EQ(form->Charts.Divisional().ZLagna(), form->Charts.Divisional().Horoscope()->VargaSigns[0][1]);

  form->Panel.RadioGroupChart->Item(1)->click();  // "D3"
  EXPECT_EQ(form->Charts.Divisional().VargaSlot(), 2);
  form->Panel.RadioGroupChart->Item(2)->click();  // "D7"
  EXPECT_EQ(form->Charts.Divisional().VargaSlot(), 3);
}

}  // namespace
}  // namespace orvano::app::testing_support

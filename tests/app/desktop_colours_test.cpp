// On a dark desktop the window turns dark and the charts keep the colours
// they have on a light one.
#include <QApplication>

#include "app/desktop_colours.h"
#include "chart/rashi_widget.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class DarkDesktopTest : public FormTest {
 protected:
  void SetUp() override {
    UseColourScheme(ColourScheme::Dark);
    FormTest::SetUp();
  }
  void TearDown() override { QApplication::setPalette(original); }

  QPalette original = QApplication::palette();
};

TEST_F(DarkDesktopTest, WindowIsDarkAndChartsKeepTheirColours) {
  EXPECT_EQ(DesktopColourScheme(), ColourScheme::Dark);
  EXPECT_LT(form->palette().color(QPalette::Window).lightness(), 64);
  EXPECT_GT(form->EditName->palette().color(QPalette::Text).lightness(), 192);
  const QPalette light = LightPalette();
  for (chart::RashiWidget* chart :
       {form->RashiFront, form->RashiMain, form->RashiTransit, form->RashiDivisional}) {
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Window, QPalette::Button})
      EXPECT_EQ(chart->palette().color(role), light.color(role));
  }
}

}  // namespace
}  // namespace orvano::app::testing_support

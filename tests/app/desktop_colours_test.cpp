// On a dark desktop the window turns dark and the charts keep the colours
// they have on a light one.
#include <QApplication>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>

#include "app/platform/desktop_colours.h"
#include "chart/rashi_widget.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two.
double Luminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of an unticked radio button's ring as drawn in the window:
// the best pixel of the indicator against both the window around it and the
// fill inside it.
double RingContrast(QWidget& window, QRadioButton& button) {
  const QImage image = window.grab().toImage();
  QStyleOptionButton option;
  option.initFrom(&button);
  const QRect indicator =
      button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button)
          .translated(button.mapTo(&window, QPoint(0, 0)));
  const QColor around = image.pixelColor(indicator.topLeft());  // the square's corner
  const QColor fill = image.pixelColor(indicator.center());
  double best = 1.0;
  for (int y = indicator.top(); y <= indicator.bottom(); ++y)
    for (int x = indicator.left(); x <= indicator.right(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      best = std::max(best, std::min(Contrast(pixel, around), Contrast(pixel, fill)));
    }
  return best;
}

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
  EXPECT_GT(form->Data.EditName->palette().color(QPalette::Text).lightness(), 192);
  const QPalette light = LightPalette();
  for (chart::RashiWidget* chart :
       {form->Data.RashiFront, form->Charts.RashiMain, form->Charts.RashiTransit, form->Charts.RashiDivisional}) {
    for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Window, QPalette::Button})
      EXPECT_EQ(chart->palette().color(role), light.color(role));
  }
}

// Unticked radio buttons stay visible: their ring has at least 3:1 against
// what surrounds it, in every group (on the Data page and the right panel).
void ExpectUntickedRingsStandOut(TFormOrvano& form) {
  for (RadioGroup* group :
       {form.Data.rgAyanamsa, form.Panel.RadioGroupStyle, form.Panel.RadioGroupAspects, form.Panel.RadioGroupChart}) {
    QRadioButton& unticked = *group->Item(group->ItemIndex() == 0 ? 1 : 0);
    EXPECT_GE(RingContrast(form, unticked), 3.0) << group->title().toStdString();
  }
}

TEST_F(DarkDesktopTest, UntickedRadioButtonsStandOut) { ExpectUntickedRingsStandOut(*form); }

TEST_F(FormTest, UntickedRadioButtonsStandOutOnALightDesktop) {
  ExpectUntickedRingsStandOut(*form);
}

}  // namespace
}  // namespace orvano::app::testing_support

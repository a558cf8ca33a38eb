// The QPainter canvas on real pixels: where lines and rectangle edges fall,
// the colours it resolves and the texts it converts.
#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include "chart/font_setup.h"
#include "chart/qt_canvas.h"
#include "chart/windows1252_qt.h"
#include "chart_test_support.h"
#include "qt_test_application.h"

namespace orvano::chart::testing {
namespace {

class QtCanvasTest : public ChartTest {
 protected:
  QtCanvasTest() {
    QtTestApplication();
    chart.SetLineColor(kBlack);
    chart.SetColorLo(kWhite);
    chart.SetColorHi(Rgb(255, 255, 192));
    chart.SetHoroscope(HandMadeHoroscope({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
    chart.SetShowNumbers(true);
    chart.SetShowPlanets(true);
  }

  QImage Paint() {
    QImage image(353, 249, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtCanvas canvas(painter);
    chart.PaintChart(canvas);
    return image;
  }

  static bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }
};

TEST_F(QtCanvasTest, SouthGridLinesFallOnTheirPixels) {
  const QImage image = Paint();
  for (const int x : {87, 174, 261}) {
    EXPECT_TRUE(IsBlack(image, x, 40)) << "x = " << x;
    EXPECT_FALSE(IsBlack(image, x + 1, 40)) << "x = " << x + 1;
  }
  for (const int y : {61, 122, 183}) EXPECT_TRUE(IsBlack(image, 30, y)) << "y = " << y;
  // The frame leaves out its right and bottom edge: outline on 351 and 247.
  EXPECT_TRUE(IsBlack(image, 351, 100));
  EXPECT_FALSE(IsBlack(image, 352, 100));
  EXPECT_TRUE(IsBlack(image, 100, 247));
  // The blank centre covers the inner grid lines; its outline is on 262.
  EXPECT_FALSE(IsBlack(image, 174, 100));
  EXPECT_FALSE(IsBlack(image, 261, 100));
  EXPECT_TRUE(IsBlack(image, 262, 100));
}

TEST_F(QtCanvasTest, HighlightFillsTheBackground) {
  chart.SetMouseOver(true);
  const QImage image = Paint();
  EXPECT_EQ(image.pixel(60, 50), qRgb(255, 255, 192));
  EXPECT_EQ(image.pixel(200, 100), qRgb(255, 255, 192)) << "the blank centre too";
}

TEST_F(QtCanvasTest, TextsAreDrawnInTheirColours) {
  const QImage image = Paint();
  int blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qBlue(image.pixel(x, y)) > 150 && qRed(image.pixel(x, y)) < 100) ++blue;
  EXPECT_GT(blue, 50) << "the body abbreviations";
}

TEST(QtCanvasConversions, Windows1252Texts) {
  EXPECT_EQ(FromWindows1252("23\xB0" "06'"), QString::fromUtf8("23\u00B006'"));
  EXPECT_EQ(FromWindows1252("\x80\x99\xE9"), QString::fromUtf8("\u20AC\u2122\u00E9"));
}

TEST(QtCanvasConversions, Colours) {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(1, 2, 3));
  EXPECT_EQ(ToQColor(Rgb(255, 255, 192), palette), QColor(255, 255, 192));
  EXPECT_EQ(ToQColor(kPureBlue, palette), QColor(0, 0, 255));
  EXPECT_EQ(ToQColor(kSystemButtonFace, palette), QColor(1, 2, 3));
}

TEST(QtCanvasConversions, ArialResolvesToAMetricCompatibleFace) {
  QtTestApplication();
  UseMetricCompatibleFonts();
  Font font;
  font.name = "Arial";
  font.height = 11;
  const QFontInfo info(ToQFont(font));
  EXPECT_TRUE(info.family() == "Arial" || info.family() == "Liberation Sans") << info.family().toStdString();
  EXPECT_EQ(info.pixelSize(), 11);
}

}  // namespace
}  // namespace orvano::chart::testing

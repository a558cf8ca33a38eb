// The widget that hosts a chart: size, repaint requests and pointer
// messages reach the chart.
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include "chart/rashi_widget.h"
#include "chart_test_support.h"
#include "qt_test_application.h"

namespace orvano::chart::testing {
namespace {

class RashiWidgetTest : public ::testing::Test {
 protected:
  RashiWidgetTest() {
    widget.resize(353, 249);
    widget.show();
    widget.activateWindow();
    QApplication::setActiveWindow(&widget);
  }

  void MoveTo(int x, int y) {
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), widget.mapToGlobal(QPointF(x, y)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
  }

  QApplication& application = QtTestApplication();  // before any widget
  RashiWidget widget{std::make_shared<FixedClock>(kFixedNow)};
};

TEST_F(RashiWidgetTest, ChartTakesTheWidgetsSize) {
  EXPECT_EQ(widget.Rashi().Width(), 353);
  EXPECT_EQ(widget.Rashi().Height(), 249);
  widget.resize(200, 100);
  EXPECT_EQ(widget.Rashi().Width(), 200);
}

TEST_F(RashiWidgetTest, PointerEntersAndLeaves) {
  ASSERT_TRUE(widget.isActiveWindow());
  MoveTo(20, 30);
  EXPECT_TRUE(widget.Rashi().MouseOver());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&widget, &leave);
  EXPECT_FALSE(widget.Rashi().MouseOver());
}

// A chart inside a larger window: the pointer can pass its edges and still
// be over the window, as on the Charts page.
class ChartInWindowTest : public ::testing::Test {
 protected:
  ChartInWindowTest() {
    chart->setGeometry(kOrigin.x(), kOrigin.y(), 353, 249);
    window.resize(420, 320);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
  }

  // Moves the pointer, in the chart's own coordinates, as the desktop does.
  void PointerTo(int x, int y) { QTest::mouseMove(window.windowHandle(), kOrigin + QPoint(x, y)); }

  static constexpr QPoint kOrigin{20, 30};
  QApplication& application = QtTestApplication();  // before any widget
  QWidget window;
  RashiWidget* chart = new RashiWidget(std::make_shared<FixedClock>(kFixedNow), &window);
};

TEST_F(ChartInWindowTest, HighlightStaysUpToTheBoundsAndGoesBeyond) {
  const struct {
    const char* name;
    int x, y;
    bool stays;
  } cases[] = {{"x = Width", 353, 100, true},  {"x = Width + 1", 354, 100, false},
               {"y = Height", 100, 249, true}, {"y = Height + 1", 100, 250, false},
               {"x = -1", -1, 100, false},     {"y = -1", 100, -1, false}};
  for (const auto& c : cases) {
    PointerTo(100, 100);
    ASSERT_TRUE(chart->Rashi().MouseOver()) << c.name;
    PointerTo(c.x, c.y);
    EXPECT_EQ(chart->Rashi().MouseOver(), c.stays) << c.name;
    PointerTo(380, 270);
    EXPECT_FALSE(chart->Rashi().MouseOver()) << "further out, after " << c.name;
  }
}

TEST_F(RashiWidgetTest, NoHighlightWhileDisabled) {
  widget.setEnabled(false);
  MoveTo(20, 30);
  EXPECT_FALSE(widget.Rashi().MouseOver());
}

TEST_F(RashiWidgetTest, PaintingDrawsTheChart) {
  TRashi& chart = widget.Rashi();
  chart.SetZ(ZField::Ravi, 4);
  chart.SetColorLo(kWhite);
  chart.SetLineColor(kPureRed);
  const QImage image = widget.grab().toImage();
  EXPECT_EQ(chart.Asp(AspField::Ravi), 10) << "a drawing computes the aspects";
  EXPECT_EQ(image.pixel(87, 40), qRgb(255, 0, 0)) << "South grid line";
  EXPECT_EQ(image.pixel(60, 40), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace orvano::chart::testing

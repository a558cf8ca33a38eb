// The widget that hosts a chart: size, repaint requests and pointer
// messages reach the chart.
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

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

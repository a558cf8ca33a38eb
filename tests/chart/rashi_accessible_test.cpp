// What assistive tools read of a chart control through Qt's accessibility
// interfaces, and the keyboard focus that lets them and the menu key reach it.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QWindow>

#include "chart/chart_description.h"
#include "chart/rashi_widget.h"
#include "chart_test_support.h"
#include "qt_test_application.h"

namespace orvano::chart::testing {
namespace {

class RashiAccessibleTest : public ::testing::Test {
 protected:
  RashiAccessibleTest() {
    widget.setAccessibleName(QStringLiteral("Natal chart"));
    widget.resize(353, 249);
    TRashi& chart = widget.Rashi();
    chart.SetHoroscope(HandMadeHoroscope({4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    chart.SetShowPlanets(true);
    chart.SetStyle(tdNorth);
  }

  QString Description() {
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Description);
  }

  void ShowFocused() {
    widget.show();
    widget.activateWindow();
    QApplication::setActiveWindow(&widget);
    widget.setFocus(Qt::TabFocusReason);
  }

  QApplication& application = QtTestApplication();  // before any widget
  RashiWidget widget{std::make_shared<FixedClock>(kFixedNow)};
};

TEST_F(RashiAccessibleTest, ChartIsNamedAndDescribed) {
  QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&widget);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::Chart);
  EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Natal chart"));
  EXPECT_TRUE(Description().startsWith(
      QStringLiteral("Natal chart, North style, D1. House 1, Karkata: Lagna, Mars.")))
      << Description().toStdString();
}

// Settings only request a repaint; the description is current at once,
// also while the control is hidden and never paints.
TEST_F(RashiAccessibleTest, DescriptionFollowsEveryChange) {
  widget.Rashi().SetStyle(tdSouth);
  EXPECT_TRUE(Description().startsWith(QStringLiteral("Natal chart, South style, D1. Mesha, house 10: Sun.")));
  widget.Rashi().SetHoroscope(HandMadeHoroscope({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(Description().toStdString(), DescribeChart(widget.Rashi(), "Natal chart"));
}

TEST_F(RashiAccessibleTest, FocusIsTakenFromTheKeyboardAndShown) {
  EXPECT_TRUE(widget.focusPolicy() & Qt::TabFocus);
  ShowFocused();
  const QImage withoutFrame = widget.grab().toImage();
  // The frame shows once the focus has moved by the keyboard.
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(&widget, &tab);
  ASSERT_TRUE(widget.hasFocus());
  EXPECT_NE(widget.grab().toImage(), withoutFrame) << "a focus frame is drawn";
}

// The desktop turns the keyboard's menu key into a context-menu request to
// the window, which hands it to the control that has the focus: the chart
// asks for its menu just as on the right mouse button.
TEST_F(RashiAccessibleTest, MenuKeyReachesTheChart) {
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  int requests = 0;
  QObject::connect(&widget, &QWidget::customContextMenuRequested, [&requests] { ++requests; });
  ShowFocused();
  ASSERT_TRUE(widget.hasFocus());
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QApplication::sendEvent(widget.windowHandle(), &menuKey);
  EXPECT_EQ(requests, 1);
}

}  // namespace
}  // namespace orvano::chart::testing

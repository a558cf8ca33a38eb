// What assistive tools read of a chart control through Qt's accessibility
// interfaces, and the keyboard focus that lets them and the menu key reach it.
#include <QAccessible>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QTest>
#include <QWindow>
#include <vector>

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

// The frame is all that the focus adds: inside it the chart keeps its own
// background, white here.
TEST_F(RashiAccessibleTest, FocusFrameLeavesTheBackgroundAlone) {
  widget.Rashi().SetColorLo(kWhite);
  ShowFocused();
  const QImage unfocused = widget.grab().toImage();
  QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(&widget, &tab);
  ASSERT_TRUE(widget.hasFocus());
  const QImage focused = widget.grab().toImage();
  ASSERT_EQ(focused.size(), unfocused.size());
  const QRect inside = widget.rect().adjusted(8, 8, -8, -8);
  int changedInside = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (focused.pixel(x, y) != unfocused.pixel(x, y)) ++changedInside;
  EXPECT_EQ(changedInside, 0);
  EXPECT_EQ(focused.pixel(widget.width() / 3, 6), unfocused.pixel(widget.width() / 3, 6))
      << "outside the frame too";
  EXPECT_NE(focused.pixel(widget.width() / 3, 4), unfocused.pixel(widget.width() / 3, 4))
      << "the frame itself";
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

// Shift+F10 does what the menu key does, for keyboards that have none; the
// menu opens at the middle of the chart. F10 alone asks for nothing.
TEST_F(RashiAccessibleTest, ShiftF10OpensTheMenuAtTheMiddle) {
  widget.setContextMenuPolicy(Qt::CustomContextMenu);
  std::vector<QPoint> requests;
  QObject::connect(&widget, &QWidget::customContextMenuRequested,
                   [&requests](const QPoint& at) { requests.push_back(at); });
  ShowFocused();
  ASSERT_TRUE(widget.hasFocus());
  QTest::keyClick(&widget, Qt::Key_F10);
  QTest::keyClick(&widget, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(requests.empty());
  QTest::keyClick(&widget, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(requests, std::vector<QPoint>{widget.rect().center()});
}

}  // namespace
}  // namespace orvano::chart::testing

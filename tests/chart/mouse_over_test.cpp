// The mouse-over highlight: entering paints at once, leaving requests a
// repaint; the bounds are inclusive.
#include "chart_test_support.h"

namespace orvano::chart::testing {
namespace {

TEST_F(ChartTest, EnteringHighlightsAtOnce) {
  chart.MouseMove(10, 10, true);
  EXPECT_TRUE(chart.MouseOver());
  EXPECT_TRUE(chart.HoldsCapture());
  EXPECT_EQ(immediatePaints, 1);
  chart.MouseMove(20, 10, true);
  EXPECT_EQ(immediatePaints, 1) << "one paint on entering, none on moving";
  EXPECT_EQ(repaints, 0);
}

TEST_F(ChartTest, NoHighlightWhileTheWindowIsNotActive) {
  chart.MouseMove(10, 10, false);
  EXPECT_FALSE(chart.MouseOver());
  EXPECT_FALSE(chart.HoldsCapture());
  EXPECT_EQ(immediatePaints + repaints, 0);
}

TEST_F(ChartTest, LeavingBoundsAreInclusive) {
  const struct {
    const char* name;
    int x, y;
    bool stays;
  } cases[] = {{"x = Width", 353, 100, true},     {"x = Width + 1", 354, 100, false},
               {"y = Height", 100, 249, true},    {"y = Height + 1", 100, 250, false},
               {"x = 0, y = 0", 0, 0, true},      {"x = -1", -1, 100, false},
               {"y = -1", 100, -1, false}};
  for (const auto& c : cases) {
    chart.MouseMove(100, 100, true);
    ASSERT_TRUE(chart.MouseOver());
    repaints = 0;
    chart.MouseMove(c.x, c.y, true);
    EXPECT_EQ(chart.MouseOver(), c.stays) << c.name;
    EXPECT_EQ(chart.HoldsCapture(), c.stays) << c.name;
    EXPECT_EQ(repaints, c.stays ? 0 : 1) << c.name;
    chart.MouseMove(-5, -5, false);  // leave for the next case
  }
}

TEST_F(ChartTest, EnteringAgainAfterLeaving) {
  chart.MouseMove(10, 10, true);
  chart.MouseMove(400, 10, true);
  chart.MouseMove(10, 10, true);
  EXPECT_TRUE(chart.MouseOver());
  EXPECT_EQ(immediatePaints, 2);
}

TEST(MouseOver, WithoutAPaintNowHookEnteringRequestsARepaint) {
  TRashi chart;
  chart.SetSize(100, 100);
  int repaints = 0;
  chart.SetRepaintCallback([&] { ++repaints; });
  chart.MouseMove(1, 1, true);
  EXPECT_EQ(repaints, 1);
}

}  // namespace
}  // namespace orvano::chart::testing

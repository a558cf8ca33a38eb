// Work deferred until a widget's first paint runs once, only after that paint.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "app/platform/after_first_paint.h"

namespace orvano::app {
namespace {

TEST(RunAfterFirstPaint, RunsOnceAfterTheFirstPaintOnly) {
  QWidget widget;
  widget.resize(120, 80);
  int runs = 0;
  RunAfterFirstPaint(widget, [&runs] { ++runs; });

  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0) << "a widget never shown has not painted";

  widget.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
  ASSERT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }));
  // A forced repaint and a second showing give the widget further paints, so a callback left armed
  // after its first run would raise the count above 1.
  widget.repaint();
  widget.hide();
  widget.show();
  QTest::qWait(20);
  EXPECT_EQ(runs, 1);
}

TEST(RunAfterFirstPaint, NothingRunsForAWidgetGoneBeforePainting) {
  int runs = 0;
  {
    QWidget widget;
    // The widget dies with its callback still pending while the counter outlives it, so a late
    // call would show up below.
    RunAfterFirstPaint(widget, [&runs] { ++runs; });
  }
  QTest::qWait(10);
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace orvano::app

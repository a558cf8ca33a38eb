// The Qt application of the chart tests (widgets need a QApplication; the
// tests run on the offscreen platform).
#pragma once

#include <QApplication>

namespace orvano::chart::testing {

inline QApplication& QtTestApplication() {
  static int argc = 1;
  static char name[] = "test_chart";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  return application;
}

}  // namespace orvano::chart::testing

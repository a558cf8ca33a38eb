// The Qt application of the chart tests (widgets need a QApplication; the
// tests run on the offscreen platform). It is never destroyed: destroyed
// among the static objects at exit, it would outlive Qt's own globals.
#pragma once

#include <QApplication>

namespace orvano::chart::testing {

inline QApplication& QtTestApplication() {
  static int argc = 1;
  static char name[] = "test_chart";
  static char* argv[] = {name, nullptr};
  static QApplication* const application = new QApplication(argc, argv);
  return *application;
}

}  // namespace orvano::chart::testing

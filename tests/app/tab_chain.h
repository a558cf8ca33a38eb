// Checks that a page's controls are named for assistive tools and that the
// Tab key visits them in the given order.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <vector>

namespace orvano::app::testing_support {

inline void ExpectNamedAndOnTabChain(const std::vector<QWidget*>& controls) {
  for (QWidget* control : controls) {
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
        << control->objectName().toStdString();
    EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus) << control->objectName().toStdString();
  }
  QWidget* current = controls.empty() ? nullptr : controls.front();
  for (std::size_t i = 1; i < controls.size(); ++i) {
    current = current->nextInFocusChain();
    // A control's own parts (the line edit of a date box) are not stops of their own.
    while (current != nullptr && (!(current->focusPolicy() & Qt::TabFocus) || controls[i - 1]->isAncestorOf(current)))
      current = current->nextInFocusChain();
    ASSERT_EQ(current, controls[i]) << controls[i]->objectName().toStdString();
  }
}

}  // namespace orvano::app::testing_support

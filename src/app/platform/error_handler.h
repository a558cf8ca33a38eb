// The application's general error handler: an error that a handler does not
// catch (a conversion that fails, a date that does not exist, a failing file
// operation) ends that handler, its text is shown in a message box, and the
// program keeps running. No exception ever unwinds into Qt's event loop.
#pragma once

#include <QApplication>
#include <exception>
#include <utility>

#include "app/platform/message_box.h"

namespace orvano::app {

// The text shown for an error that reached the general handler.
QString ErrorText(const std::exception_ptr& error);

// Shows the error's text as an error message.
void ReportError(MessageBox& box, const std::exception_ptr& error);

// Runs one event handler; an error escaping it is reported and goes no further.
template <typename Handler>
void RunGuarded(MessageBox& box, Handler&& handler) noexcept {
  std::exception_ptr error;
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    error = std::current_exception();
  }
  // Outside the catch block: the message box runs an event loop of its own.
  if (error) ReportError(box, error);
}

// The application object; every event it delivers runs guarded, so an error
// thrown while painting or in any slot is reported the same way.
class OrvanoApplication final : public QApplication {
 public:
  OrvanoApplication(int& argc, char** argv, MessageBox& box);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  MessageBox& box_;
};

}  // namespace orvano::app

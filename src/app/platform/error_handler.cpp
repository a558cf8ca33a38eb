#include <QCoreApplication>

#include "app/platform/error_handler.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "ErrorHandler" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(ErrorHandler)
};

}  // namespace


QString ErrorText(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return PageText::tr("An unexpected error occurred.");
  }
}

void ReportError(MessageBox& box, const std::exception_ptr& error) {
  box.Show(ErrorText(error), MessageKind::Error);
}

OrvanoApplication::OrvanoApplication(int& argc, char** argv, MessageBox& box)
    : QApplication(argc, argv), box_(box) {}

bool OrvanoApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded(box_, [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace orvano::app


// The general error handler: an error escaping an event handler is shown
// and the program goes on; nothing unwinds into Qt's event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <stdexcept>

#include "app/platform/error_handler.h"
#include "app/widgets/numeric_text.h"
#include "qt_environment.h"

namespace orvano::app::testing_support {
namespace {

TEST(RunGuarded, ShowsTheErrorTextAndSwallowsTheError) {
  RecordingMessageBox box;
  RunGuarded(box, [] { StrToInt(QStringLiteral("1.5")); });
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].text, "'1.5' is not a valid integer value");
  EXPECT_EQ(box.shown[0].kind, MessageKind::Error);
}

TEST(RunGuarded, NamesAnErrorWithoutText) {
  RecordingMessageBox box;
  RunGuarded(box, [] { throw 42; });
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_FALSE(box.shown[0].text.isEmpty());
}

TEST(RunGuarded, SaysNothingWhenTheHandlerSucceeds) {
  RecordingMessageBox box;
  bool ran = false;
  RunGuarded(box, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(box.shown.empty());
}

// An object whose event handling fails, like a paint that throws.
class FailingReceiver final : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("the file cannot be opened");
    return QObject::event(e);
  }
};

TEST(OrvanoApplication, ReportsAnErrorFromAnyEventAndGoesOn) {
  ApplicationMessages().shown.clear();
  FailingReceiver receiver;
  QEvent failing(QEvent::User);
  QCoreApplication::sendEvent(&receiver, &failing);
  QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  ASSERT_EQ(ApplicationMessages().shown.size(), 2u);
  EXPECT_EQ(ApplicationMessages().shown[0].text, "the file cannot be opened");
  EXPECT_EQ(ApplicationMessages().shown[1].text, "the file cannot be opened");
}

}  // namespace
}  // namespace orvano::app::testing_support

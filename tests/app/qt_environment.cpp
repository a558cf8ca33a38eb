#include "qt_environment.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <memory>

#include "app/platform/error_handler.h"
#include "chart/font_setup.h"

namespace orvano::app::testing_support {
namespace {

class QtEnvironment final : public testing::Environment {
 public:
  void SetUp() override {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever reaches the user's settings file writes to a temporary one instead.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettingsFolder_.path());
    app_ = std::make_unique<OrvanoApplication>(argc_, argv_, ApplicationMessages());
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    chart::UseMetricCompatibleFonts();
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[9] = "test_app";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<OrvanoApplication> app_;
  QTemporaryDir userSettingsFolder_;
};

[[maybe_unused]] testing::Environment* const kQtEnvironment =
    testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

RecordingMessageBox& ApplicationMessages() {
  static RecordingMessageBox box;
  return box;
}

}  // namespace orvano::app::testing_support

// The window's size, place and maximised state are remembered between runs
// and brought inside the screen the window opens on.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "app/platform/window_geometry.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

struct FitCase {
  const char* name;
  QRect wanted;
  QRect expected;
};

// A screen of 1400 × 900 at 200 %: 700 × 450, its free area below a 30-pixel bar.
const QRect kScreen(0, 30, 700, 420);

const FitCase kFitCases[] = {
    {"InsideStays", {10, 40, 300, 200}, {10, 40, 300, 200}},
    {"TooLargeShrinksToTheScreen", {0, 0, 867, 720}, {0, 30, 700, 420}},
    {"OffTheRightMovesBack", {600, 100, 300, 200}, {400, 100, 300, 200}},
    {"AboveTheBarMovesDown", {50, 0, 300, 200}, {50, 30, 300, 200}},
    {"OnAnotherScreenComesHome", {2500, 1200, 400, 300}, {300, 150, 400, 300}},
};

class FitInsideTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitInsideTest, BringsTheWindowInside) { EXPECT_EQ(FitInside(GetParam().wanted, kScreen), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Places, FitInsideTest, testing::ValuesIn(kFitCases),
                         [](const testing::TestParamInfo<FitCase>& fit) { return std::string(fit.param.name); });

QRect Available(const QWidget& window) { return window.screen()->availableGeometry(); }

TEST_F(FormTest, OpensAtTheDefaultSizeInsideTheScreen) {
  form->RestoreWindowGeometry();
  EXPECT_EQ(form->size(), QSize(kDefaultWindowWidth, kDefaultWindowHeight).boundedTo(Available(*form).size()));
  EXPECT_TRUE(Available(*form).contains(form->geometry()));
}

TEST_F(FormTest, SizeAndPlaceSurviveARestart) {
  form->RestoreWindowGeometry();
  form->show();
  const QRect chosen(QPoint(20, 30), QSize(640, 500));
  form->setGeometry(chosen);
  form->close();

  TFormOrvano restarted(FormServices{clock, messages, &files, &http, &links, &settings});
  restarted.RestoreWindowGeometry();
  EXPECT_EQ(restarted.geometry(), chosen);
  EXPECT_FALSE(restarted.windowState() & Qt::WindowMaximized);
}

TEST_F(FormTest, ARememberedSizeLargerThanTheScreenIsBroughtInside) {
  settings.setValue(QStringLiteral("window/geometry"), QRect(-500, -500, 5000, 4000));
  form->RestoreWindowGeometry();
  EXPECT_EQ(form->geometry(), Available(*form));
}

TEST_F(FormTest, AMaximisedWindowOpensMaximised) {
  form->RestoreWindowGeometry();
  form->showMaximized();
  form->close();
  EXPECT_TRUE(settings.value(QStringLiteral("window/maximised")).toBool());
  TFormOrvano restarted(FormServices{clock, messages, &files, &http, &links, &settings});
  restarted.RestoreWindowGeometry();
  EXPECT_TRUE(restarted.windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace orvano::app::testing_support

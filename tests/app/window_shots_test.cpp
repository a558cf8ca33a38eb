// Pictures of every page for a person to look at: skipped unless
// ORVANO_SHOT_DIR names a folder. ORVANO_SHOT_SIZE ("1920x1080") sets the
// window's size, the default size otherwise; ORVANO_SHOT_TAG starts each
// file name; ORVANO_SHOT_LANG ("hi") the window's language. QT_SCALE_FACTOR
// scales as the desktop would.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QPixmap>
#include <QTabWidget>

#include "app/platform/ui_language.h"
#include "app/window/glossary.h"
#include "chart/display_names.h"
#include "app/widgets/page_tabs.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class WindowShots : public FormTest {
 protected:
  void SetUp() override {
    const QString language = qEnvironmentVariable("ORVANO_SHOT_LANG");
    if (!language.isEmpty()) {
      ASSERT_TRUE(InstallUiLanguage(language));
    }
    chart::SetChartDisplayNames(Glossary::Load(language).OfKind(QStringLiteral("abbr:")));
    FormTest::SetUp();
  }
  void TearDown() override {
    InstallUiLanguage(QStringLiteral("en"));
    chart::SetChartDisplayNames({});
  }
};

TEST_F(WindowShots, EveryPageAtTheChosenSize) {
  const QString folder = qEnvironmentVariable("ORVANO_SHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "ORVANO_SHOT_DIR is not set";
  const QStringList size = qEnvironmentVariable("ORVANO_SHOT_SIZE").split(QLatin1Char('x'));
  if (size.size() == 2) form->resize(size[0].toInt(), size[1].toInt());
  EnterLahiriExample();
  PressGo();
  form->show();
  const QString tag = qEnvironmentVariable("ORVANO_SHOT_TAG", QStringLiteral("shot"));
  QTabWidget& pages = *form->PageControlMain;
  for (int i = 0; i < pages.count(); ++i) {
    pages.setCurrentIndex(i);
    QCoreApplication::processEvents();
    // A page that calculates on a worker thread (Birth time) is given time to finish.
    const auto calculating = [&pages] {
      for (const QLabel* label : pages.currentWidget()->findChildren<QLabel*>())
        if (label->isVisible() && label->text().startsWith(QStringLiteral("Calculating"))) return true;
      return false;
    };
    for (int wait = 0; wait < 100 && calculating(); ++wait) QTest::qWait(100);
    const QString name = pages.tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    EXPECT_TRUE(form->grab().save(QDir(folder).filePath(QStringLiteral("%1_%2_%3.png").arg(tag).arg(i, 2, 10, QLatin1Char('0')).arg(name))));
  }
}

// The page tabs once the pages of the coming turns are in: the classic nine
// and six more, at the page area's default width.
TEST(WindowShotsOfTabs, FifteenPages) {
  const QString folder = qEnvironmentVariable("ORVANO_SHOT_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "ORVANO_SHOT_DIR is not set";
  QTabWidget pages;
  QWidget window;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(11);
  window.setFont(font);
  for (const char* caption : {"Data", "Charts", "Details", "Celtic", "About Orvano", "Match", "Vargas", "Birth time",
                              "Compare", "Strength", "Dasas", "Yogas", "Annual", "Charts list", "Notes"})
    pages.addTab(new QWidget, QString::fromUtf8(caption));
  PageTabs tabs(pages, &window);
  const QStringList size = qEnvironmentVariable("ORVANO_SHOT_SIZE").split(QLatin1Char('x'));
  const int width = (size.size() == 2 ? size[0].toInt() : 867) - 124;
  tabs.resize(width, tabs.heightForWidth(width));
  window.resize(tabs.size());
  window.show();
  const QString tag = qEnvironmentVariable("ORVANO_SHOT_TAG", QStringLiteral("shot"));
  EXPECT_TRUE(window.grab().save(QDir(folder).filePath(QStringLiteral("%1_page_tabs_15_pages.png").arg(tag))));
}

}  // namespace
}  // namespace orvano::app::testing_support

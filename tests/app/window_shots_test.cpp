// Pictures of every page for a person to look at: skipped unless
// ORVANO_SHOT_DIR names a folder. ORVANO_SHOT_SIZE ("1920x1080") sets the
// window's size, the default size otherwise; ORVANO_SHOT_TAG starts each
// file name. QT_SCALE_FACTOR scales as the desktop would.
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class WindowShots : public FormTest {};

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
    const QString name = pages.tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    EXPECT_TRUE(form->grab().save(QDir(folder).filePath(QStringLiteral("%1_%2_%3.png").arg(tag).arg(i, 2, 10, QLatin1Char('0')).arg(name))));
  }
}

}  // namespace
}  // namespace orvano::app::testing_support

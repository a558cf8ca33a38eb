// The folder of the last file chosen is remembered while it exists.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "app/platform/remembered_folder.h"

namespace orvano::app {
namespace {

TEST(FolderMemory, RemembersTheFolderOfTheLastFileWhileItExists) {
  QTemporaryDir dir;
  QSettings settings(dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
  FolderMemory memory(settings);
  EXPECT_EQ(memory.Folder(), QDir::homePath());

  const QString charts = dir.filePath(QStringLiteral("charts"));
  ASSERT_TRUE(QDir().mkpath(charts));
  memory.RememberFolderOf(charts + QStringLiteral("/ann.orv"));
  EXPECT_EQ(FolderMemory(settings).Folder(), charts);

  ASSERT_TRUE(QDir(charts).removeRecursively());
  EXPECT_EQ(memory.Folder(), QDir::homePath());
}

}  // namespace
}  // namespace orvano::app

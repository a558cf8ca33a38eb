#include "app/platform/remembered_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace orvano::app {
namespace {

const QString kLastFolderKey = QStringLiteral("files/lastFolder");

}  // namespace

QSettings& UserSettings() {
  static QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("orvano"),
                            QStringLiteral("orvano"));
  return settings;
}

QString FolderMemory::Folder() const {
  const QString folder = settings_.value(kLastFolderKey).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::homePath();
}

void FolderMemory::RememberFolderOf(const QString& filePath) {
  settings_.setValue(kLastFolderKey, QFileInfo(filePath).absolutePath());
}

QString RememberedFolder() { return FolderMemory(UserSettings()).Folder(); }

void RememberFolderOf(const QString& filePath) { FolderMemory(UserSettings()).RememberFolderOf(filePath); }

}  // namespace orvano::app

// The folder of the last birth-data file or image chosen in a file dialog,
// kept in the user's settings so the next dialog opens there.
#pragma once

#include <QString>

class QSettings;

namespace orvano::app {

// The user's settings file (~/.config/orvano/orvano.ini on Linux).
QSettings& UserSettings();

class FolderMemory {
 public:
  explicit FolderMemory(QSettings& settings) : settings_(settings) {}
  // The remembered folder while it exists, else the home folder.
  QString Folder() const;
  void RememberFolderOf(const QString& filePath);

 private:
  QSettings& settings_;
};

// The same, on the user's settings.
QString RememberedFolder();
void RememberFolderOf(const QString& filePath);

}  // namespace orvano::app

#include "app/pages/about/help_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace orvano::app {

QStringList HelpPageFolders() {
  const QString programDir = QCoreApplication::applicationDirPath();
  return {programDir + QStringLiteral("/help"),
          programDir + QStringLiteral("/../share/orvano/help"),
          QStringLiteral(ORVANO_SOURCE_HELP_DIR)};
}

QString HelpPageAddress(const QStringList& folders) {
  QString path;
  for (const QString& folder : folders) {
    path = QDir::cleanPath(folder + u'/' + QLatin1StringView(kHelpFileName));
    if (QFileInfo(path).isFile()) break;
  }
  return QUrl::fromLocalFile(path).toString();
}

QString HelpSectionAddress(const QString& section, const QStringList& folders) {
  QUrl address(HelpPageAddress(folders));
  address.setFragment(section);
  return address.toString();
}

}  // namespace orvano::app

#include "app/platform/turl_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace orvano::app {

void DesktopLinkOpener::Open(const QString& address) {
  // fromUserInput reads a full address as it is and a bare absolute path as
  // a file, as the shell would.
  QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

LinkOpener& TheDesktopLinkOpener() {
  static DesktopLinkOpener opener;
  return opener;
}

}  // namespace orvano::app

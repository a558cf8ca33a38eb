// The desktop's "open" action on an address (the web browser for a web
// address, the mail program for a mail address, the viewer for a file),
// behind an interface so that tests see what would be opened.
#pragma once

#include <QString>

namespace orvano::app {

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const QString& address) = 0;
};

// QDesktopServices: no shell command line is built, so nothing in the
// address can run as a command.
class DesktopLinkOpener final : public LinkOpener {
 public:
  void Open(const QString& address) override;
};

// The one desktop opener the link labels use unless told otherwise.
LinkOpener& TheDesktopLinkOpener();

}  // namespace orvano::app

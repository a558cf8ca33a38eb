// The help page that ships with the program: an HTML file installed beside
// it (share/orvano/help), copied next to the executable in the build tree,
// and found in the source tree as a last resort.
#pragma once

#include <QString>
#include <QStringList>

namespace orvano::app {

inline constexpr char kHelpFileName[] = "orvano_help.html";

// The folders searched for the help page, in order.
QStringList HelpPageFolders();

// The first of the folders that holds the help page, as a file address
// ("file:///.../orvano_help.html"); the last folder's address when none does.
QString HelpPageAddress(const QStringList& folders = HelpPageFolders());

// The address of a section of the help page: its element of that id.
QString HelpSectionAddress(const QString& section, const QStringList& folders = HelpPageFolders());

}  // namespace orvano::app

// Birth-data files that come from the desktop: named on the command line
// (a file manager opening an .orv file) or dropped on the window. Either
// fills the boxes as "Open..." does, from this program's .orv files and from
// the .jhd and CSV files of others.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QMimeData;

namespace orvano::app {

class MessageBox;
class TFormOrvano;

// Reads the file into the boxes; throws OrvFileError when it cannot be read.
void OpenBirthFileInForm(TFormOrvano& form, const QString& path);

// The file named among the program's arguments (the first argument after the
// program name that is not an option), if any.
std::optional<QString> FileArgument(const QStringList& arguments);

// The first local birth file (.orv, .jhd, .csv) among dragged or dropped data.
std::optional<QString> DroppedBirthFile(const QMimeData& data);

// Accepts birth files dragged onto the window and opens a dropped one; a file
// that cannot be read is reported through the message box.
class BirthFileDropTarget final : public QObject {
  Q_OBJECT

 public:
  BirthFileDropTarget(TFormOrvano& form, MessageBox& messages);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TFormOrvano& form_;
  MessageBox& messages_;
};

}  // namespace orvano::app

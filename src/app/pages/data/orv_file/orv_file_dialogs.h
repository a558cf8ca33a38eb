// The "Open..." and "Save..." buttons of the "Data" page: the file dialogs
// (filters "Orvano Files" *.orv and "All Files", and for opening first the
// birth files of other programs too; default extension ".orv") and
// the question before a file is replaced, behind an interface so that tests
// choose the file names and give the answers themselves.
#pragma once

#include <QFileDialog>
#include <QString>
#include <optional>

#include "app/pages/data/orv_file/orv_file_format.h"

class QWidget;

namespace orvano::app {

class OrvFileChooser {
 public:
  virtual ~OrvFileChooser() = default;
  // The file name the user chose, or nothing when the dialog was cancelled.
  virtual std::optional<QString> ChooseFileToSave() = 0;
  virtual std::optional<QString> ChooseFileToOpen() = 0;
  // Whether the existing file of that name may be replaced.
  virtual bool ConfirmReplace(const QString& path) = 0;
};

// The settings both dialogs share. The save dialog itself does not ask
// before replacing a file: SaveBoxesToChosenFile asks through the chooser.
void ConfigureOrvFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode);

class QtOrvFileChooser final : public OrvFileChooser {
 public:
  explicit QtOrvFileChooser(QWidget* parent) : parent_(parent) {}
  std::optional<QString> ChooseFileToSave() override;
  std::optional<QString> ChooseFileToOpen() override;
  // A message box with "Yes" and "No"; "No" is the default.
  bool ConfirmReplace(const QString& path) override;

 private:
  std::optional<QString> Choose(QFileDialog::AcceptMode mode);
  QWidget* parent_;
};

// BtnSaveClick: asks for a file name and writes the boxes to it; nothing
// when cancelled, or when the name is an existing file and the user does not
// want it replaced. Throws OrvFileError when the file cannot be written.
void SaveBoxesToChosenFile(OrvFileChooser& chooser, const OrvBoxTexts& boxes);

// BtnLoadClick: asks for a file name and returns the boxes it holds, or
// nothing when cancelled. Throws OrvFileError when it cannot be read.
std::optional<OrvBoxTexts> LoadBoxesFromChosenFile(OrvFileChooser& chooser);

}  // namespace orvano::app

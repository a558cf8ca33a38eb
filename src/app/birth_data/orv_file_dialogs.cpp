#include "app/birth_data/orv_file_dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

#include "app/platform/main_title.h"
#include "app/birth_data/orv_file.h"
#include "app/platform/remembered_folder.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "OrvFileDialogs" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(OrvFileDialogs)
};

}  // namespace


void ConfigureOrvFileDialog(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                     : QFileDialog::ExistingFile);
  // Files of other programs are opened, never written.
  if (mode == QFileDialog::AcceptOpen) {
    dialog.setNameFilters({QObject::tr("Birth files (*.orv *.jhd *.csv)"), QObject::tr("Orvano Files (*.orv)"),
                           QObject::tr("All Files (*)")});
  } else {
    dialog.setNameFilters({QObject::tr("Orvano Files (*.orv)"), QObject::tr("All Files (*)")});
  }
  dialog.setDefaultSuffix(QStringLiteral("orv"));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
}

std::optional<QString> QtOrvFileChooser::Choose(QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent_);
  ConfigureOrvFileDialog(dialog, mode);
  dialog.setDirectory(RememberedFolder());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString path = dialog.selectedFiles().constFirst();
  RememberFolderOf(path);
  return path;
}

std::optional<QString> QtOrvFileChooser::ChooseFileToSave() {
  return Choose(QFileDialog::AcceptSave);
}

std::optional<QString> QtOrvFileChooser::ChooseFileToOpen() {
  return Choose(QFileDialog::AcceptOpen);
}

bool QtOrvFileChooser::ConfirmReplace(const QString& path) {
  const QMessageBox::StandardButton answer = QMessageBox::question(
      parent_, MainTitle,
      QObject::tr("\"%1\" already exists.\nDo you want to replace it?")
          .arg(QFileInfo(path).fileName()),
      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  return answer == QMessageBox::Yes;
}

void SaveBoxesToChosenFile(OrvFileChooser& chooser, const OrvBoxTexts& boxes) {
  const std::optional<QString> path = chooser.ChooseFileToSave();
  if (!path) return;
  if (QFileInfo::exists(*path) && !chooser.ConfirmReplace(*path)) return;
  SaveOrvFile(*path, boxes);
}

std::optional<OrvBoxTexts> LoadBoxesFromChosenFile(OrvFileChooser& chooser) {
  const std::optional<QString> path = chooser.ChooseFileToOpen();
  if (!path) return std::nullopt;
  return LoadBirthFile(*path);
}

}  // namespace orvano::app

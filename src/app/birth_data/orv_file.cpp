#include "app/birth_data/orv_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "birthfiles/birth_file_reader.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "OrvFile" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(OrvFile)
};

}  // namespace

namespace {

[[noreturn]] void Fail(const QString& what, const QString& path, const QString& reason) {
  throw OrvFileError(QStringLiteral("%1 \"%2\": %3")
                         .arg(what, QFileInfo(path).absoluteFilePath(), reason)
                         .toStdString());
}

// Qt's text for the device's last error, when it has something to say.
QString Reason(const QFileDevice& file, const QString& fallback) {
  const QString text = file.errorString();
  if (file.error() == QFileDevice::NoError || text.isEmpty() || text == u"Unknown error") {
    return fallback;
  }
  return text;
}

}  // namespace

void SaveOrvFile(const QString& path, const OrvBoxTexts& boxes) {
  const QString what = PageText::tr("Cannot save the file");
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows in write()'s count
  // instead of vanishing in a late flush that would still let commit() go on.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Fail(what, path, Reason(file, PageText::tr("It cannot be created.")));
  }
  const QByteArray contents = EncodeOrvFile(boxes);
  const qint64 written = file.write(contents);
  if (written != contents.size()) {
    Fail(what, path,
         Reason(file, QStringLiteral("Only %1 of %2 bytes could be written; "
                                     "any file of that name is unchanged.")
                          .arg(std::max<qint64>(written, 0))
                          .arg(contents.size())));
  }
  if (!file.commit()) {
    Fail(what, path,
         Reason(file, PageText::tr("The new file could not take the name; "
                                   "any file of that name is unchanged.")));
  }
}

OrvBoxTexts LoadOrvFile(const QString& path) {
  // A folder, a pipe or a device is refused before opening: a pipe would
  // block the window until some other program wrote to it.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile()) {
    Fail(PageText::tr("Cannot open the file"), path, PageText::tr("It is not a plain file."));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    Fail(PageText::tr("Cannot open the file"), path,
         Reason(file, PageText::tr("It cannot be opened.")));
  }
  const QByteArray contents = file.read(kOrvReadLimit);
  if (file.error() != QFileDevice::NoError) {
    Fail(PageText::tr("Cannot read the file"), path,
         Reason(file, PageText::tr("It cannot be read.")));
  }
  return DecodeOrvFile(contents);
}

bool IsBirthFile(const QString& path) { return birthfiles::BirthFileKindOf(path.toStdString()).has_value(); }

OrvBoxTexts LoadBirthFile(const QString& path) {
  const auto kind = birthfiles::BirthFileKindOf(path.toStdString());
  if (!kind || *kind == birthfiles::FileKind::kOrv) return LoadOrvFile(path);
  std::string error;
  const auto chart = birthfiles::ReadBirthFileChart(path.toStdString(), 1, error);
  if (!chart) throw OrvFileError(PageText::tr("Cannot open the file %1").arg(QString::fromStdString(error)).toStdString());
  return BoxTextsOf(chart->boxes);
}

OrvBoxTexts BoxTextsOf(const birthfiles::BirthBoxes& birth) {
  OrvBoxTexts boxes;
  for (std::size_t line = 0; line < kOrvLineOrder.size(); ++line)
    boxes.*kOrvLineOrder[line] = QString::fromStdString(birth.*birthfiles::kNamedBoxes[line].box);
  return boxes;
}

}  // namespace orvano::app

// Saving and opening birth-data files. Errors are thrown as OrvFileError and
// left to the general error handler, which shows their text.
#pragma once

#include <QString>
#include <stdexcept>

#include "app/pages/data/orv_file/orv_file_format.h"
#include "birthfiles/birth_boxes.h"

namespace orvano::app {

class OrvFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Opening reads at most this much; a birth-data file is a few hundred bytes,
// and whatever lies further is past the eleventh line of any sensible file.
inline constexpr qint64 kOrvReadLimit = 1 << 20;

// Writes the file, replacing any file of that name. The contents go to a
// temporary file in the same folder that takes the name only once it is
// complete, so a failing save leaves the old file as it was.
void SaveOrvFile(const QString& path, const OrvBoxTexts& boxes);

// Reads the boxes from the file.
OrvBoxTexts LoadOrvFile(const QString& path);

// Reads the boxes from any birth file this program reads, chosen by its
// extension: a ".orv" file as LoadOrvFile does, a ".jhd" birth file, or the
// first chart of a CSV file of charts (birthfiles/birth_file_reader.h). The
// file is only read. Throws OrvFileError naming the file and the line.
OrvBoxTexts LoadBirthFile(const QString& path);

// The entry boxes of a birth read by the file readers of birthfiles/.
OrvBoxTexts BoxTextsOf(const birthfiles::BirthBoxes& birth);

// Whether the file is one LoadBirthFile reads, by its extension.
bool IsBirthFile(const QString& path);

}  // namespace orvano::app

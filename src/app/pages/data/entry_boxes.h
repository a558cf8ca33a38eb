// The eleven entry boxes of the "Data" page, listed once: each box with its
// text in a birth-data file and its names for assistive tools. Reading and
// writing the boxes, their names, the tab order and Return walk this table.
#pragma once

#include <array>

#include "app/birth_data/orv_file_format.h"

class QLineEdit;

namespace orvano::app {

struct DataPage;

struct EntryBox {
  QLineEdit* DataPage::*Control;
  QString OrvBoxTexts::*FileText;
  const char* Name;
  const char* Description;
};

extern const std::array<EntryBox, 11> kEntryBoxes;

OrvBoxTexts ReadBoxes(const DataPage& page);
void WriteBoxes(DataPage& page, const OrvBoxTexts& boxes);

}  // namespace orvano::app

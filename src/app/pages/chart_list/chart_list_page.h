// The "Charts list" page: the charts of a folder of birth files (or of one
// CSV file of many), searchable by name, date and place; a click on a chart
// opens it on the "Data" page. The files are only read, never written.
#pragma once

#include <QString>
#include <vector>

#include "birthfiles/birth_boxes.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace orvano::app {

struct ChartListPage {
  QPushButton* BtnOpenFolder = nullptr;
  QPushButton* BtnOpenFile = nullptr;
  // Words that every shown chart holds in its name, date or place.
  QLineEdit* EditFilter = nullptr;
  // Columns "Name", "Date", "Time", "Place", "File"; the row's chart index in
  // Qt::UserRole of its first cell.
  QTableWidget* TableCharts = nullptr;
  // How many charts were read and shown, and what could not be read.
  QLabel* LabelStatus = nullptr;
  // The charts listed, in the order read.
  std::vector<birthfiles::BirthBoxes> Charts;
};

// Creates, names (for assistive tools) and lays out the page's controls on
// `page`, which owns them.
ChartListPage FillChartListPage(QWidget& page);

// Reads the charts of a folder or a file into the list and says how many
// were read and what could not be.
void ListCharts(ChartListPage& page, const QString& path);

// Hides the rows that lack any of the filter's words (any letter case).
void FilterChartList(ChartListPage& page);

// The chart of a row as shown (after sorting and filtering); nothing for a
// row outside the table.
const birthfiles::BirthBoxes* ChartOfRow(const ChartListPage& page, int row);

}  // namespace orvano::app

// The window's side of the "Charts list" page: the folder or list file is
// chosen in a dialog, and a click (or Return) on a chart opens it on the
// "Data" page and calculates it, as Open... and GO would.
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/pages/data/entry_boxes.h"
#include "app/pages/data/orv_file/orv_file.h"
#include "app/platform/remembered_folder.h"
#include "app/window/main_window.h"

namespace orvano::app {

void TFormOrvano::AddChartListPage(QWidget& sheet) {
  ChartList = FillChartListPage(sheet);
  connect(ChartList.BtnOpenFolder, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Open a folder of birth files"), RememberedFolder());
    if (folder.isEmpty()) return;
    RememberFolderOf(folder + QStringLiteral("/"));
    ListCharts(ChartList, folder);
  });
  connect(ChartList.BtnOpenFile, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(this, tr("Open a list of charts"), RememberedFolder(),
                                                      tr("Birth files (*.csv *.orv *.jhd);;All Files (*)"));
    if (file.isEmpty()) return;
    RememberFolderOf(file);
    ListCharts(ChartList, file);
  });
  connect(ChartList.EditFilter, &QLineEdit::textChanged, this, [this] { FilterChartList(ChartList); });
  connect(ChartList.TableCharts, &QTableWidget::cellClicked, this, [this](int row, int) { OpenListedChart(row); });
  connect(ChartList.TableCharts, &QTableWidget::cellActivated, this, [this](int row, int) { OpenListedChart(row); });
}

void TFormOrvano::OpenListedChart(int row) {
  const birthfiles::BirthBoxes* chart = ChartOfRow(ChartList, row);
  if (chart == nullptr) return;
  WriteBoxes(Data, BoxTextsOf(*chart));
  BtnGoClick();
}

}  // namespace orvano::app

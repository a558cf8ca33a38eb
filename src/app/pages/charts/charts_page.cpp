// The "Charts" page: natal and transit charts under a header, the
// divisional chart, the dasa list with its summary and the Ashtakavarga list.
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "analysis/result_layout.h"
#include "app/widgets/form_widgets.h"
#include "app/window/main_window.h"
#include "app/widgets/result_texts.h"
#include "chart/canvas.h"

namespace orvano::app {
namespace {

constexpr int kHeaderSectionWidth = 370;
constexpr int kAshtakSignColumnWidth = 35;

}  // namespace

void TFormOrvano::BuildChartsPage() {
  QWidget* page = TabSheetCharts;

  auto* headerModel = new QStandardItemModel(0, 2, page);
  headerModel->setHorizontalHeaderLabels({QStringLiteral("Natal Chart"),
                                          QStringLiteral("Transit Chart")});
  HeaderControl1 = new QHeaderView(Qt::Horizontal, page);
  HeaderControl1->setModel(headerModel);
  HeaderControl1->setSectionsMovable(false);
  HeaderControl1->setSectionsClickable(false);
  HeaderControl1->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  HeaderControl1->setStretchLastSection(false);
  HeaderControl1->resizeSection(0, kHeaderSectionWidth);
  HeaderControl1->resizeSection(1, kHeaderSectionWidth);
  HeaderControl1->setGeometry(0, 0, 735, 17);

  RashiMain = MakeChart(page, 4, 20, 353, 249, chart::Rgb(0xFF, 0xFF, 0xC0));
  RashiTransit = MakeChart(page, 374, 20, 353, 249, chart::Rgb(0xC0, 0xFF, 0xC0));
  RashiDivisional = MakeChart(page, 4, 272, 353, 238, chart::Rgb(0xFF, 0xC0, 0xC0));
  Label11 = MakeLabel(page, QStringLiteral("Divisional Chart"), 288, 512);

  ListViewDasa = MakeReportList(page, Headings(analysis::kDasaHeadings), {80, 80, 150});
  ListViewDasa->setGeometry(376, 272, 353, 105);
  LabelBalDasa = MakeLabel(page, QStringLiteral("LabelBalDasa"), 376, 379);

  const int w = kAshtakSignColumnWidth;
  ListViewAshtak = MakeReportList(page, Headings(analysis::kAshtakHeadings),
                                  {kDefaultColumnWidth, w, w, w, w, w, w, w, w, w, w, w, w, w});
  ListViewAshtak->setGeometry(376, 400, 353, 102);
  Label12 = MakeLabel(page, QStringLiteral("Ashtak Varga Chart"), 376, 512);
}

}  // namespace orvano::app

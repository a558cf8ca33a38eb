#include "app/pages/charts/charts_page.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "analysis/result_layout.h"
#include "app/widgets/chart_control.h"
#include "app/widgets/form_widgets.h"
#include "app/widgets/result_texts.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

constexpr int kHeaderSectionWidth = 370;
constexpr int kAshtakSignColumnWidth = 35;

QHeaderView* MakeHeader(QWidget* page) {
  auto* headerModel = new QStandardItemModel(0, 2, page);
  headerModel->setHorizontalHeaderLabels({QStringLiteral("Natal Chart"),
                                          QStringLiteral("Transit Chart")});
  auto* header = new QHeaderView(Qt::Horizontal, page);
  header->setModel(headerModel);
  header->setSectionsMovable(false);
  header->setSectionsClickable(false);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setStretchLastSection(false);
  header->resizeSection(0, kHeaderSectionWidth);
  header->resizeSection(1, kHeaderSectionWidth);
  header->setGeometry(0, 0, 735, 17);
  return header;
}

void NameControls(const ChartsPage& p) {
  NameForAssistiveTools(p.HeaderControl1, QStringLiteral("Chart titles"));
  NameForAssistiveTools(p.RashiMain, QStringLiteral("Natal chart"));
  NameForAssistiveTools(p.RashiTransit, QStringLiteral("Transit chart"));
  NameForAssistiveTools(p.RashiDivisional, QStringLiteral("Divisional chart"));
  NameForAssistiveTools(p.ListViewDasa, QStringLiteral("Dasa periods"),
       QStringLiteral("Maha dasa, antar dasa and the date each period ends"));
  NameForAssistiveTools(p.ListViewAshtak, QStringLiteral("Ashtak Varga Chart"),
       QStringLiteral("Points of each graha in the twelve signs, Aries first, and the total"));
}

}  // namespace

ChartsPage BuildChartsPage(QWidget& page, const ChartControlSetup& charts) {
  ChartsPage p;
  p.HeaderControl1 = MakeHeader(&page);
  p.RashiMain = MakeChartControl(&page, QRect(4, 20, 353, 249), chart::Rgb(0xFF, 0xFF, 0xC0), charts);
  p.RashiTransit =
      MakeChartControl(&page, QRect(374, 20, 353, 249), chart::Rgb(0xC0, 0xFF, 0xC0), charts);
  p.RashiDivisional =
      MakeChartControl(&page, QRect(4, 272, 353, 238), chart::Rgb(0xFF, 0xC0, 0xC0), charts);
  p.Label11 = MakeLabel(&page, QStringLiteral("Divisional Chart"), 288, 512);

  p.ListViewDasa = MakeReportList(&page, Headings(analysis::kDasaHeadings), {80, 80, 150});
  p.ListViewDasa->setGeometry(376, 272, 353, 105);
  p.LabelBalDasa = MakeLabel(&page, QStringLiteral("LabelBalDasa"), 376, 379);

  const int w = kAshtakSignColumnWidth;
  p.ListViewAshtak = MakeReportList(&page, Headings(analysis::kAshtakHeadings),
                                    {kDefaultColumnWidth, w, w, w, w, w, w, w, w, w, w, w, w, w});
  p.ListViewAshtak->setGeometry(376, 400, 353, 102);
  p.Label12 = MakeLabel(&page, QStringLiteral("Ashtak Varga Chart"), 376, 512);
  NameControls(p);
  return p;
}

chart::TRashi& ChartsPage::Main() const { return RashiMain->Rashi(); }
chart::TRashi& ChartsPage::Transit() const { return RashiTransit->Rashi(); }
chart::TRashi& ChartsPage::Divisional() const { return RashiDivisional->Rashi(); }

void ChartsPage::FillDasaList(const horoscope::THorosVCL& natal) {
  FillReportList(ListViewDasa, DasaRows(natal));
  LabelBalDasa->setText(DasaSummary(natal));
  LabelBalDasa->adjustSize();
}

void ChartsPage::FillAshtakList(const horoscope::THorosVCL& natal) {
  FillReportList(ListViewAshtak, AshtakRows(natal));
  LabelBalDasa->setText(DasaSummary(natal));
  LabelBalDasa->adjustSize();
}

}  // namespace orvano::app

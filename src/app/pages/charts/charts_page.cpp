#include "app/pages/charts/charts_page.h"

#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeWidget>

#include "analysis/result_layout.h"
#include "app/widgets/chart_control.h"
#include "app/widgets/form_widgets.h"
#include "app/widgets/growing_layout.h"
#include "app/widgets/result_line.h"
#include "app/widgets/result_texts.h"
#include "chart/rashi.h"
#include "chart/rashi_widget.h"
#include "horoscope/horos_vcl.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "ChartsPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(ChartsPage)
};

}  // namespace

namespace {

constexpr int kHeaderSectionWidth = 370;
constexpr int kAshtakSignColumnWidth = 35;
const QRect kNatalChartArea(4, 20, 353, 249);
// Arial 7 points, as the Data page's line under its chart.
constexpr int kCaptionFontPixels = 9;
constexpr int kCaptionHeight = 12;

// "Precise ephemeris (VSOP87 and ERFA), mean node, ayanamsa lahiri"; empty for Classic.
QString EphemerisCaption(const horoscope::THorosVCL& natal) {
  const horoscope::CalculationSettings& settings = natal.Settings();
  if (settings.Ephemeris != horoscope::EphemerisKind::Precise) return {};
  QString caption = PageText::tr("Precise ephemeris (VSOP87 and ERFA), %1 node")
                        .arg(settings.Node == ephemeris::NodeKind::True ? QStringLiteral("true")
                                                                        : QStringLiteral("mean"));
  // The ayanamsa too, so the chart names every setting it was calculated with.
  caption += QStringLiteral(", ") + PageText::tr("ayanamsa %1").arg(QString::fromLatin1(ephemeris::PreciseAyanamsaName(settings.Ayanamsa)));
  if (!natal.PlutoValid()) caption += PageText::tr("; Pluto approximate outside %1").arg(QStringLiteral("1885\u20132099"));
  return caption;
}

QLabel* MakeCaption(QWidget* page) {
  auto* caption = new QLabel(page);
  QFont small = caption->font();
  small.setPixelSize(kCaptionFontPixels);
  caption->setFont(small);
  caption->setGeometry(kNatalChartArea.left(), kNatalChartArea.bottom() + 1 - kCaptionHeight,
                       kNatalChartArea.width(), kCaptionHeight);
  caption->hide();
  return caption;
}

QHeaderView* MakeHeader(QWidget* page) {
  auto* headerModel = new QStandardItemModel(0, 2, page);
  headerModel->setHorizontalHeaderLabels({PageText::tr("Natal Chart"),
                                          PageText::tr("Transit Chart")});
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
  NameForAssistiveTools(p.HeaderControl1, PageText::tr("Chart titles"));
  NameForAssistiveTools(p.RashiMain, PageText::tr("Natal chart"));
  NameForAssistiveTools(p.RashiTransit, PageText::tr("Transit chart"));
  NameForAssistiveTools(p.RashiDivisional, PageText::tr("Divisional chart"));
  MakeResultLine(*p.LabelEphemeris, PageText::tr("Ephemeris of the natal chart"));
  MakeResultLine(*p.LabelBalDasa, PageText::tr("Dasa balance"));
  NameForAssistiveTools(p.ListViewDasa, PageText::tr("Dasa periods"),
       PageText::tr("Maha dasa, antar dasa and the date each period ends"));
  NameForAssistiveTools(p.ListViewAshtak, PageText::tr("Ashtak Varga Chart"),
       PageText::tr("Points of each graha in the twelve signs, Aries first, and the total"));
}

}  // namespace

ChartsPage BuildChartsPage(QWidget& page, const ChartControlSetup& charts) {
  ChartsPage p;
  p.HeaderControl1 = MakeHeader(&page);
  p.RashiMain = MakeChartControl(&page, kNatalChartArea, chart::Rgb(0xFF, 0xFF, 0xC0), charts);
  p.RashiTransit =
      MakeChartControl(&page, QRect(374, 20, 353, 249), chart::Rgb(0xC0, 0xFF, 0xC0), charts);
  p.RashiDivisional =
      MakeChartControl(&page, QRect(4, 272, 353, 238), chart::Rgb(0xFF, 0xC0, 0xC0), charts);
  p.Label11 = MakeLabel(&page, PageText::tr("Divisional Chart"), 288, 512);

  p.ListViewDasa = MakeReportList(&page, Headings(analysis::kDasaHeadings), {80, 80, 150});
  p.ListViewDasa->setGeometry(376, 272, 353, 105);
  p.LabelBalDasa = MakeLabel(&page, QStringLiteral("LabelBalDasa"), 376, 379);

  const int w = kAshtakSignColumnWidth;
  p.ListViewAshtak = MakeReportList(&page, Headings(analysis::kAshtakHeadings),
                                    {kDefaultColumnWidth, w, w, w, w, w, w, w, w, w, w, w, w, w});
  p.ListViewAshtak->setGeometry(376, 400, 353, 102);
  p.Label12 = MakeLabel(&page, PageText::tr("Ashtak Varga Chart"), 376, 512);
  p.LabelEphemeris = MakeCaption(&page);
  NameControls(p);
  return p;
}

chart::TRashi& ChartsPage::Main() const { return RashiMain->Rashi(); }
chart::TRashi& ChartsPage::Transit() const { return RashiTransit->Rashi(); }
chart::TRashi& ChartsPage::Divisional() const { return RashiDivisional->Rashi(); }

void ChartsPage::FillDasaList(const horoscope::THorosVCL& natal) {
  FillReportList(ListViewDasa, DasaRows(natal));
  LabelBalDasa->setText(DasaSummary(natal));
}

void ChartsPage::FillAshtakList(const horoscope::THorosVCL& natal) {
  FillReportList(ListViewAshtak, AshtakRows(natal));
  LabelBalDasa->setText(DasaSummary(natal));
}

// The caption takes its line from the chart's foot, so nothing else on the page moves.
void ChartsPage::ShowEphemerisCaption(const horoscope::THorosVCL& natal) {
  const QString caption = EphemerisCaption(natal);
  LabelEphemeris->setText(caption);
  LabelEphemeris->setVisible(!caption.isEmpty());
  Layout->SetClassicRect(RashiMain,
                         caption.isEmpty() ? kNatalChartArea : kNatalChartArea.adjusted(0, 0, 0, -kCaptionHeight));
}

}  // namespace orvano::app

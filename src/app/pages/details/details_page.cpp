#include "app/pages/details/details_page.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/kp_tables.h"
#include "analysis/result_layout.h"
#include "app/pages/details/sunrise_lines.h"
#include "app/widgets/form_widgets.h"
#include "app/widgets/result_texts.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "DetailsPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(DetailsPage)
};

}  // namespace

namespace {

constexpr int kDetailsListHeight = 285;
constexpr int kSplitterWidth = 3;

QString Text(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// The Lagna and Sun..Pluto with their sign, star, sub and sub-sub lords.
QList<QStringList> KpLordRows(const horoscope::THorosVCL& natal) {
  QList<QStringList> rows;
  const auto lords = analysis::KpBodiesOf(natal);
  for (std::size_t body = 0; body < lords.size(); ++body) {
    const analysis::KpLords& l = lords[body];
    rows.append({Text(analysis::LordName(static_cast<int>(body))), Text(analysis::LordName(l.signLord)),
                 Text(analysis::LordName(l.starLord)), Text(analysis::LordName(l.subLord)),
                 Text(analysis::LordName(l.subSubLord))});
  }
  return rows;
}

void FitColumns(QTreeWidget& list) {
  for (int column = 0; column < list.columnCount(); ++column) list.resizeColumnToContents(column);
}

}  // namespace

DetailsPage BuildDetailsPage(QWidget& page, int pageHeight) {
  DetailsPage p;
  auto* layout = new QVBoxLayout(&page);
  layout->setContentsMargins(0, 0, 0, 0);
  p.SplitterOne = new QSplitter(Qt::Vertical, &page);
  p.SplitterOne->setHandleWidth(kSplitterWidth);
  p.SplitterOne->setChildrenCollapsible(false);
  layout->addWidget(p.SplitterOne);

  p.SplitterMemo = new QSplitter(Qt::Horizontal, p.SplitterOne);
  p.SplitterMemo->setHandleWidth(kSplitterWidth);
  p.SplitterMemo->setChildrenCollapsible(false);
  p.MemoMain = MakeMemo(p.SplitterMemo, true);
  const int c = kDefaultColumnWidth;
  p.ListViewKp = MakeReportList(p.SplitterMemo,
                                {PageText::tr("Graha"), PageText::tr("Sign Lord"), PageText::tr("Star Lord"),
                                 PageText::tr("Sub Lord"), PageText::tr("Sub-Sub Lord")},
                                {c, 60, 60, 60, 75});
  p.SplitterMemo->addWidget(p.MemoMain);
  p.SplitterMemo->addWidget(p.ListViewKp);
  p.SplitterMemo->setStretchFactor(0, 1);
  p.SplitterMemo->setStretchFactor(1, 0);
  p.ListViewMain = MakeReportList(p.SplitterOne, Headings(analysis::kDetailsHeadings),
                                  {c, 60, c, c, c, c, 65, c, c, 60, 60, 60});
  p.SplitterOne->addWidget(p.SplitterMemo);
  p.SplitterOne->addWidget(p.ListViewMain);
  p.SplitterOne->setStretchFactor(0, 1);
  p.SplitterOne->setStretchFactor(1, 0);
  p.SplitterOne->setSizes({pageHeight - kDetailsListHeight - kSplitterWidth, kDetailsListHeight});

  // A caret that moves line by line, for the keyboard alone.
  p.MemoMain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  p.MemoMain->setAccessibleName(PageText::tr("Horoscope details"));
  p.ListViewMain->setAccessibleName(PageText::tr("Planet details"));
  p.ListViewKp->setAccessibleName(PageText::tr("KP lords"));
  p.ListViewKp->setAccessibleDescription(
      PageText::tr("The sign, star, sub and sub-sub lord of the Lagna and of each body"));
  return p;
}

void DetailsPage::FillMemo(const horoscope::THorosVCL& natal) {
  MemoMain->clear();
  for (const QString& line : MemoLines(natal)) MemoMain->appendPlainText(line);
  for (const QString& line : SunriseLines(natal)) MemoMain->appendPlainText(line);
  MemoMain->moveCursor(QTextCursor::Start);
}

// Sign names, directions and nakshatras differ in length from chart to
// chart; each column is made as wide as its longest text or its heading.
void DetailsPage::FillDetailsList(const horoscope::THorosVCL& natal) {
  FillReportList(ListViewMain, DetailsRows(natal));
  FitColumns(*ListViewMain);
  FillReportList(ListViewKp, KpLordRows(natal));
  FitColumns(*ListViewKp);
  // The KP lords keep the width of their columns (and of a vertical scroll
  // bar, should the rows not fit), whether or not the page was laid out yet;
  // the memo takes the rest.
  int kpWidth = 2 * ListViewKp->frameWidth() + ListViewKp->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int column = 0; column < ListViewKp->columnCount(); ++column) kpWidth += ListViewKp->columnWidth(column);
  ListViewKp->setMinimumWidth(kpWidth);
  const QList<int> sizes = SplitterMemo->sizes();
  const int total = sizes.value(0) + sizes.value(1);
  if (total > kpWidth) SplitterMemo->setSizes({total - kpWidth, kpWidth});
}

}  // namespace orvano::app

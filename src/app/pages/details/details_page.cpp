#include "app/pages/details/details_page.h"

#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "analysis/result_layout.h"
#include "app/widgets/form_widgets.h"
#include "app/widgets/result_texts.h"

namespace orvano::app {
namespace {

constexpr int kDetailsListHeight = 285;
constexpr int kSplitterWidth = 3;

}  // namespace

DetailsPage BuildDetailsPage(QWidget& page, int pageHeight) {
  DetailsPage p;
  auto* layout = new QVBoxLayout(&page);
  layout->setContentsMargins(0, 0, 0, 0);
  p.SplitterOne = new QSplitter(Qt::Vertical, &page);
  p.SplitterOne->setHandleWidth(kSplitterWidth);
  p.SplitterOne->setChildrenCollapsible(false);
  layout->addWidget(p.SplitterOne);

  p.MemoMain = MakeMemo(p.SplitterOne, true);
  const int c = kDefaultColumnWidth;
  p.ListViewMain = MakeReportList(p.SplitterOne, Headings(analysis::kDetailsHeadings),
                                  {c, 60, c, c, c, c, 65, c, c, 60, 60, 60});
  p.SplitterOne->addWidget(p.MemoMain);
  p.SplitterOne->addWidget(p.ListViewMain);
  p.SplitterOne->setStretchFactor(0, 1);
  p.SplitterOne->setStretchFactor(1, 0);
  p.SplitterOne->setSizes({pageHeight - kDetailsListHeight - kSplitterWidth, kDetailsListHeight});

  // A caret that moves line by line, for the keyboard alone.
  p.MemoMain->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  p.MemoMain->setAccessibleName(QStringLiteral("Horoscope details"));
  p.ListViewMain->setAccessibleName(QStringLiteral("Planet details"));
  return p;
}

void DetailsPage::FillMemo(const horoscope::THorosVCL& natal) {
  MemoMain->clear();
  for (const QString& line : MemoLines(natal)) MemoMain->appendPlainText(line);
  MemoMain->moveCursor(QTextCursor::Start);
}

// Sign names, directions and nakshatras differ in length from chart to
// chart; each column is made as wide as its longest text or its heading.
void DetailsPage::FillDetailsList(const horoscope::THorosVCL& natal) {
  FillReportList(ListViewMain, DetailsRows(natal));
  for (int column = 0; column < ListViewMain->columnCount(); ++column)
    ListViewMain->resizeColumnToContents(column);
}

}  // namespace orvano::app

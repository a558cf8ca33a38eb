// The "Details", "Celtic" and "About Orvano" pages.
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/pages/celtic/celtic_wheel.h"
#include "app/widgets/form_widgets.h"
#include "analysis/result_layout.h"
#include "app/window/main_window.h"
#include "app/widgets/result_texts.h"
#include "app/widgets/turl.h"

namespace orvano::app {
namespace {

constexpr int kDetailsListHeight = 285;
constexpr int kSplitterWidth = 3;

}  // namespace

void TFormOrvano::BuildDetailsPage() {
  auto* layout = new QVBoxLayout(TabSheetDetails);
  layout->setContentsMargins(0, 0, 0, 0);
  SplitterOne = new QSplitter(Qt::Vertical, TabSheetDetails);
  SplitterOne->setHandleWidth(kSplitterWidth);
  SplitterOne->setChildrenCollapsible(false);
  layout->addWidget(SplitterOne);

  MemoMain = MakeMemo(SplitterOne, true);
  const int c = kDefaultColumnWidth;
  ListViewMain = MakeReportList(SplitterOne, Headings(analysis::kDetailsHeadings),
                                {c, 60, c, c, c, c, 65, c, c, 60, 60, 60});
  SplitterOne->addWidget(MemoMain);
  SplitterOne->addWidget(ListViewMain);
  SplitterOne->setStretchFactor(0, 1);
  SplitterOne->setStretchFactor(1, 0);
  const int pageHeight = PageControlMain->height() - PageControlMain->tabBar()->sizeHint().height();
  SplitterOne->setSizes({pageHeight - kDetailsListHeight - kSplitterWidth, kDetailsListHeight});
}

void TFormOrvano::BuildCelticPage() {
  QWidget* page = TabSheetCeltic;
  ImageCeltic = new QLabel(page);
  ImageCeltic->setGeometry(8, 8, kCelticPictureSize, kCelticPictureSize);
  ImageCeltic->setPixmap(QPixmap::fromImage(celticPicture_));

  Image1 = MakePicture(page, QStringLiteral(":/orvano/trees.svg"), 528, 8, 201, 73);
  MemoTree = MakeMemo(page, false);
  MemoTree->setGeometry(528, 88, 201, 433);
  MemoTree->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  MemoTree->setPlainText(QStringLiteral("MemoTree"));
}

void TFormOrvano::BuildAboutPage() {
  About = FillAboutPage(*TabSheetAbout);
  if (services_.links == nullptr) return;
  for (TURL* link : About.Links) link->SetLinkOpener(*services_.links);
  About.urlhelp->SetLinkOpener(*services_.links);
}

}  // namespace orvano::app

// The result views: the memo and planet list of the "Details" page, the
// dasa and Ashtakavarga lists of the "Charts" page and the "Celtic" page.
// Each reads the horoscope that RashiMain shows and fills its view anew.
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "app/celtic_description.h"
#include "app/celtic_tree.h"
#include "app/celtic_wheel.h"
#include "app/main_window.h"
#include "app/result_texts.h"
#include "chart/rashi.h"

namespace orvano::app {
namespace {

void FillList(QTreeWidget* list, const QList<ListRow>& rows) {
  list->clear();
  QList<QTreeWidgetItem*> items;
  for (const ListRow& row : rows) items << new QTreeWidgetItem(row);
  list->addTopLevelItems(items);
}

}  // namespace

void TFormOrvano::FillMemo() {
  MemoMain->clear();
  for (const QString& line : MemoLines(*Main().Horoscope())) MemoMain->appendPlainText(line);
  MemoMain->moveCursor(QTextCursor::Start);
}

// Sign names, directions and nakshatras differ in length from chart to
// chart; each column is made as wide as its longest text or its heading.
void TFormOrvano::FillDetailsList() {
  FillList(ListViewMain, DetailsRows(*Main().Horoscope()));
  for (int column = 0; column < ListViewMain->columnCount(); ++column)
    ListViewMain->resizeColumnToContents(column);
}

void TFormOrvano::FillDasaList() {
  const horoscope::THorosVCL& h = *Main().Horoscope();
  FillList(ListViewDasa, DasaRows(h));
  LabelBalDasa->setText(DasaSummary(h));
  LabelBalDasa->adjustSize();
}

void TFormOrvano::FillAshtakList() {
  const horoscope::THorosVCL& h = *Main().Horoscope();
  FillList(ListViewAshtak, AshtakRows(h));
  LabelBalDasa->setText(DasaSummary(h));
  LabelBalDasa->adjustSize();
}

// The wheel is drawn before the date is looked up: a date that does not
// exist leaves the new wheel and the previous tree lines.
void TFormOrvano::ShowCeltic() {
  DrawCelticPicture(celticPicture_, Main().Horoscope()->BodyLongitude);
  ImageCeltic->setPixmap(QPixmap::fromImage(celticPicture_));
  const int tree = TreeIndexOfTexts(EditYear->text(), EditMonth->text(), EditDay->text());
  ImageCeltic->setAccessibleDescription(
      CelticWheelDescription(Main().Horoscope()->BodyLongitude, tree));
  MemoTree->clear();
  for (const QString& line : TreeMemoLines(tree)) MemoTree->appendPlainText(line);
  MemoTree->moveCursor(QTextCursor::Start);
}

void TFormOrvano::FillAllViews() {
  mainChartPlace_ = EditAddress->text();
  FillMemo();
  FillDetailsList();
  FillDasaList();
  FillAshtakList();
  ShowCeltic();
  Transits->Refresh();
}

}  // namespace orvano::app

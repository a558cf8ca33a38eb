// The result views: the memo and planet list of the "Details" page, the
// dasa and Ashtakavarga lists of the "Charts" page. Each reads the horoscope
// that RashiMain shows, empties its view and fills it completely.
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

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
}

void TFormOrvano::FillDetailsList() { FillList(ListViewMain, DetailsRows(*Main().Horoscope())); }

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

void TFormOrvano::FillAllViews() {
  FillMemo();
  FillDetailsList();
  FillDasaList();
  FillAshtakList();
  ShowCeltic();
}

}  // namespace orvano::app

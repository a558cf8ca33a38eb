#include "app/widgets/form_widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTreeWidget>

namespace orvano::app {

void NameForAssistiveTools(QWidget* control, const QString& name, const QString& description) {
  control->setAccessibleName(name);
  if (!description.isEmpty()) control->setAccessibleDescription(description);
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* MakeWrappedLabel(QWidget* parent, const QString& text, int left, int top, int width) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(left, top, width, label->heightForWidth(width));
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, int left, int top, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setGeometry(left, top, width, kEditHeight);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, int left, int top, int width,
                        int height) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, top, width, height);
  return button;
}

QPlainTextEdit* MakeMemo(QWidget* parent, bool verticalScrollBar) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setReadOnly(true);
  memo->viewport()->setCursor(Qt::ArrowCursor);
  if (verticalScrollBar) memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

QTreeWidget* MakeReportList(QWidget* parent, const QStringList& headings,
                            std::initializer_list<int> widths) {
  auto* list = new QTreeWidget(parent);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->header()->setStretchLastSection(false);
  list->header()->setSectionsMovable(false);
  list->setHeaderLabels(headings);
  int column = 0;
  for (const int width : widths) list->setColumnWidth(column++, width);
  return list;
}

QLabel* MakePicture(QWidget* parent, const QString& svgResource, int left, int top, int width,
                    int height) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(left, top, width, height);
  QSvgRenderer renderer(svgResource);
  const qreal ratio = parent->devicePixelRatioF();
  QPixmap pixmap(QSize(width, height) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter, QRectF(0, 0, width, height));
  painter.end();
  picture->setPixmap(pixmap);
  return picture;
}

void FillReportList(QTreeWidget* list, const QList<QStringList>& rows) {
  list->clear();
  QList<QTreeWidgetItem*> items;
  for (const QStringList& row : rows) items << new QTreeWidgetItem(row);
  list->addTopLevelItems(items);
}

}  // namespace orvano::app

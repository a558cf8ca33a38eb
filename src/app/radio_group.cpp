#include "app/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace orvano::app {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(6, 2, 2, 2);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  const qsizetype count = items.size();
  const qsizetype rows = (count + columns - 1) / columns;
  for (qsizetype i = 0; i < count; ++i) {
    auto* button = new QRadioButton(items[i], this);
    const int id = static_cast<int>(i);
    buttons_->addButton(button, id);
    grid->addWidget(button, static_cast<int>(i % rows), static_cast<int>(i / rows));
  }
  for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
  connect(buttons_, &QButtonGroup::idClicked, this, [this] { emit Clicked(); });
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}

int RadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }

}  // namespace orvano::app

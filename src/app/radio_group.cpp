#include "app/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QProxyStyle>
#include <QRadioButton>

namespace orvano::app {
namespace {

// Narrow columns: the items' text sits close to its button.
class CompactRadioStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_RadioButtonLabelSpacing) return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(1, 0, 0, 0);
  grid->setHorizontalSpacing(0);
  grid->setVerticalSpacing(0);
  auto* compact = new CompactRadioStyle;
  compact->setParent(this);
  const qsizetype count = items.size();
  const qsizetype rows = (count + columns - 1) / columns;
  for (qsizetype i = 0; i < count; ++i) {
    auto* button = new QRadioButton(items[i], this);
    button->setStyle(compact);
    const int id = static_cast<int>(i);
    buttons_->addButton(button, id);
    grid->addWidget(button, static_cast<int>(i % rows), static_cast<int>(i / rows));
  }
  for (int c = 0; c < columns; ++c) grid->setColumnStretch(c, 1);
  connect(buttons_, &QButtonGroup::idClicked, this, [this] { emit Clicked(); });
  connect(buttons_, &QButtonGroup::idToggled, this, [this] { KeepTabStopOnChoice(); });
  KeepTabStopOnChoice();
}

// Tab enters the group at the chosen item, so Space there changes nothing;
// the arrow keys move the choice among the items.
void RadioGroup::KeepTabStopOnChoice() {
  QAbstractButton* stop = buttons_->checkedButton();
  if (stop == nullptr) stop = buttons_->button(0);
  for (QAbstractButton* button : buttons_->buttons())
    button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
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

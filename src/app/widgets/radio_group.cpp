#include "app/widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QProxyStyle>
#include <QRadioButton>
#include <QPainter>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace orvano::app {
namespace {

// Narrow columns: the items' text sits close to its button. The ring of an
// item stands out from the window in either colour scheme.
class CompactRadioStyle final : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    if (metric == PM_RadioButtonLabelSpacing) return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  // The style draws the ring in the window colour darkened by a third, which
  // on a dark window all but vanishes (about 1.1:1). The indicator is drawn
  // here instead: a ring mostly of the text colour, which stands out at least
  // 3:1 from the window, the tab page and the fill in either colour scheme.
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_IndicatorRadioButton) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    const QPalette& palette = option->palette;
    const QColor fill = option->state & State_Sunken ? palette.color(QPalette::Midlight)
                                                      : palette.color(QPalette::Base);
    const bool keyboardFocus =
        (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
    const QColor ring = keyboardFocus ? palette.color(QPalette::Highlight)
                                      : Blend(palette.color(QPalette::Text), fill, kRingTextShare);
    // A 1-pixel ring through the centres of the square's edge pixels stays sharp.
    const QRectF square = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal side = std::min(square.width(), square.height());
    const QRectF circle(square.center() - QPointF(side, side) / 2, QSizeF(side, side));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(ring, 1.0));
    painter->setBrush(fill);
    painter->drawEllipse(circle);
    if (option->state & State_On) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(palette.color(QPalette::Text));
      const qreal dot = side * kDotShare;
      painter->drawEllipse(QRectF(circle.center() - QPointF(dot, dot) / 2, QSizeF(dot, dot)));
    }
    painter->restore();
  }

 private:
  static constexpr double kRingTextShare = 0.8;
  static constexpr double kDotShare = 0.45;

  static QColor Blend(const QColor& a, const QColor& b, double shareOfA) {
    const auto mix = [shareOfA](int x, int y) {
      return static_cast<int>(std::lround(x * shareOfA + y * (1.0 - shareOfA)));
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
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
    connect(button, &QRadioButton::pressed, this, [this] { clickUnderway_ = true; });
    connect(button, &QRadioButton::released, this, [this] { clickUnderway_ = false; });
    connect(button, &QRadioButton::toggled, this, [this](bool checked) { ItemToggled(checked); });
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

// A click (mouse, keyboard or arrow keys) toggles its item between its
// pressed and released signals and reports itself; only other choices are
// reported here.
void RadioGroup::ItemToggled(bool checked) {
  if (checked && !clickUnderway_ && !choosingQuietly_) emit Clicked();
}

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  choosingQuietly_ = true;
  if (QAbstractButton* button = buttons_->button(index)) button->setChecked(true);
  choosingQuietly_ = false;
}

QRadioButton* RadioGroup::Item(int index) const {
  return qobject_cast<QRadioButton*>(buttons_->button(index));
}

int RadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }

}  // namespace orvano::app

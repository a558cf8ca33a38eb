#include "app/widgets/growing_layout.h"

#include <QWidget>
#include <cmath>

namespace orvano::app {

QRect GrownRect(const QRect& classic, const Growth& growth, const QSize& extra) {
  const auto share = [](double part, int room) { return static_cast<int>(std::lround(part * room)); };
  const int dx = std::max(0, extra.width());
  const int dy = std::max(0, extra.height());
  const int left = classic.left() + share(growth.left, dx);
  const int top = classic.top() + share(growth.top, dy);
  const int right = classic.left() + classic.width() + share(growth.right, dx);
  const int bottom = classic.top() + classic.height() + share(growth.bottom, dy);
  return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

GrowingLayout::GrowingLayout(QWidget& page, const QSize& classicSize) : QLayout(&page), classicSize_(classicSize) {
  setContentsMargins(0, 0, 0, 0);
}

void GrowingLayout::AdoptChildren() {
  for (QWidget* child : parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!child->isWindow() && Find(child) == nullptr) placed_.push_back({child, child->geometry(), {}});
}

GrowingLayout::Placed* GrowingLayout::Find(QWidget* control) {
  for (Placed& entry : placed_)
    if (entry.control == control) return &entry;
  return nullptr;
}

void GrowingLayout::SetGrowth(QWidget* control, const Growth& growth) {
  if (Placed* entry = Find(control)) entry->growth = growth;
  invalidate();
}

void GrowingLayout::Place(QWidget* control, const QRect& classic, const Growth& growth) {
  if (Placed* entry = Find(control)) {
    entry->classic = classic;
    entry->growth = growth;
  } else {
    placed_.push_back({control, classic, growth});
  }
  PlaceAll(geometry());
}

void GrowingLayout::SetClassicRect(QWidget* control, const QRect& classic) {
  if (Placed* entry = Find(control)) {
    entry->classic = classic;
    PlaceAll(geometry());
  }
}

// The controls are placed by their own rectangles, hidden ones too, so the
// layout holds no items of its own.
void GrowingLayout::addItem(QLayoutItem* item) { delete item; }
QLayoutItem* GrowingLayout::itemAt(int) const { return nullptr; }
QLayoutItem* GrowingLayout::takeAt(int) { return nullptr; }
int GrowingLayout::count() const { return 0; }
QSize GrowingLayout::sizeHint() const { return classicSize_; }
QSize GrowingLayout::minimumSize() const { return classicSize_; }

void GrowingLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  PlaceAll(rect);
}

// Before the page was first laid out its controls stand at their classic places.
void GrowingLayout::PlaceAll(const QRect& rect) {
  const QSize extra = rect.isValid() ? rect.size() - classicSize_ : QSize();
  for (const Placed& entry : placed_)
    if (entry.control) entry.control->setGeometry(GrownRect(entry.classic, entry.growth, extra).translated(rect.topLeft()));
}

}  // namespace orvano::app

#include "app/widgets/page_tabs.h"

#include <QKeyEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>
#include <algorithm>

namespace orvano::app {
namespace {

QStyleOptionTab TabOption(const PageTab& tab) {
  QStyleOptionTab option;
  option.initFrom(&tab);
  option.text = tab.text();
  option.shape = QTabBar::RoundedNorth;
  option.position = QStyleOptionTab::Middle;
  option.state &= ~QStyle::State_HasFocus;
  if (tab.isChecked()) option.state |= QStyle::State_Selected;
  if (tab.hasFocus()) option.state |= QStyle::State_HasFocus;
  return option;
}

}  // namespace

// A tab widget counts its tab bar's height even while the bar is hidden.
QSize PageStack::sizeHint() const {
  return QTabWidget::sizeHint() - QSize(0, tabBar()->isHidden() ? tabBar()->sizeHint().height() : 0);
}

QSize PageStack::minimumSizeHint() const {
  return QTabWidget::minimumSizeHint() - QSize(0, tabBar()->isHidden() ? tabBar()->minimumSizeHint().height() : 0);
}

PageTab::PageTab(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setCheckable(true);
  setAutoExclusive(true);
}

QSize PageTab::sizeHint() const {
  const QStyleOptionTab option = TabOption(*this);
  const QFontMetrics metrics = fontMetrics();
  const int spacing = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
  const QSize contents(metrics.horizontalAdvance(text()) + spacing,
                       metrics.height() + style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this));
  return style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this);
}

QSize PageTab::CompactSize() const {
  // Five pixels either side keep neighbouring captions apart.
  constexpr int kCompactSpacing = 10;
  return {fontMetrics().horizontalAdvance(text()) + kCompactSpacing, sizeHint().height()};
}

void PageTab::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const QStyleOptionTab option = TabOption(*this);
  // The style's shape, and the caption centred in the whole tab: the style
  // would keep its own margins and cut the caption of a compact tab.
  painter.drawControl(QStyle::CE_TabBarTabShape, option);
  QRect caption = rect();
  if (isChecked()) caption.setBottom(caption.bottom() - style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &option, this));
  painter.drawItemText(caption, Qt::AlignCenter | Qt::TextHideMnemonic, palette(), isEnabled(), text(), QPalette::WindowText);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(3, 3, -3, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

void PageTab::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up: emit StepAsked(-1); return;
    case Qt::Key_Right:
    case Qt::Key_Down: emit StepAsked(1); return;
    default: QAbstractButton::keyPressEvent(event);
  }
}

PageTabs::PageTabs(QTabWidget& pages, QWidget* parent) : QWidget(parent), pages_(pages) {
  setObjectName(QStringLiteral("PageTabs"));
  setAccessibleName(tr("Pages"));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::TabWidget);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  pages.tabBar()->hide();
  const int count = pages.count();
  for (int index = 0; index < count; ++index) {
    auto* tab = new PageTab(pages.tabText(index), this);
    tab->setAccessibleName(pages.tabText(index));
    tab->setAccessibleDescription(tr("Page %1 of %2; Ctrl+Tab or Ctrl+Page Down and Ctrl+Shift+Tab or "
                                     "Ctrl+Page Up change the page").arg(index + 1).arg(count));
    connect(tab, &PageTab::clicked, &pages, [&pages, index] { pages.setCurrentIndex(index); });
    connect(tab, &PageTab::StepAsked, this, [this](int step) { Step(step); });
    tabs_ << tab;
  }
  connect(&pages, &QTabWidget::currentChanged, this, [this](int index) { ShowCurrent(index); });
  ShowCurrent(pages.currentIndex());
}

void PageTabs::Step(int step) {
  const int count = pages_.count();
  if (count == 0) return;
  pages_.setCurrentIndex(((pages_.currentIndex() + step) % count + count) % count);
  if (PageTab* tab = Tab(pages_.currentIndex())) tab->setFocus(Qt::TabFocusReason);
}

// Only the current page's size counts for the window: a page shown later
// may ask for more room, and the window scrolls it then.
void PageTabs::ShowCurrent(int index) {
  for (int i = 0; i < pages_.count(); ++i) {
    const QSizePolicy::Policy policy = i == index ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    pages_.widget(i)->setSizePolicy(policy, policy);
  }
  for (int i = 0; i < Count(); ++i) {
    tabs_[i]->setChecked(i == index);
    tabs_[i]->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

QList<QRect> PageTabs::Places(int width) const {
  int naturalWidth = 0;
  for (const PageTab* tab : tabs_) naturalWidth += tab->sizeHint().width();
  const bool compact = naturalWidth > width;
  QList<QRect> places;
  int x = 0;
  int y = 0;
  int rowHeight = 0;
  for (const PageTab* tab : tabs_) {
    const QSize size = compact ? tab->CompactSize() : tab->sizeHint();
    if (x > 0 && x + size.width() > width) {
      x = 0;
      y += rowHeight;
      rowHeight = 0;
    }
    places << QRect(QPoint(x, y), size);
    x += size.width();
    rowHeight = std::max(rowHeight, size.height());
  }
  return places;
}

int PageTabs::heightForWidth(int width) const {
  int bottom = 0;
  for (const QRect& place : Places(width)) bottom = std::max(bottom, place.bottom() + 1);
  return bottom;
}

QSize PageTabs::sizeHint() const {
  int width = 0;
  for (const PageTab* tab : tabs_) width += tab->sizeHint().width();
  return {width, heightForWidth(width)};
}

QSize PageTabs::minimumSizeHint() const {
  int widest = 0;
  for (const PageTab* tab : tabs_) widest = std::max(widest, tab->CompactSize().width());
  return {widest, heightForWidth(widest)};
}

void PageTabs::resizeEvent(QResizeEvent*) {
  const QList<QRect> places = Places(width());
  for (int i = 0; i < Count(); ++i) tabs_[i]->setGeometry(places[i]);
}

}  // namespace orvano::app

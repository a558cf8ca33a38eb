#include "app/platform/window_geometry.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>

namespace orvano::app {
namespace {

const QString kPlaceKey = QStringLiteral("window/geometry");
const QString kMaximisedKey = QStringLiteral("window/maximised");

}  // namespace

QRect FitInside(const QRect& wanted, const QRect& available) {
  if (!available.isValid()) return wanted;
  const QSize size = wanted.size().boundedTo(available.size());
  const int left = std::clamp(wanted.left(), available.left(), available.left() + available.width() - size.width());
  const int top = std::clamp(wanted.top(), available.top(), available.top() + available.height() - size.height());
  return {QPoint(left, top), size};
}

void WindowGeometryMemory::Restore(QWidget& window, const QSize& defaultSize) const {
  const QScreen* screen = window.screen();
  const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
  QRect wanted = settings_.value(kPlaceKey).toRect();
  if (!wanted.isValid() || wanted.width() <= 0 || wanted.height() <= 0) {
    wanted = QRect(QPoint(), defaultSize);
    if (available.isValid()) wanted.moveCenter(available.center());
  }
  window.setGeometry(FitInside(wanted, available));
  if (settings_.value(kMaximisedKey, false).toBool()) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void WindowGeometryMemory::Remember(const QWidget& window) {
  // The size it returns to from maximised, so that the next run can too.
  settings_.setValue(kPlaceKey, window.isMaximized() ? window.normalGeometry() : window.geometry());
  settings_.setValue(kMaximisedKey, window.isMaximized());
}

}  // namespace orvano::app

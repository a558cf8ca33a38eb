#include "app/widgets/turl.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>

namespace orvano::app {

bool IsLinkCaption(const QString& caption) {
  static const std::array<QString, 4> kPrefixes = {
      QStringLiteral("HTTP:/"), QStringLiteral("MAILTO"), QStringLiteral("FTP://"),
      QStringLiteral("FILE:/")};
  const QString head = caption.left(6).toUpper();
  for (const QString& prefix : kPrefixes) {
    if (head == prefix) return true;
  }
  return false;
}

TURL::TURL(QWidget* parent)
    : QLabel(parent), plainColor_(palette().color(QPalette::WindowText)),
      opener_(&TheDesktopLinkOpener()) {
  QFont plain = font();
  plain.setBold(false);
  plain.setItalic(false);
  plain.setUnderline(false);
  plain.setStrikeOut(false);
  setFont(plain);
  setTextFormat(Qt::PlainText);  // an address is never markup
}

void TURL::SetLinkColor(const QColor& color) {
  linkColor_ = color;
  update();
}

void TURL::OpenLink() { opener_->Open(text()); }

void TURL::FollowCaption() {
  isLink_ = IsLinkCaption(text());
  QFont styled = font();
  styled.setUnderline(isLink_);
  if (styled != font()) setFont(styled);
  const QColor color = isLink_ ? linkColor_ : plainColor_;
  if (palette().color(QPalette::WindowText) != color) {
    QPalette colored = palette();
    colored.setColor(QPalette::WindowText, color);
    setPalette(colored);
  }
  const Qt::CursorShape shape = isLink_ ? Qt::PointingHandCursor : Qt::ArrowCursor;
  if (cursor().shape() != shape) setCursor(shape);
}

void TURL::paintEvent(QPaintEvent* event) {
  FollowCaption();
  const QRect box = contentsRect();
  if (wordWrap() || fontMetrics().horizontalAdvance(text()) <= box.width()) {
    QLabel::paintEvent(event);
    return;
  }
  // An address longer than the label is shown shortened in the middle; the
  // caption itself, which a press opens, stays whole.
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(box, static_cast<int>(alignment()),
                   fontMetrics().elidedText(text(), Qt::ElideMiddle, box.width()));
}

void TURL::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(event);
    return;
  }
  event->accept();
  OpenLink();
}

}  // namespace orvano::app

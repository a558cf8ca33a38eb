#include "app/pages/about/about_logo.h"

#include <QFont>
#include <QPainter>
#include <QtMath>

namespace orvano::app {

QPixmap OrvanoLogo() {
  QPixmap logo(kLogoWidth, kLogoHeight);
  logo.fill(QColor(0x1E, 0x2A, 0x5A));
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);

  const QPointF centre(kLogoWidth / 2.0, 74.0);
  const double outer = 62.0;
  const double inner = 40.0;
  painter.setPen(QPen(QColor(0xF2, 0xC9, 0x4C), 2.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, outer, outer);
  painter.drawEllipse(centre, inner, inner);
  for (int sign = 0; sign < 12; ++sign) {
    const double angle = qDegreesToRadians(30.0 * sign);
    const QPointF direction(std::cos(angle), std::sin(angle));
    painter.drawLine(centre + inner * direction, centre + outer * direction);
  }
  painter.setBrush(QColor(0xF2, 0xC9, 0x4C));
  painter.drawEllipse(centre, 12.0, 12.0);

  QFont name(QStringLiteral("Arial"));
  name.setPixelSize(24);
  name.setBold(true);
  painter.setFont(name);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 140, kLogoWidth, 34), Qt::AlignCenter, QStringLiteral("Orvano"));
  return logo;
}

}  // namespace orvano::app

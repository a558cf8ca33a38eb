#include "app/window/app_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "app/window/resources.h"

namespace orvano::app {

QIcon AppIcon() {
  RegisterResources();
  QSvgRenderer renderer(QStringLiteral(":/orvano/orvano.svg"));
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace orvano::app

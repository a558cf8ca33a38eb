#include <QMessageBox>

#include "app/platform/main_title.h"
#include "app/platform/message_box.h"

namespace orvano::app {

void QtMessageBox::Show(const QString& text, MessageKind kind) {
  const QMessageBox::Icon icon =
      kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information;
  QMessageBox box(icon, MainTitle, text, QMessageBox::Ok, owner_);
  box.exec();
}

}  // namespace orvano::app

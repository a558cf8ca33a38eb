#include "app/window/desktop_files.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "app/platform/error_handler.h"
#include "app/pages/data/entry_boxes.h"
#include "app/window/main_window.h"
#include "app/pages/data/orv_file/orv_file.h"

namespace orvano::app {

void OpenBirthFileInForm(TFormOrvano& form, const QString& path) {
  WriteBoxes(form.Data, LoadBirthFile(path));
}

std::optional<QString> FileArgument(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (!argument.startsWith(QLatin1Char('-'))) return argument;
  }
  return std::nullopt;
}

std::optional<QString> DroppedBirthFile(const QMimeData& data) {
  if (!data.hasUrls()) return std::nullopt;
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    const QString path = url.toLocalFile();
    if (IsBirthFile(path)) return path;
  }
  return std::nullopt;
}

BirthFileDropTarget::BirthFileDropTarget(TFormOrvano& form, MessageBox& messages)
    : QObject(&form), form_(form), messages_(messages) {
  // Drops go to the innermost control that accepts them: the window itself
  // for most, the edit boxes for their own. Each of them is watched.
  form_.setAcceptDrops(true);
  form_.installEventFilter(this);
  for (QWidget* child : form_.findChildren<QWidget*>())
    if (child->acceptDrops()) child->installEventFilter(this);
}

bool BirthFileDropTarget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDropEvent*>(event);
    if (DroppedBirthFile(*drag->mimeData())) {
      drag->acceptProposedAction();
      return true;
    }
  } else if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (const std::optional<QString> path = DroppedBirthFile(*drop->mimeData())) {
      drop->acceptProposedAction();
      RunGuarded(messages_, [this, &path] { OpenBirthFileInForm(form_, *path); });
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orvano::app

#include "app/platform/after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace orvano::app {
namespace {

// Watches the widget's events for its first paint; lives as the widget's child.
class FirstPaintWatch final : public QObject {
 public:
  FirstPaintWatch(QWidget& widget, std::function<void()> task)
      : QObject(&widget), task_(std::move(task)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      // The paint event comes before the frame is flushed to the screen; the
      // queued call runs after the flush.
      QTimer::singleShot(0, this, [this] {
        task_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> task_;
};

}  // namespace

void RunAfterFirstPaint(QWidget& widget, std::function<void()> task) {
  new FirstPaintWatch(widget, std::move(task));
}

}  // namespace orvano::app

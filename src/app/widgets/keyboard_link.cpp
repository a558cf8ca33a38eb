#include "app/widgets/keyboard_link.h"

#include <QEvent>
#include <QKeyEvent>

#include "app/widgets/turl.h"

namespace orvano::app {
namespace {

class KeyboardLink final : public QObject {
 public:
  explicit KeyboardLink(TURL& link) : QObject(&link), link_(link) {
    link.setFocusPolicy(Qt::StrongFocus);
    link.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &link_) return false;
    switch (event->type()) {
      case QEvent::FocusIn:
        link_.setFrameStyle(QFrame::Box | QFrame::Plain);
        return false;
      case QEvent::FocusOut:
        link_.setFrameStyle(QFrame::NoFrame);
        return false;
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
        link_.OpenLink();
        return true;
      }
      default:
        return false;
    }
  }

 private:
  TURL& link_;
};

}  // namespace

void MakeLinkKeyboardReachable(TURL& link) { new KeyboardLink(link); }

}  // namespace orvano::app

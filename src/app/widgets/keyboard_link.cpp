#include "app/widgets/keyboard_link.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "app/window/main_window.h"
#include "app/widgets/turl.h"
#include "chart/rashi_widget.h"

namespace orvano::app {
namespace {

// Moves `step` pages on, round the end, and puts the focus on the page tabs
// so that the new page is announced and Tab leads into it.
void StepPage(QTabWidget& pages, int step) {
  const int count = pages.count();
  if (count == 0) return;
  pages.setCurrentIndex((pages.currentIndex() + step + count) % count);
  pages.tabBar()->setFocus(Qt::TabFocusReason);
}

// A link label opens on Return, Enter or Space while it has the focus, and
// shows the focus by a frame.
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

void MakeKeyboardReachable(TFormOrvano& form) {
  QTabWidget& pages = *form.PageControlMain;
  auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &form);
  QObject::connect(next, &QShortcut::activated, &pages, [&pages] { StepPage(pages, 1); });
  auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &form);
  QObject::connect(previous, &QShortcut::activated, &pages, [&pages] { StepPage(pages, -1); });

  // The chart of now comes after the Data page's own controls.
  QWidget::setTabOrder(form.BtnHelp, form.RashiFront);

  for (QPlainTextEdit* memo : {form.MemoMain, form.MemoTree, form.About.MemoDisclaimer})
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  for (TURL* link : form.About.Links) new KeyboardLink(*link);
  new KeyboardLink(*form.About.urlhelp);
}

}  // namespace orvano::app

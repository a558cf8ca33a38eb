/*
 * Ties keys to the window's buttons, its print action and closing. Each shortcut belongs to the
 * form, so the captured reference to it does not outlive it.
 */
#include "app/window_shortcuts.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "app/main_window.h"

namespace orvano::app {
namespace {

void PressReturn(TFormOrvano& form) {
  // A focused button of this window takes Return for itself, on whichever page it is. Otherwise
  // Return presses GO, but only on the Data page and once GO is enabled.
  if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
    if (form.isAncestorOf(button)) {
      button->click();
      return;
    }
  }
  if (form.PageControlMain->currentIndex() == kPageData && form.BtnGo->isEnabled())
    form.BtnGo->click();
}

void AddShortcut(TFormOrvano& form, const QKeySequence& keys, std::function<void()> action) {
  auto* shortcut = new QShortcut(keys, &form);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &form, std::move(action));
}

}  // namespace

void AddWindowShortcuts(TFormOrvano& form, std::function<void()> printSheet) {
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O), [&form] { form.BtnLoad->click(); });
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S), [&form] { form.BtnSave->click(); });
  AddShortcut(form, QKeySequence(Qt::Key_Return), [&form] { PressReturn(form); });
  // Qt reports the keypad's Enter as a key of its own, so it needs a second shortcut.
  AddShortcut(form, QKeySequence(Qt::Key_Enter), [&form] { PressReturn(form); });
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_P), std::move(printSheet));
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_Q), [&form] { form.close(); });
}

}  // namespace orvano::app

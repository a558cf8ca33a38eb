#include "app/window/window_shortcuts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "app/pages/data/entry_boxes.h"
#include "app/widgets/page_tabs.h"
#include "app/window/main_window.h"

namespace orvano::app {
namespace {

// Return in an entry box; while the list of places is open, Return picks
// a place instead.
void PressReturn(TFormOrvano& form) {
  if (QApplication::activePopupWidget() == nullptr && form.Data.BtnGo->isEnabled())
    form.Data.BtnGo->click();
}

void AddShortcut(TFormOrvano& form, const QKeySequence& keys, std::function<void()> action) {
  auto* shortcut = new QShortcut(keys, &form);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &form, std::move(action));
}

// Ctrl+Tab and Ctrl+Page Down one page on, Ctrl+Shift+Tab and Ctrl+Page Up
// one back, round the ends; the focus goes to the page's tab so that the
// new page is announced and Tab leads into it.
void AddPageSteps(TFormOrvano& form) {
  PageTabs& tabs = *form.Navigation;
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}) {
    auto* next = new QShortcut(keys, &form);
    QObject::connect(next, &QShortcut::activated, &tabs, [&tabs] { tabs.Step(1); });
  }
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}) {
    auto* previous = new QShortcut(keys, &form);
    QObject::connect(previous, &QShortcut::activated, &tabs, [&tabs] { tabs.Step(-1); });
  }
}

}  // namespace

void AddWindowShortcuts(TFormOrvano& form) {
  AddPageSteps(form);
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O), [&form] { form.Data.BtnLoad->click(); });
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_S), [&form] { form.Data.BtnSave->click(); });
  for (const EntryBox& box : kEntryBoxes)
    QObject::connect(form.Data.*box.Control, &QLineEdit::returnPressed, &form,
                     [&form] { PressReturn(form); });
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_P), [&form] { form.PrintChartSheetAsked(); });
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_Q), [&form] { form.close(); });
}

}  // namespace orvano::app

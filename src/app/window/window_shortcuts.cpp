#include "app/window/window_shortcuts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "app/pages/data/entry_boxes.h"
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

// Moves `step` pages on, round the end, and puts the focus on the page tabs
// so that the new page is announced and Tab leads into it.
void StepPage(QTabWidget& pages, int step) {
  const int count = pages.count();
  if (count == 0) return;
  pages.setCurrentIndex((pages.currentIndex() + step + count) % count);
  pages.tabBar()->setFocus(Qt::TabFocusReason);
}

void AddPageSteps(TFormOrvano& form) {
  QTabWidget& pages = *form.PageControlMain;
  auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), &form);
  QObject::connect(next, &QShortcut::activated, &pages, [&pages] { StepPage(pages, 1); });
  auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), &form);
  QObject::connect(previous, &QShortcut::activated, &pages, [&pages] { StepPage(pages, -1); });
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

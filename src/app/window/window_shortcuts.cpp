#include "app/window/window_shortcuts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include "app/window/main_window.h"

namespace orvano::app {
namespace {

// Return in an entry box; while the list of places is open, Return picks
// a place instead.
void PressReturn(TFormOrvano& form) {
  if (QApplication::activePopupWidget() == nullptr && form.BtnGo->isEnabled()) form.BtnGo->click();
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
  for (QLineEdit* box : {form.EditName, form.EditAddress, form.EditLat, form.EditLng, form.EditYear,
                         form.EditMonth, form.EditDay, form.EditHour, form.EditMin, form.EditTZ,
                         form.EditCorr})
    QObject::connect(box, &QLineEdit::returnPressed, &form, [&form] { PressReturn(form); });
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_P), std::move(printSheet));
  AddShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_Q), [&form] { form.close(); });
}

}  // namespace orvano::app

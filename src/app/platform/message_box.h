// The message box with an OK button: an interface, so that tests see what
// the window says without a person to close a dialog.
#pragma once

#include <QString>

class QWidget;

namespace orvano::app {

enum class MessageKind { Information, Error };

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual void Show(const QString& text, MessageKind kind) = 0;
};

// A modal QMessageBox with an OK button, titled with the application title
// (MainTitle).
class QtMessageBox final : public MessageBox {
 public:
  void Show(const QString& text, MessageKind kind) override;
  // The window the box is centred on; none until the main window exists.
  void SetOwner(QWidget* owner) { owner_ = owner; }

 private:
  QWidget* owner_ = nullptr;
};

}  // namespace orvano::app

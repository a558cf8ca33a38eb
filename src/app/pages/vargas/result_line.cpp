#include "app/pages/vargas/result_line.h"

#include <QLabel>

namespace orvano::app {

void ShowLine(QLabel& label, const QString& text) {
  label.setText(text);
  label.setAccessibleDescription(text);
}

}  // namespace orvano::app

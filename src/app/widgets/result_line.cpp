#include "app/widgets/result_line.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocumentFragment>

namespace orvano::app {
namespace {

constexpr char kResultLineProperty[] = "orvanoResultLine";

class ResultLineAccessible final : public QAccessibleWidget {
 public:
  explicit ResultLineAccessible(QLabel* line) : QAccessibleWidget(line, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Description:
      case QAccessible::Value: return LineText();
      default: return QAccessibleWidget::text(kind);
    }
  }

 private:
  QString LineText() const {
    const auto* line = static_cast<const QLabel*>(widget());
    return Qt::mightBeRichText(line->text()) ? QTextDocumentFragment::fromHtml(line->text()).toPlainText()
                                             : line->text();
  }
};

QAccessibleInterface* ResultLineFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QLabel") || !object->property(kResultLineProperty).toBool()) return nullptr;
  return new ResultLineAccessible(static_cast<QLabel*>(object));
}

}  // namespace

void MakeResultLine(QLabel& line, const QString& name) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(ResultLineFactory);
    return true;
  }();
  (void)factoryInstalled;
  line.setProperty(kResultLineProperty, true);
  // A label announces its first text as it is made, which may have given it
  // the plain label's interface already; that one gives way.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&line);
      made != nullptr && dynamic_cast<ResultLineAccessible*>(made) == nullptr)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  line.setAccessibleName(name);
}

void ShowResultLine(QLabel& line, const QString& text) {
  if (!line.property(kResultLineProperty).toBool()) MakeResultLine(line, line.accessibleName());
  line.setText(text);
}

}  // namespace orvano::app

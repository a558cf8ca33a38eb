#include "chart/rashi_accessible.h"

#include <QAccessibleWidget>

#include "chart/chart_description.h"
#include "chart/rashi_widget.h"

namespace orvano::chart {
namespace {

class RashiAccessible final : public QAccessibleWidget {
 public:
  explicit RashiAccessible(RashiWidget* control) : QAccessibleWidget(control, QAccessible::Chart) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description)
      return AccessibleChartDescription(*static_cast<const RashiWidget*>(widget()));
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* RashiAccessibleFactory(const QString& className, QObject* object) {
  if (className != QLatin1String(RashiWidget::staticMetaObject.className())) return nullptr;
  auto* control = qobject_cast<RashiWidget*>(object);
  return control ? new RashiAccessible(control) : nullptr;
}

}  // namespace

QString AccessibleChartDescription(const RashiWidget& control) {
  const QString name = control.accessibleName();
  const std::string title = name.isEmpty() ? std::string("Chart") : name.toStdString();
  return QString::fromStdString(DescribeChart(control.Rashi(), title));
}

void InstallRashiAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(RashiAccessibleFactory);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace orvano::chart

// Definitions for strength_views.h: the page's holder, its print button and
// its filling after GO.
#include "app/window/strength_views.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "app/widgets/chart_print.h"

namespace orvano::app {
namespace {

const QString kObjectName = QStringLiteral("StrengthPage");

// The page's widget, holding the struct of its controls so that GO finds them.
class StrengthPageHolder : public QWidget {
 public:
  StrengthPageHolder() : page(FillStrengthPage(*this)) { setObjectName(kObjectName); }
  StrengthPage page;
};

}  // namespace

void MakeStrengthPage(QWidget& sheet) {
  auto* holder = new StrengthPageHolder;
  auto* layout = new QVBoxLayout(&sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(holder);
  QObject::connect(holder->page.ButtonPrint, &QPushButton::clicked, holder, [holder] {
    AskAndPrint(holder, QCoreApplication::translate("StrengthPage", "Print Strength"),
                [holder](QPrinter& printer) { PrintStrength(holder->page, printer); });
  });
}

void ShowStrengthViews(QWidget& pages, const horoscope::THorosVCL& natal, analysis::HouseSystem houses) {
  auto* holder = dynamic_cast<StrengthPageHolder*>(&pages);
  if (holder == nullptr) holder = pages.findChild<StrengthPageHolder*>(kObjectName);
  if (holder == nullptr || !natal.Calculated) return;
  analysis::StrengthOptions options;
  options.houses = houses;
  ShowStrength(holder->page, analysis::StrengthReportOf(natal, options), options, natal.Input().Zone);
}

}  // namespace orvano::app

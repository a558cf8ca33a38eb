// Definitions for yoga_views.h: the page's holder object, its signals and the
// refresh after GO.
#include "app/window/yoga_views.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>

#include "analysis/yoga/yoga_catalogue.h"
#include "app/pages/yogas/yogas_page.h"
#include "app/widgets/chart_print.h"
#include "chart/rashi.h"

namespace orvano::app {
namespace {

const QString kHolderName = QStringLiteral("YogasView");

// Lives as a child of the page, holding its controls and the way to the natal chart.
class YogasView : public QObject {
  Q_OBJECT

 public:
  YogasView(QWidget& tab, std::function<chart::TRashi&()> natal) : QObject(&tab), natal_(std::move(natal)) {
    setObjectName(kHolderName);
    page_ = FillYogasPage(tab);
    connect(page_.EditFilter, &QLineEdit::textChanged, this, [this] { ApplyYogaFilter(page_); });
    connect(page_.TreeYogas, &QTreeWidget::currentItemChanged, this,
            [this] { natal_().SetHighlightedBodies(ShowChosenYoga(page_)); });
    QWidget* const parent = &tab;
    connect(page_.BtnPrint, &QPushButton::clicked, this, [this, parent] {
      AskAndPrint(parent, QCoreApplication::translate("YogasPage", "Print Yogas"),
                  [this](QPrinter& printer) { PrintYogas(page_, printer); });
    });
  }

  void Refresh() {
    chart::TRashi& natal = natal_();
    natal.SetHighlightedBodies(0);
    ShowYogas(page_, natal.Horoscope(), analysis::yoga::ShippedCatalogue(), natal.Style());
  }

 private:
  std::function<chart::TRashi&()> natal_;
  YogasPage page_;
};

}  // namespace

void AddYogasPage(QWidget& sheet, std::function<chart::TRashi&()> natal) { new YogasView(sheet, std::move(natal)); }

void ShowYogasPage(QWidget& pages) {
  if (auto* view = pages.findChild<YogasView*>(kHolderName)) view->Refresh();
}

}  // namespace orvano::app

#include "yoga_views.moc"

#include "app/window/annual_views.h"

#include <QCoreApplication>
#include <QDate>
#include <QTabWidget>

#include "app/pages/annual/annual_page.h"

namespace orvano::app {

void AddAnnualPage(QTabWidget& pages, const chart::TRashi& natal) {
  auto* sheet = new QWidget;
  new AnnualPage(*sheet, natal);
  pages.addTab(sheet, QCoreApplication::translate("TFormOrvano", "Annual"));
}

void RefreshAnnualPage(QTabWidget& pages) {
  const QDate today = QDate::currentDate();
  for (AnnualPage* page : pages.findChildren<AnnualPage*>()) page->NatalChanged(today.year(), today.month(), today.day());
}

}  // namespace orvano::app

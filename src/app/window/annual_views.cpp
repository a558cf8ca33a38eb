#include "app/window/annual_views.h"

#include <QDate>
#include <QWidget>

#include "app/pages/annual/annual_page.h"

namespace orvano::app {

void AddAnnualPage(QWidget& sheet, const chart::TRashi& natal) { new AnnualPage(sheet, natal); }

void RefreshAnnualPage(QWidget& pages) {
  const QDate today = QDate::currentDate();
  for (AnnualPage* page : pages.findChildren<AnnualPage*>()) page->NatalChanged(today.year(), today.month(), today.day());
}

}  // namespace orvano::app

// The planet list of the "Details" page shows each text whole: the columns
// take the width of their longest text, whatever the chart.
#include <QSet>
#include <QStyle>
#include <QTreeWidget>

#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

// Births whose lists hold the longest sign names, "Retrograde" and long nakshatras.
struct Birth {
  const char *year, *month, *day;
};

TEST_F(FormTest, PlanetListColumnsFitTheirLongestText) {
  const QTreeWidget& list = *form->Details.ListViewMain;
  // A cell's text is cut short once it and the margins on both sides are
  // wider than the column.
  const int margins = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  QSet<QString> shown;
  for (const Birth& b : {Birth{"1947", "8", "15"}, Birth{"2000", "2", "29"}, Birth{"1990", "12", "20"}}) {
    EnterLahiriExample();
    form->Data.EditYear->setText(QString::fromLatin1(b.year));
    form->Data.EditMonth->setText(QString::fromLatin1(b.month));
    form->Data.EditDay->setText(QString::fromLatin1(b.day));
    PressGo();
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
      const QTreeWidgetItem& item = *list.topLevelItem(row);
      for (int column = 0; column < list.columnCount(); ++column) {
        const QString text = item.text(column);
        shown << text;
        EXPECT_GE(list.columnWidth(column), list.fontMetrics().horizontalAdvance(text) + margins)
            << b.year << "-" << b.month << "-" << b.day << " row " << row << ": " << text.toStdString();
      }
    }
  }
  for (const char* longText : {"Vrischika", "Retrograde", "Sagittarius", "Capricorn"})
    EXPECT_TRUE(shown.contains(QString::fromLatin1(longText))) << longText << " was never shown";
}

}  // namespace
}  // namespace orvano::app::testing_support

// The KP lords beside the memo on the "Details" page: the Lagna and each body
// with its sign, star, sub and sub-sub lord, filled on GO beside the classic
// planet list, which keeps its columns.
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include "analysis/kp_lords.h"
#include "chart/rashi.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

QString Lord(int body) { return QString::fromLatin1(analysis::LordName(body).data()); }

TEST_F(FormTest, KpLordsOfTheLagnaAndEachBodyBesideTheClassicDetails) {
  EnterLahiriExample();
  PressGo();
  const QTreeWidget& kp = *form->Details.ListViewKp;
  const QTreeWidget& classic = *form->Details.ListViewMain;
  ASSERT_EQ(kp.columnCount(), 5);
  EXPECT_EQ(kp.headerItem()->text(4), "Sub-Sub Lord");
  EXPECT_EQ(classic.columnCount(), 12);
  ASSERT_EQ(kp.topLevelItemCount(), 13);
  const auto& natal = *form->Charts.Main().Horoscope();
  for (int body = 0; body < 13; ++body) {
    const QTreeWidgetItem& row = *kp.topLevelItem(body);
    const analysis::KpLords lords = analysis::KpLordsOf(natal.BodyLongitude[static_cast<std::size_t>(body)]);
    EXPECT_EQ(row.text(0), Lord(body));
    EXPECT_EQ(row.text(3), Lord(lords.subLord)) << body;
    EXPECT_EQ(row.text(4), Lord(lords.subSubLord)) << body;
    // The star lord is the classic list's nakshatra lord, body for body.
    if (body > 0) {
      EXPECT_EQ(row.text(2), classic.topLevelItem(body - 1)->text(10).trimmed()) << body;
    }
  }
}

// Filled before the window is first shown (as at start-up), the list still
// shows every column whole once the page is on screen.
TEST_F(FormTest, KpLordsShowEveryColumnWhole) {
  EnterLahiriExample();
  PressGo();
  form->PageControlMain->setCurrentIndex(kPageDetails);
  form->show();
  const QImage shot = form->grab().toImage();
  const QByteArray dir = qgetenv("ORVANO_SHOTS_DIR");
  if (!dir.isEmpty()) shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("details-page.png")));
  const QTreeWidget& kp = *form->Details.ListViewKp;
  EXPECT_EQ(kp.horizontalScrollBar()->maximum(), 0);
  EXPECT_GE(kp.viewport()->width(), kp.header()->length());
}

}  // namespace
}  // namespace orvano::app::testing_support

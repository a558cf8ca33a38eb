// The "Strength" page: after GO it shows the Data page's chart's Shadbala
// (picture and table, each cell's rule in a tooltip), Ishta and Kashta,
// Bhava Bala, the reduced Ashtakavarga and the upagrahas; its controls are
// named and on the Tab chain; the Details page gains its sunrise lines.
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "app/pages/strength/strength_bars.h"
#include "app/pages/strength/strength_page.h"
#include "chart/rashi.h"
#include "form_fixture.h"
#include "tab_chain.h"

namespace orvano::app::testing_support {
namespace {

template <typename Widget>
Widget* Named(QWidget& root, const QString& name) {
  for (Widget* widget : root.findChildren<Widget*>())
    if (widget->accessibleName() == name) return widget;
  return nullptr;
}

class StrengthPageInWindow : public FormTest {};

TEST_F(StrengthPageInWindow, ListedAndFilledAfterGo) {
  QWidget* page = form->findChild<QWidget*>(QStringLiteral("StrengthPage"));
  ASSERT_NE(page, nullptr);
  bool listed = false;
  for (int i = 0; i < form->PageControlMain->count(); ++i)
    listed |= form->PageControlMain->widget(i)->isAncestorOf(page) && form->PageControlMain->tabText(i) == "Strength";
  EXPECT_TRUE(listed);

  EnterLahiriExample();
  PressGo();
  QTableWidget* shadbala = Named<QTableWidget>(*page, "Shadbala sub-parts");
  ASSERT_NE(shadbala, nullptr);
  ASSERT_EQ(shadbala->columnCount(), 8);
  ASSERT_EQ(shadbala->rowCount(), analysis::kShadbalaPartCount + analysis::kShadbalaGroupCount + 5);
  EXPECT_EQ(shadbala->horizontalHeaderItem(1)->text(), "Sun");
  EXPECT_EQ(shadbala->item(0, 0)->text(), "Uccha");
  EXPECT_TRUE(shadbala->item(0, 1)->toolTip().contains("BPHS 27.1"));

  // The same numbers as the analysis gives for the chart, in the Vargas page's houses.
  const auto& natal = *form->Charts.Main().Horoscope();
  const analysis::StrengthReport report = analysis::StrengthReportOf(natal);
  const int totalRow = analysis::kShadbalaPartCount + analysis::kShadbalaGroupCount;
  EXPECT_EQ(shadbala->item(totalRow, 1)->text(), QString::number(report.shadbala[0].total, 'f', 2));

  auto* bars = Named<StrengthBars>(*page, "Shadbala picture");
  ASSERT_NE(bars, nullptr);
  ASSERT_EQ(bars->Bars().size(), 7);
  EXPECT_DOUBLE_EQ(bars->Bars()[1].required, 6.0);
  EXPECT_TRUE(bars->accessibleDescription().contains("Moon"));
  EXPECT_EQ(Named<StrengthBars>(*page, "Bhava Bala picture")->Bars().size(), 12);
  EXPECT_EQ(Named<QTableWidget>(*page, "Bhava Bala")->rowCount(), 12);
  EXPECT_EQ(Named<QTableWidget>(*page, "Ashtakavarga reductions")->rowCount(), 24);
  EXPECT_EQ(Named<QTableWidget>(*page, "Upagrahas")->rowCount(), 7);
  EXPECT_TRUE(Named<QLabel>(*page, "Vedic day")->text().contains("Vedic day Thursday"));

  EXPECT_TRUE(form->Details.MemoMain->toPlainText().contains("Vedic day Thursday"));

  // Bhava Bala follows the house system the Vargas page shows.
  EXPECT_TRUE(Named<QLabel>(*page, "Rules followed")->text().contains("houses Porphyry"));
  form->ChartChoices.ComboHouses->setCurrentIndex(static_cast<int>(analysis::HouseSystem::Placidus));
  EXPECT_TRUE(Named<QLabel>(*page, "Rules followed")->text().contains("houses Placidus"));
}

TEST(StrengthPage, NamedReachableAndTheBarsFollowTheArrowKeys) {
  QWidget host;
  StrengthPage page = FillStrengthPage(host);
  ExpectNamedAndOnTabChain({page.ButtonPrint, page.LabelDay, page.BarsShadbala, page.TableShadbala,
                            page.TableIshtaKashta, page.BarsBhava, page.TableBhava, page.TableAshtakavarga,
                            page.TablePindas, page.TableUpagrahas, page.LabelConventions});
  page.BarsShadbala->SetBars({{"Sun", 6.0, 5.0, "tip"}, {"Moon", 5.0, 6.0, "tip"}, {"Mars", 4.0, 5.0, "tip"}});
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QCoreApplication::sendEvent(page.BarsShadbala, &right);
  QCoreApplication::sendEvent(page.BarsShadbala, &right);
  EXPECT_EQ(page.BarsShadbala->Selected(), 2);
  QKeyEvent home(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QCoreApplication::sendEvent(page.BarsShadbala, &home);
  EXPECT_EQ(page.BarsShadbala->Selected(), 0);
}

}  // namespace
}  // namespace orvano::app::testing_support

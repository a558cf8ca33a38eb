// What the Vargas and Birth time pages say about the figures they show: the
// ruling planets each with their moment (the birth, and the KP moment of
// judgement: now or a picked one), the Vimsopaka rounded as orvano-cli
// rounds it, the ephemeris the birth-time map uses, and a status line that
// a polar chart's long house note does not cut.
#include <QApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

#include "analysis/vimsopaka.h"
#include "app/pages/birth_time/birth_time_page.h"
#include "app/widgets/radio_group.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

constexpr int kMapWaitMs = 60000;

class PageLabelsTest : public FormTest {
 protected:
  void WaitForMaps() {
    while (form->BirthTime->Busy()) {
      QSignalSpy mapped(form->BirthTime, &BirthTimePage::Mapped);
      ASSERT_TRUE(mapped.wait(kMapWaitMs));
    }
  }
  void MapNow() {
    QSignalSpy mapped(form->BirthTime, &BirthTimePage::Mapped);
    form->BirthTime->Map();
    ASSERT_TRUE(mapped.wait(kMapWaitMs));
    WaitForMaps();
  }
};

// The fixture's clock reads 2012-08-15 13:05:42 UTC: 18:35:42 in zone 5.5.
TEST_F(PageLabelsTest, RulingPlanetsNameTheirMomentsAndFollowAPickedJudgement) {
  EnterLahiriExample();
  PressGo();
  RulingPlanetsPart& r = form->Vargas.Ruling;
  EXPECT_TRUE(r.LabelBirth->text().startsWith(
      QStringLiteral("Ruling planets at birth, 1947-08-15 00:00:00, zone 5.5, at the birth place: day Jupiter")))
      << r.LabelBirth->text().toStdString();
  EXPECT_TRUE(r.LabelJudgement->text().startsWith(
      QStringLiteral("KP ruling planets at the moment of judgement, 2012-08-15 18:35:42, zone 5.5")))
      << r.LabelJudgement->text().toStdString();
  // 15 August 2012 is a Wednesday: Mercury's day.
  EXPECT_TRUE(r.LabelJudgement->text().contains(QStringLiteral("day Mercury"))) << r.LabelJudgement->text().toStdString();

  // Judged at the birth moment itself, the lords are the birth's.
  r.EditJudgement->setDateTime(QDateTime(QDate(1947, 8, 15), QTime(0, 0), Qt::UTC));
  const QString birthLords = r.LabelBirth->text().section(QStringLiteral(": "), 1);
  EXPECT_TRUE(r.LabelJudgement->text().endsWith(birthLords)) << r.LabelJudgement->text().toStdString();
  EXPECT_TRUE(r.LabelJudgement->text().contains(QStringLiteral("1947-08-15 00:00:00")));

  // A house system change keeps the picked moment; "Now" returns to the clock.
  form->ShowVargasViews();
  EXPECT_TRUE(r.LabelJudgement->text().contains(QStringLiteral("1947-08-15 00:00:00")));
  r.BtnNow->click();
  EXPECT_TRUE(r.LabelJudgement->text().contains(QStringLiteral("2012-08-15 18:35:42")));
}

// Saturn's Vimsopaka of 1936-06-15 12:00 (zone 5.5, 28.6 N 77.2 E,
// Lahiri) is exactly 15.125: orvano-cli chart --extras prints 15.12, the C
// library's rounding of a half to the even digit, and so does the window.
TEST_F(PageLabelsTest, VimsopakaRoundsAsTheCommandLineDoes) {
  EXPECT_EQ(analysis::VimsopakaText(16.125), "16.12");
  EXPECT_EQ(analysis::VimsopakaText(15.135), "15.13");
  EXPECT_EQ(analysis::VimsopakaText(std::nullopt), "");
  EnterLahiriExample();
  form->Data.EditYear->setText(QStringLiteral("1936"));
  form->Data.EditMonth->setText(QStringLiteral("6"));
  form->Data.EditDay->setText(QStringLiteral("15"));
  form->Data.EditHour->setText(QStringLiteral("12"));
  PressGo();
  const QTableWidget& table = *form->Vargas.TableVargas;
  constexpr int kSaturnRow = 6;
  ASSERT_EQ(table.item(kSaturnRow, 0)->text(), QStringLiteral("Saturn"));
  EXPECT_EQ(table.item(kSaturnRow, table.columnCount() - 1)->text(), QStringLiteral("15.12"));
}

TEST_F(PageLabelsTest, TheBirthTimeMapFollowsTheNatalChartsEphemeris) {
  EnterLahiriExample();
  PressGo();
  MapNow();
  EXPECT_TRUE(form->BirthTime->LabelChart->text().contains(QStringLiteral("Classic ephemeris, as the natal chart")))
      << form->BirthTime->LabelChart->text().toStdString();

  form->Data.Ephemeris.rgEphemeris->Item(1)->click();
  PressGo();
  MapNow();
  EXPECT_TRUE(form->BirthTime->LabelChart->text().contains(QStringLiteral("Precise ephemeris, as the natal chart")))
      << form->BirthTime->LabelChart->text().toStdString();
}

// At 78.2 N the KP cusps fall back from Placidus, and the status says so at length.
TEST_F(PageLabelsTest, APolarChartsStatusLineIsNotCut) {
  EnterLahiriExample();
  form->Data.EditLat->setText(QStringLiteral("78.2"));
  form->Data.EditLng->setText(QStringLiteral("15.6"));
  form->Data.EditTZ->setText(QStringLiteral("1.0"));
  PressGo();
  form->show();
  for (int i = 0; i < form->PageControlMain->count(); ++i)
    if (form->PageControlMain->widget(i)->isAncestorOf(form->BirthTime->LabelStatus))
      form->PageControlMain->setCurrentIndex(i);
  form->BirthTime->SpinWindowHours->setValue(1);
  WaitForMaps();
  MapNow();
  QApplication::processEvents();
  const QLabel& status = *form->BirthTime->LabelStatus;
  ASSERT_TRUE(status.text().contains(QStringLiteral("undefined here"))) << status.text().toStdString();
  const QFontMetrics metrics(status.font());
  const QRect needed = metrics.boundingRect(QRect(0, 0, status.width(), 10000),
                                            status.wordWrap() ? Qt::TextWordWrap : 0, status.text());
  EXPECT_LE(needed.width(), status.width());
  EXPECT_LE(needed.height(), status.height());
  // And the line ends within the window.
  EXPECT_LE(status.mapTo(form.get(), QPoint(status.width(), 0)).x(), form->width());
  const QByteArray shots = qgetenv("ORVANO_SHOTS_DIR");
  if (!shots.isEmpty()) form->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/BirthTime-polar-default.png"));
}

}  // namespace
}  // namespace orvano::app::testing_support

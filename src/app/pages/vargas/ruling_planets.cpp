#include "app/pages/vargas/ruling_planets.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>

#include "analysis/clock_time.h"
#include "analysis/kp_tables.h"
#include "app/widgets/result_line.h"
#include "app/widgets/fitted_table.h"
#include "chart/clock.h"

namespace orvano::app {
namespace {

namespace an = orvano::analysis;

// The texts of this file, in the "RulingPlanets" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(RulingPlanets)
};

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString LordsText(const an::RulingPlanets& ruling) {
  return PageText::tr("day %1, Moon sign %2, Moon star %3, Lagna sign %4, Lagna star %5.")
      .arg(Q(an::LordName(ruling.dayLord)), Q(an::LordName(ruling.moonSignLord)),
           Q(an::LordName(ruling.moonStarLord)), Q(an::LordName(ruling.lagnaSignLord)),
           Q(an::LordName(ruling.lagnaStarLord)));
}

// "1947-08-15 00:00:00, zone 5.5"
QString MomentText(const horoscope::BirthData& birth) {
  return QString::fromStdString(an::IsoText(an::ClockOf(birth))).replace(QLatin1Char('T'), QLatin1Char(' ')) +
         PageText::tr(", zone %1").arg(birth.Zone);
}

QDateTime WallClockOfBirthZone(const chart::Clock& clock, double zone) {
  const auto offset = std::chrono::minutes(std::lround(zone * 60));
  const chart::LocalDateTime wall = chart::WallClockAt(clock.NowUtc(), offset);
  return QDateTime(QDate(wall.year, wall.month, wall.day), QTime(wall.hour, wall.minute, wall.second), Qt::UTC);
}

// K. S. Krishnamurti, KP Reader VI (Horary Astrology), on the ruling
// planets: the lords of the weekday, of the Moon's sign and star and of the
// Lagna's sign and star at the moment of judgement, for the place where the
// judgement is made. The page has no place box of its own, so it judges at
// the birth place and its line says so; the weekday is the civil one that
// RulingPlanetsOf reads (some KP writers begin it at sunrise instead).
void ShowJudgement(RulingPlanetsPart& part) {
  const auto& natal = part.source->natal;
  if (!natal || !natal->Calculated) return;
  const QDateTime moment = part.EditJudgement->dateTime();
  horoscope::BirthData birth = natal->Input();
  birth.Year = moment.date().year();
  birth.Month = moment.date().month();
  birth.Day = moment.date().day();
  birth.Hour = moment.time().hour();
  birth.Minute = moment.time().minute();
  birth.Second = moment.time().second();
  horoscope::THorosVCL judgement;
  judgement.Calculate(birth, false, natal->Settings());
  const QString line = PageText::tr("KP ruling planets at the moment of judgement, %1, at the birth place: %2")
                           .arg(MomentText(birth), judgement.Calculated ? LordsText(an::RulingPlanetsOf(judgement))
                                                                        : PageText::tr("cannot be calculated."));
  ShowResultLine(*part.LabelJudgement, line);
}

}  // namespace

RulingPlanetsPart FillRulingPlanetsPart(QWidget& parent, QVBoxLayout& layout) {
  RulingPlanetsPart part;
  part.LabelBirth = MakeReadableLabel(parent, PageText::tr("Ruling planets at birth"));
  part.LabelJudgementCaption = new QLabel(PageText::tr("Moment of &judgement (clock of the birth's zone):"), &parent);
  part.EditJudgement = new QDateTimeEdit(&parent);
  part.EditJudgement->setObjectName(QStringLiteral("EditJudgement"));
  part.EditJudgement->setAccessibleName(PageText::tr("Moment of judgement"));
  part.EditJudgement->setTimeSpec(Qt::UTC);
  part.EditJudgement->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  // The engine's years.
  part.EditJudgement->setDateRange(QDate(1850, 1, 1), QDate(2100, 12, 31));
  part.LabelJudgementCaption->setBuddy(part.EditJudgement);
  part.BtnNow = new QPushButton(PageText::tr("&Now"), &parent);
  part.BtnNow->setObjectName(QStringLiteral("BtnJudgementNow"));
  part.BtnNow->setAccessibleName(PageText::tr("Judge at the present moment"));
  part.BtnNow->setFocusPolicy(Qt::StrongFocus);
  part.LabelJudgement = MakeReadableLabel(parent, PageText::tr("KP ruling planets at the moment of judgement"));

  layout.addWidget(part.LabelBirth);
  auto* row = new QHBoxLayout;
  row->addWidget(part.LabelJudgementCaption);
  row->addWidget(part.EditJudgement);
  row->addWidget(part.BtnNow);
  row->addStretch();
  layout.addLayout(row);
  layout.addWidget(part.LabelJudgement);

  QWidget::setTabOrder(part.LabelBirth, part.EditJudgement);
  QWidget::setTabOrder(part.EditJudgement, part.BtnNow);
  QWidget::setTabOrder(part.BtnNow, part.LabelJudgement);

  QObject::connect(part.EditJudgement, &QDateTimeEdit::dateTimeChanged, part.LabelJudgement,
                   [part]() mutable { ShowJudgement(part); });
  QObject::connect(part.BtnNow, &QPushButton::clicked, part.LabelJudgement, [part] {
    if (part.source->natal && part.source->clock)
      part.EditJudgement->setDateTime(WallClockOfBirthZone(*part.source->clock, part.source->natal->Input().Zone));
  });
  return part;
}

void ShowRulingPlanets(RulingPlanetsPart& part, const std::shared_ptr<const horoscope::THorosVCL>& natal,
                       const chart::Clock& clock) {
  if (!natal || !natal->Calculated) return;
  ShowResultLine(*part.LabelBirth, PageText::tr("Ruling planets at birth, %1, at the birth place: %2")
                                 .arg(MomentText(natal->Input()), LordsText(an::RulingPlanetsOf(*natal))));
  const bool newChart = part.source->natal != natal;
  part.source->natal = natal;
  part.source->clock = &clock;
  if (newChart) {
    const QSignalBlocker quiet(part.EditJudgement);
    part.EditJudgement->setDateTime(WallClockOfBirthZone(clock, natal->Input().Zone));
  }
  ShowJudgement(part);
}

}  // namespace orvano::app

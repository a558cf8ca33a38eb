// The "Birth time" page: controls, the worker thread and what it shows.
#include "app/pages/birth_time/birth_time_page.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStringList>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include "analysis/clock_time.h"
#include "app/pages/birth_time/timeline_rows.h"
#include "app/pages/birth_time/timeline_view.h"
#include "app/widgets/result_line.h"
#include "app/widgets/fitted_table.h"
#include "chart/rashi.h"

namespace orvano::app {
namespace {

constexpr int kDefaultWindowHours = 2;

// The texts of this file, in the "BirthTimePage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(BirthTimePage)
};

bool SameBirth(const horoscope::BirthData& a, const horoscope::BirthData& b) {
  return a.Day == b.Day && a.Month == b.Month && a.Year == b.Year && a.Hour == b.Hour && a.Minute == b.Minute &&
         a.Second == b.Second && a.Latitude == b.Latitude && a.Longitude == b.Longitude && a.Zone == b.Zone &&
         a.Ayanamsa == b.Ayanamsa;
}

bool SameSettings(const horoscope::CalculationSettings& a, const horoscope::CalculationSettings& b) {
  return a.Ephemeris == b.Ephemeris && a.Node == b.Node && a.Ayanamsa == b.Ayanamsa;
}

// The map calculates its few thousand charts with the natal chart's own
// ephemeris, node and ayanamsa, so its changes fall where the chart's do.
QString ChartText(const horoscope::THorosVCL& natal) {
  const horoscope::BirthData& birth = natal.Input();
  const bool precise = natal.Settings().Ephemeris == horoscope::EphemerisKind::Precise;
  return PageText::tr("Chart of the Data page: %1, zone %2, latitude %3, longitude %4. %5")
      .arg(QString::fromStdString(analysis::IsoText(analysis::ClockOf(birth))))
      .arg(birth.Zone)
      .arg(birth.Latitude)
      .arg(birth.Longitude)
      .arg(precise ? PageText::tr("Mapped with the Precise ephemeris, as the natal chart.")
                   : PageText::tr("Mapped with the Classic ephemeris, as the natal chart."));
}

// "Placidus", or "Porphyry (Placidus undefined here)".
QString CuspSystemText(const analysis::SensitivityMap& map) {
  const auto name = [](analysis::HouseSystem system) { return QString::fromStdString(std::string(analysis::HouseSystemName(system))); };
  if (map.houseNote.empty()) return name(map.cuspSystem);
  return PageText::tr("%1 (%2 undefined here)").arg(name(map.cuspSystem), name(map.requestedCuspSystem));
}

long long SecondOfDay(const analysis::ClockTime& clock) {
  return clock.hour * 3600LL + clock.minute * 60LL + clock.second;
}

}  // namespace

// One map on its way: what the worker reads and what it hands back.
struct BirthTimePage::Job {
  horoscope::BirthData birth;
  horoscope::CalculationSettings settings;
  long long windowSeconds = 0;
  std::optional<analysis::SensitivityMap> map;
  std::chrono::milliseconds duration{0};
};

BirthTimePage::BirthTimePage(QWidget& page, const chart::TRashi& natal)
    : QObject(&page), natal_(natal), page_(page) {
  // The page's views scroll as one where the window is too low for the timeline.
  auto* contents = new QWidget(&page);
  LabelChart = new QLabel(PageText::tr("Chart of the Data page: none yet"), contents);
  LabelChart->setWordWrap(true);
  LabelChart->setAccessibleName(PageText::tr("Mapped chart"));
  LabelWindow = new QLabel(PageText::tr("Window: ±"), contents);
  SpinWindowHours = new QSpinBox(contents);
  SpinWindowHours->setRange(1, static_cast<int>(analysis::kMaxSensitivityHours));
  SpinWindowHours->setValue(kDefaultWindowHours);
  SpinWindowHours->setSuffix(PageText::tr(" h"));
  LabelWindow->setBuddy(SpinWindowHours);
  BtnMap = new QPushButton(PageText::tr("Map"), contents);
  LabelStatus = new QLabel(contents);
  // A long status (a polar chart's house note) wraps instead of being cut.
  LabelStatus->setWordWrap(true);
  Timeline = new TimelineView(contents);
  Timeline->setMinimumHeight(TimelineView::HeightFor(static_cast<int>(analysis::SensitivityFactors().size())));

  auto* controls = new QHBoxLayout;
  controls->addWidget(LabelWindow);
  controls->addWidget(SpinWindowHours);
  controls->addWidget(BtnMap);
  controls->addWidget(LabelStatus, 1);
  auto* layout = new QVBoxLayout(contents);
  layout->setContentsMargins(4, 8, 4, 4);
  layout->addWidget(LabelChart);
  layout->addLayout(controls);
  layout->addWidget(Timeline, 1);
  auto* pageLayout = new QVBoxLayout(&page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  pageLayout->addWidget(MakePageScrollArea(page, *contents, QStringLiteral("BirthTimeScroll")));

  SpinWindowHours->setAccessibleName(PageText::tr("Window in hours"));
  SpinWindowHours->setAccessibleDescription(PageText::tr("Hours either side of the birth time, 1 to 24"));
  BtnMap->setAccessibleName(PageText::tr("Map the birth time"));
  BtnMap->setFocusPolicy(Qt::StrongFocus);
  LabelStatus->setAccessibleName(PageText::tr("Map status"));
  Timeline->setAccessibleName(PageText::tr("Birth-time timeline"));
  QWidget::setTabOrder(SpinWindowHours, BtnMap);
  QWidget::setTabOrder(BtnMap, Timeline);

  connect(BtnMap, &QPushButton::clicked, this, [this] { Map(); });
  connect(SpinWindowHours, &QSpinBox::valueChanged, this, [this] { Map(); });
  page.installEventFilter(this);
}

BirthTimePage::~BirthTimePage() {
  if (worker_ != nullptr) {
    worker_->disconnect(this);
    worker_->wait();
    delete worker_;
  }
}

bool BirthTimePage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &page_ && event->type() == QEvent::Show) {
    const auto& horoscope = natal_.Horoscope();
    const long long window = SpinWindowHours->value() * 3600LL;
    if (horoscope && (!mappedBirth_ || !SameBirth(*mappedBirth_, horoscope->Input()) ||
                      !SameSettings(mappedSettings_, horoscope->Settings()) || mappedWindow_ != window))
      Map();
  }
  return QObject::eventFilter(watched, event);
}

void BirthTimePage::Map() {
  const auto& horoscope = natal_.Horoscope();
  if (!horoscope || !horoscope->Calculated) {
    Timeline->Clear(PageText::tr("No chart yet: press GO on the Data page."));
    return;
  }
  if (worker_ != nullptr) {
    mapAgain_ = true;  // the newest request runs when the current one ends
    return;
  }
  auto job = std::make_shared<Job>();
  job->birth = horoscope->Input();
  job->settings = horoscope->Settings();
  job->windowSeconds = SpinWindowHours->value() * 3600LL;
  ShowResultLine(*LabelChart, ChartText(*horoscope));
  ShowResultLine(*LabelStatus, PageText::tr("Calculating..."));
  Timeline->Clear(PageText::tr("Calculating..."));
  worker_ = QThread::create([job] {
    const auto start = std::chrono::steady_clock::now();
    job->map = analysis::MapSensitivity(job->birth, job->windowSeconds, analysis::kKpHouseSystem, job->settings);
    job->duration = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  });
  connect(worker_, &QThread::finished, this, [this, job] {
    worker_->deleteLater();
    worker_ = nullptr;
    Show(*job);
    if (mapAgain_) {
      mapAgain_ = false;
      Map();
    }
  });
  worker_->start();
}

void BirthTimePage::Show(const Job& job) {
  mappedBirth_ = job.birth;
  mappedSettings_ = job.settings;
  mappedWindow_ = job.windowSeconds;
  lastDuration_ = job.duration;
  if (!job.map) {
    ShowResultLine(*LabelStatus, PageText::tr("The map cannot be calculated for this birth data."));
    Timeline->Clear(LabelStatus->text());
    Timeline->setAccessibleDescription(LabelStatus->text());
    emit Mapped();
    return;
  }
  const std::vector<TimelineRow> rows = TimelineRows(*job.map);
  QStringList description;
  int fragile = 0;
  for (const TimelineRow& row : rows) {
    fragile += row.fragile ? 1 : 0;
    description << QString::fromStdString(row.name + ": " + row.atBirth + ", nearest change " + row.nearest) +
                       (row.fragile ? PageText::tr(", fragile") : QString());
  }
  ShowResultLine(*LabelStatus,
      PageText::tr("±%1 mapped in %2 ms (%3 calculations); %4 fragile (a change within 5 min); KP cusps: %5")
          .arg(QString::fromStdString(WindowText(job.windowSeconds)))
          .arg(job.duration.count())
          .arg(job.map->calculations)
          .arg(fragile)
          .arg(CuspSystemText(*job.map)));
  LabelStatus->setToolTip(QString::fromStdString(job.map->houseNote));
  Timeline->SetRows(rows, job.windowSeconds, SecondOfDay(job.map->stated));
  Timeline->setAccessibleDescription(description.join(QStringLiteral("; ")));
  emit Mapped();
}

}  // namespace orvano::app

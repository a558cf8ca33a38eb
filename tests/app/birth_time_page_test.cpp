// The "Birth time" page: the timeline's rows and nearest-change texts for a
// worked example (figures from `orvano-cli sensitivity`), the map made on a
// worker thread, the picture sharp at device pixel ratios 1 and 2, the
// controls named and on the Tab chain. With ORVANO_SHOTS_DIR set, the
// pictures are also written there as PNG files.
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>

#include "app/pages/birth_time/birth_time_page.h"
#include "app/pages/birth_time/timeline_rows.h"
#include "app/pages/birth_time/timeline_view.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

constexpr int kMapWaitMs = 20000;

class BirthTimePageTest : public FormTest {
 protected:
  BirthTimePage& page() { return *form->BirthTime; }

  // Until no map is being calculated.
  void WaitForMaps() {
    while (page().Busy()) {
      QSignalSpy mapped(&page(), &BirthTimePage::Mapped);
      ASSERT_TRUE(mapped.wait(kMapWaitMs));
    }
  }

  // Brings the page that holds the timeline to the front.
  void ShowPage() {
    for (int i = 0; i < form->PageControlMain->count(); ++i)
      if (form->PageControlMain->widget(i)->isAncestorOf(page().Timeline)) form->PageControlMain->setCurrentIndex(i);
  }

  void MapAndWait() {
    QSignalSpy mapped(&page(), &BirthTimePage::Mapped);
    page().Map();
    // wait() counts only signals that come after it is called, so Mapped has to arrive through the
    // event loop it runs. It returns at the first one and uses the full limit only on failure.
    ASSERT_TRUE(mapped.wait(kMapWaitMs));
  }

  // The window's picture at a device pixel ratio, saved when asked for.
  QImage Picture(QWidget& widget, qreal ratio, const QString& name) {
    // The image holds physical pixels, and the ratio tells the painter how many make one logical
    // pixel: a widget of 100 by 50 at ratio 2 gives 200 by 100. A new QImage has undefined
    // contents, hence the fill.
    QImage image(widget.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    widget.render(&image);
    const QByteArray dir = qgetenv("ORVANO_SHOTS_DIR");
    if (!dir.isEmpty()) image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
    return image;
  }
};

struct RowCase {
  std::size_t row;
  const char* name;
  const char* nearest;
  bool fragile;
};

TEST_F(BirthTimePageTest, WorkedExampleRowsAndNearestChanges) {
  EnterLahiriExample();
  PressGo();
  MapAndWait();
  const std::vector<TimelineRow>& rows = page().Timeline->Rows();
  // Cases pick rows by index, so a factor added in the middle shifts the numbers below, and also
  // row 7 (Moon D1) used by two later tests.
  ASSERT_EQ(rows.size(), analysis::SensitivityFactors().size());
  // orvano-cli sensitivity --date 1947-08-15 --time 00:00 --zone 5.5 --lat 28.6 --lon 77.2 --ayanamsa lahiri
  const std::vector<RowCase> cases = {
      {0, "Lagna D1", "-27 min 22 s", false},   {1, "Lagna D3", "+8 min 22 s", false},
      {2, "Lagna D7", "+3 min 06 s", true},     {3, "Lagna D9", "-3 min 49 s", true},
      {5, "Lagna D12", "-0 min 48 s", true},    {7, "Moon D1", "no change within the window", false},
      {9, "Moon D7", "+27 min 20 s", false},    {14, "Lagna Pada", "-3 min 49 s", true},
      {15, "Moon Nakshatra", "-63 min 36 s", false}, {17, "Maha Dasa", "-63 min 36 s", false},
      {18, "Antar", "-63 min 36 s", false},
      // Placidus cusps: a sub lord lasts a few minutes.
      {19, "Cusp 1 Sub Lord", "+0 min 13 s", true}, {28, "Cusp 10 Sub Lord", "-4 min 01 s", true},
  };
  // The nearest change is the closest segment edge on either side of the birth time: for Lagna D1
  // the edges lie 1642 s before and 5244 s after, so it reads -27 min 22 s. Minutes do not roll
  // over into hours. In these cases changes up to 4 min 01 s away are fragile and those from 8 min
  // 22 s are not.
  for (const RowCase& c : cases) {
    EXPECT_EQ(rows[c.row].name, c.name);
    EXPECT_EQ(rows[c.row].nearest, c.nearest) << c.name;
    EXPECT_EQ(rows[c.row].fragile, c.fragile) << c.name;
  }
  // Lagna D1: Aries until 23:32:38, Taurus until 01:27:24, then Gemini.
  const std::vector<TimelineSegment>& lagna = rows[0].segments;
  ASSERT_EQ(lagna.size(), 3u);
  EXPECT_EQ(lagna[0].value, "Aries");
  // Segment ends are seconds from the birth time, negative before it. Birth is at midnight, so the
  // two-hour window runs from -7200 to 7200 and 23:32:38 is -1642.
  EXPECT_EQ(lagna[0].from, -7200);
  EXPECT_EQ(lagna[0].to, -(27 * 60 + 22));
  EXPECT_EQ(lagna[1].value, "Taurus");
  EXPECT_EQ(lagna[1].to, 3600 + 27 * 60 + 24);
  EXPECT_EQ(lagna[2].value, "Gemini");
  EXPECT_EQ(lagna[2].to, 7200);
  // Every row covers the window without gaps.
  for (const TimelineRow& row : rows) {
    ASSERT_FALSE(row.segments.empty()) << row.name;
    EXPECT_EQ(row.segments.front().from, -7200) << row.name;
    EXPECT_EQ(row.segments.back().to, 7200) << row.name;
    for (std::size_t s = 1; s < row.segments.size(); ++s)
      EXPECT_EQ(row.segments[s].from, row.segments[s - 1].to) << row.name;
  }
  EXPECT_TRUE(page().Timeline->accessibleDescription().contains(
      QStringLiteral("Lagna D7: Sagittarius, nearest change +3 min 06 s, fragile")));
  EXPECT_TRUE(page().LabelStatus->text().endsWith(QStringLiteral("; KP cusps: Placidus")));
  EXPECT_TRUE(page().LabelStatus->text().contains(QStringLiteral("18 fragile"))) << page().LabelStatus->text().toStdString();
}

TEST_F(BirthTimePageTest, TheWindowControlRemapsUpToADay) {
  EnterLahiriExample();
  PressGo();
  EXPECT_EQ(page().SpinWindowHours->value(), 2);
  EXPECT_EQ(page().SpinWindowHours->maximum(), 24);
  QSignalSpy mapped(&page(), &BirthTimePage::Mapped);
  page().SpinWindowHours->setValue(24);
  // The first signal may belong to a map already under way when the window changed. If the page is
  // still busy after it, another result is due, and the rows are read only once that has come.
  ASSERT_TRUE(mapped.wait(kMapWaitMs));
  if (page().Busy()) {
    ASSERT_TRUE(mapped.wait(kMapWaitMs));
  }
  const std::vector<TimelineRow>& rows = page().Timeline->Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[7].segments.front().from, -24 * 3600);
  EXPECT_GT(rows[7].segments.size(), 1u) << "the Moon leaves Cancer within a day";
  std::printf("a +-24 h map took %lld ms on its worker thread\n", static_cast<long long>(page().LastDuration().count()));
}

TEST_F(BirthTimePageTest, ThePictureIsSharpAtPixelRatiosOneAndTwo) {
  EnterLahiriExample();
  PressGo();
  form->show();
  ShowPage();  // which maps the chart
  WaitForMaps();
  TimelineView& view = *page().Timeline;
  for (const qreal ratio : {1.0, 2.0}) {
    const QString suffix = ratio == 1.0 ? QStringLiteral("1x") : QStringLiteral("2x");
    Picture(*form, ratio, QStringLiteral("birth-time-page-%1.png").arg(suffix));
    const QImage image = Picture(view, ratio, QStringLiteral("birth-time-timeline-%1.png").arg(suffix));
    ASSERT_EQ(image.width(), static_cast<int>(view.width() * ratio));
    // The birth-time marker is 2 logical pixels of pure colour, no blended edge.
    const int y = static_cast<int>((TimelineView::kAxisHeight + TimelineView::kRowHeight * 7 + 9) * ratio);  // Moon D1
    int marker = 0;
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == QColor(0xD0, 0x00, 0x00)) ++marker;
      else EXPECT_FALSE(c.red() > 150 && c.green() < 60 && c.blue() < 60) << "blended marker edge at " << x;
    }
    EXPECT_EQ(marker, static_cast<int>(2 * ratio));
  }
}

TEST_F(BirthTimePageTest, ShotsOfTheChartsPage) {
  EnterLahiriExample();
  PressGo();
  form->Transits->EditTransitDate->setDate(QDate(2006, 6, 15));
  form->PageControlMain->setCurrentIndex(kPageCharts);
  for (const qreal ratio : {1.0, 2.0})
    EXPECT_EQ(Picture(*form, ratio, QStringLiteral("charts-page-transits-%1x.png").arg(ratio)).height(),
              static_cast<int>(form->height() * ratio));
}

TEST_F(BirthTimePageTest, EveryControlIsNamedAndOnTheTabChain) {
  BirthTimePage& p = page();
  const std::vector<QWidget*> chain = {p.SpinWindowHours, p.BtnMap, p.Timeline};
  for (std::size_t i = 0; i < chain.size(); ++i) {
    EXPECT_FALSE(chain[i]->accessibleName().isEmpty()) << i;
    EXPECT_TRUE(chain[i]->focusPolicy() & Qt::TabFocus) << i;
    if (i + 1 == chain.size()) break;
    QWidget* next = chain[i]->nextInFocusChain();
    // The focus chain also holds widgets that Tab passes over and inner parts such as a spin box's
    // line edit, so both are skipped to find the next real Tab stop.
    while (next != nullptr && (!(next->focusPolicy() & Qt::TabFocus) || next->parentWidget() == chain[i]))
      next = next->nextInFocusChain();
    EXPECT_EQ(next, chain[i + 1]) << i;
  }
  EXPECT_EQ(p.LabelWindow->buddy(), p.SpinWindowHours);
}

}  // namespace
}  // namespace orvano::app::testing_support

// Painting of the timeline: one band per maha dasa, alternating shades, the
// lord's name where it fits, the antar dasas as ticks in the lower half.
#include "app/pages/dasas/dasa_timeline.h"

#include <QPainter>
#include <algorithm>

namespace orvano::app {
namespace {

constexpr int kMarkerRoom = 14;  // above the bands, for the markers' captions

}  // namespace

DasaTimeline::DasaTimeline(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMinimumHeight(70);
}

void DasaTimeline::Show(std::vector<analysis::dasa::DasaPeriod> mahas, std::optional<double> today,
                        std::optional<double> moment) {
  mahas_ = std::move(mahas);
  today_ = today;
  moment_ = moment;
  update();
}

QSize DasaTimeline::sizeHint() const { return {600, 80}; }

void DasaTimeline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Draw(painter, rect());
  if (hasFocus()) {
    painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void DasaTimeline::Draw(QPainter& painter, const QRect& area) const {
  if (mahas_.empty()) return;
  const double from = std::max(0.0, mahas_.front().start);
  const double to = mahas_.back().end;
  if (!(to > from)) return;
  const QRect bands = area.adjusted(1, kMarkerRoom, -1, -1);
  auto x = [&](double years) {
    return bands.left() + static_cast<int>((std::clamp(years, from, to) - from) / (to - from) * bands.width());
  };
  const QPalette& colours = palette();
  bool shade = false;
  for (const analysis::dasa::DasaPeriod& maha : mahas_) {
    const QRect band(x(maha.start), bands.top(), std::max(1, x(maha.end) - x(maha.start)), bands.height());
    painter.fillRect(band, colours.color(shade ? QPalette::AlternateBase : QPalette::Base));
    shade = !shade;
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(band);
    for (const analysis::dasa::DasaPeriod& antar : maha.periods) {
      const int ax = x(antar.start);
      painter.drawLine(ax, band.center().y(), ax, band.bottom());
    }
    const QString name = QString::fromUtf8(maha.lordName.data(), static_cast<qsizetype>(maha.lordName.size()));
    const QString shown = painter.fontMetrics().horizontalAdvance(name) + 4 < band.width() ? name : name.left(2);
    if (painter.fontMetrics().horizontalAdvance(shown) + 2 < band.width()) {
      painter.setPen(colours.color(QPalette::Text));
      painter.drawText(band.adjusted(2, 0, 0, -band.height() / 2), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
  }
  // With both markers shown, each caption stands on its outer side, so the
  // two never overprint however close the moments are.
  enum class Side { kCentre, kLeft, kRight };
  auto marker = [&](double years, const QColor& colour, const QString& caption, Side side) {
    const int mx = x(years);
    painter.setPen(QPen(colour, 2));
    painter.drawLine(mx, bands.top() - 2, mx, bands.bottom());
    constexpr int kCaptionWidth = 80;
    const QRect room = side == Side::kLeft    ? QRect(mx - kCaptionWidth - 3, area.top(), kCaptionWidth, kMarkerRoom)
                       : side == Side::kRight ? QRect(mx + 3, area.top(), kCaptionWidth, kMarkerRoom)
                                              : QRect(mx - kCaptionWidth / 2, area.top(), kCaptionWidth, kMarkerRoom);
    const Qt::Alignment align = side == Side::kLeft    ? Qt::AlignRight | Qt::AlignVCenter
                                : side == Side::kRight ? Qt::AlignLeft | Qt::AlignVCenter
                                                       : Qt::AlignCenter;
    painter.drawText(room, align, caption);
  };
  const bool momentShown = moment_ && *moment_ >= from && *moment_ <= to;
  const bool todayShown = today_ && *today_ >= from && *today_ <= to;
  const bool both = momentShown && todayShown;
  const bool momentFirst = both && *moment_ <= *today_;
  if (momentShown)
    marker(*moment_, QColor(30, 90, 200), QObject::tr("moment"),
           !both ? Side::kCentre : momentFirst ? Side::kLeft : Side::kRight);
  if (todayShown)
    marker(*today_, QColor(200, 30, 30), QObject::tr("today"),
           !both ? Side::kCentre : momentFirst ? Side::kRight : Side::kLeft);
}

}  // namespace orvano::app

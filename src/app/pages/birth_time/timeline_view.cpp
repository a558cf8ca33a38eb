// Drawing of the birth-time timeline. Every rectangle and line lies on whole
// logical pixels, so the picture stays sharp at any device pixel ratio.
#include "app/pages/birth_time/timeline_view.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>

namespace orvano::app {
namespace {

// The texts of this file, in the "TimelineView" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(TimelineView)
};

constexpr int kNameWidth = 104;
constexpr int kNearestWidth = 150;
// Room for the last clock time under the axis before the nearest-change column.
constexpr int kNearestGap = 34;
constexpr int kMargin = 4;
constexpr int kMinElidedWidth = 30;
constexpr long long kSecondsPerDay = 86400;

const QColor kSegmentColours[2] = {QColor(0xE8, 0xF0, 0xFF), QColor(0xFF, 0xF4, 0xD8)};
const QColor kFragileColour(0xC0, 0x00, 0x00);
const QColor kBirthColour(0xD0, 0x00, 0x00);
const QColor kGridColour(0xD0, 0xD0, 0xD0);

// A tick step that puts at most eight ticks across the window.
long long TickStep(long long windowSeconds) {
  constexpr std::array<long long, 10> kSteps = {60, 300, 600, 900, 1800, 3600, 7200, 10800, 21600, 43200};
  for (const long long step : kSteps)
    if (2 * windowSeconds / step <= 8) return step;
  return kSteps.back();
}

QString ClockText(long long secondOfDay) {
  const long long s = ((secondOfDay % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay;
  return QStringLiteral("%1:%2").arg(s / 3600, 2, 10, QLatin1Char('0')).arg(s / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString ClockTextWithSeconds(long long secondOfDay) {
  return ClockText(secondOfDay) + QStringLiteral(":%1").arg(secondOfDay % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TimelineView::TimelineView(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
}

void TimelineView::SetRows(std::vector<TimelineRow> rows, long long windowSeconds, long long statedSecondOfDay) {
  rows_ = std::move(rows);
  windowSeconds_ = std::max(windowSeconds, 1LL);
  statedSecondOfDay_ = statedSecondOfDay;
  message_.clear();
  update();
}

void TimelineView::Clear(const QString& message) {
  rows_.clear();
  message_ = message;
  update();
}

int TimelineView::HeightFor(int rows) { return kAxisHeight + kRowHeight * std::max(rows, 1) + kMargin; }

QSize TimelineView::sizeHint() const { return {700, HeightFor(static_cast<int>(rows_.size()))}; }

int TimelineView::XOf(long long offset, const QRect& track) const {
  const double share = static_cast<double>(offset + windowSeconds_) / static_cast<double>(2 * windowSeconds_);
  return track.left() + static_cast<int>(std::clamp(share, 0.0, 1.0) * track.width());
}

void TimelineView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (rows_.empty()) {
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignLeft | Qt::AlignTop, message_);
    return;
  }
  const QRect track(kNameWidth, kAxisHeight, width() - kNameWidth - kNearestGap - kNearestWidth - kMargin,
                    kRowHeight * static_cast<int>(rows_.size()));
  DrawAxis(painter, track);
  for (std::size_t r = 0; r < rows_.size(); ++r)
    DrawRow(painter, rows_[r], track.top() + kRowHeight * static_cast<int>(r), track);

  const int birthX = XOf(0, track);
  painter.fillRect(QRect(birthX - 1, track.top() - 6, 2, track.height() + 6), kBirthColour);
  painter.setPen(kBirthColour);
  painter.drawText(QRect(birthX - 60, 0, 120, 14), Qt::AlignCenter,
                   PageText::tr("birth %1").arg(ClockTextWithSeconds(statedSecondOfDay_)));
}

void TimelineView::DrawAxis(QPainter& painter, const QRect& track) const {
  const long long step = TickStep(windowSeconds_);
  const long long start = statedSecondOfDay_ - windowSeconds_;
  // The first tick on a whole multiple of the step of the clock.
  long long tick = start + ((step - ((start % step) + step) % step) % step);
  painter.setPen(Qt::black);
  painter.drawText(QRect(kMargin, 14, kNameWidth - 2 * kMargin, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   PageText::tr("Factor"));
  painter.drawText(QRect(track.right() + kNearestGap, 14, kNearestWidth, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   PageText::tr("Nearest change"));
  for (; tick <= statedSecondOfDay_ + windowSeconds_; tick += step) {
    const int x = XOf(tick - statedSecondOfDay_, track);
    painter.fillRect(QRect(x, track.top() - 3, 1, track.height() + 3), kGridColour);
    painter.setPen(Qt::black);
    painter.drawText(QRect(x - 30, 14, 60, 14), Qt::AlignCenter, ClockText(tick));
  }
}

void TimelineView::DrawRow(QPainter& painter, const TimelineRow& row, int top, const QRect& track) const {
  const QRect band(track.left(), top + 1, track.width(), kRowHeight - 2);
  QFont nameFont = font();
  nameFont.setBold(row.fragile);
  painter.setFont(nameFont);
  painter.setPen(row.fragile ? kFragileColour : QColor(Qt::black));
  painter.drawText(QRect(kMargin, top, kNameWidth - 2 * kMargin, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(row.name));
  painter.drawText(QRect(track.right() + kNearestGap, top, kNearestWidth, kRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(row.nearest) + (row.fragile ? PageText::tr("  FRAGILE") : QString()));
  painter.setFont(font());

  for (std::size_t s = 0; s < row.segments.size(); ++s) {
    const TimelineSegment& segment = row.segments[s];
    const int left = XOf(segment.from, track);
    const int right = XOf(segment.to, track);
    const QRect box(left, band.top(), std::max(right - left, 1), band.height());
    painter.fillRect(box, kSegmentColours[s % 2]);
    painter.fillRect(QRect(left, band.top(), 1, band.height()), Qt::darkGray);
    // A value that does not fit is shortened, and left out where too little
    // of it would show; the accessible description names the values at birth.
    const QString value = QString::fromStdString(segment.value);
    const int room = box.width() - 4;
    if (painter.fontMetrics().horizontalAdvance(value) <= room || room >= kMinElidedWidth) {
      painter.setPen(Qt::black);
      painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignCenter,
                       painter.fontMetrics().elidedText(value, Qt::ElideRight, room));
    }
  }
  painter.fillRect(QRect(band.right(), band.top(), 1, band.height()), Qt::darkGray);
}

}  // namespace orvano::app

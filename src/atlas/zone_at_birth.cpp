#include "atlas/zone_at_birth.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <optional>

namespace orvano::atlas {
namespace {

constexpr qint64 kSecondsPerDay = 86400;
constexpr double kSecondsPerHour = 3600.0;

QString SignedHours(double hours) {
  return (hours < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(std::abs(hours), 'g', 6);
}

ZoneAtBirth WithOffsets(ZoneAtBirth zone, const QTimeZone::OffsetData& offsets) {
  zone.known = true;
  zone.standardHours = offsets.standardTimeOffset / kSecondsPerHour;
  zone.daylightHours = offsets.daylightTimeOffset / kSecondsPerHour;
  return zone;
}

// Every offset the zone has within a day of the wall-clock reading `wall`
// (offsets stay within a day of UT, so no other can show that reading): the
// one in force a day before it and each one a change brings.
QList<QTimeZone::OffsetData> OffsetsAround(const QTimeZone& zone, const QDateTime& wall) {
  QList<QTimeZone::OffsetData> offsets{zone.offsetData(wall.addSecs(-kSecondsPerDay))};
  offsets += zone.transitions(wall.addSecs(-kSecondsPerDay), wall.addSecs(kSecondsPerDay));
  return offsets;
}

struct ForwardChange {
  QTime reading;                  // the clock reading at which the clocks jumped
  QTimeZone::OffsetData offsets;  // the offsets in force after the jump
};

// The change whose forward jump skips the reading `wall`.
std::optional<ForwardChange> ChangeSkipping(const QTimeZone& zone,
                                            const QList<QTimeZone::OffsetData>& offsets,
                                            const QDateTime& wall) {
  for (const QTimeZone::OffsetData& change : offsets) {
    const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
    const QDateTime readingBefore = change.atUtc.addSecs(before);
    const QDateTime readingAfter = change.atUtc.addSecs(change.offsetFromUtc);
    if (readingBefore <= wall && wall < readingAfter) return ForwardChange{readingBefore.time(), change};
  }
  return std::nullopt;
}

}  // namespace

QString ZoneAtBirth::Describe() const {
  if (!known) return {};
  QString text = zoneId + QStringLiteral(", ") + SignedHours(standardHours) + QStringLiteral(" h, ");
  if (daylightHours == 0.0) return text + QStringLiteral("no daylight saving");
  return text + QStringLiteral("daylight saving ") + SignedHours(daylightHours) + QStringLiteral(" h");
}

QString ZoneAtBirth::ClockChangeNote() const {
  switch (localTime) {
    case LocalTimeKind::Skipped:
      return QStringLiteral("this local time does not exist: clocks went forward at ") +
             clocksChangedAt.toString(QStringLiteral("HH:mm"));
    case LocalTimeKind::Repeated:
      return QStringLiteral("this local time occurs twice: the first is used");
    case LocalTimeKind::Once:
      break;
  }
  return {};
}

ZoneAtBirth ZoneOffsetsAt(const QString& zoneId, QDate localDate, QTime localTime) {
  ZoneAtBirth result;
  result.zoneId = zoneId;
  const QTimeZone zone(zoneId.toUtf8());
  if (!zone.isValid() || !localDate.isValid() || !localTime.isValid()) return result;

  // The wall-clock reading written as a UT date-time: the instant u shows
  // it when u plus the offset in force at u equals it.
  const QDateTime wall(localDate, localTime, Qt::UTC);
  const QList<QTimeZone::OffsetData> offsets = OffsetsAround(zone, wall);
  QList<QTimeZone::OffsetData> showing;  // the instants that show the reading
  for (const QTimeZone::OffsetData& candidate : offsets) {
    const QTimeZone::OffsetData at = zone.offsetData(wall.addSecs(-candidate.offsetFromUtc));
    const bool fits = at.offsetFromUtc == candidate.offsetFromUtc;
    const bool seen = std::any_of(showing.begin(), showing.end(), [&at](const auto& s) {
      return s.offsetFromUtc == at.offsetFromUtc;
    });
    if (fits && !seen) showing << at;
  }

  if (showing.isEmpty()) {
    const std::optional<ForwardChange> change = ChangeSkipping(zone, offsets, wall);
    if (!change) return result;
    result.localTime = LocalTimeKind::Skipped;
    result.clocksChangedAt = change->reading;
    return WithOffsets(result, change->offsets);
  }
  // The first instant is the one with the largest offset east.
  const auto first = std::max_element(showing.begin(), showing.end(), [](const auto& a, const auto& b) {
    return a.offsetFromUtc < b.offsetFromUtc;
  });
  if (showing.size() > 1) result.localTime = LocalTimeKind::Repeated;
  return WithOffsets(result, *first);
}

}  // namespace orvano::atlas

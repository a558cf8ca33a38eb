#include "atlas/zone_at_birth.h"

#include <QDateTime>
#include <QTimeZone>

namespace orvano::atlas {
namespace {

QString SignedHours(double hours) {
  return (hours < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(std::abs(hours), 'g', 6);
}

}  // namespace

QString ZoneAtBirth::Describe() const {
  if (!known) return {};
  QString text = zoneId + QStringLiteral(", ") + SignedHours(standardHours) + QStringLiteral(" h, ");
  if (daylightHours == 0.0) return text + QStringLiteral("no daylight saving");
  return text + QStringLiteral("daylight saving ") + SignedHours(daylightHours) + QStringLiteral(" h");
}

ZoneAtBirth ZoneOffsetsAt(const QString& zoneId, QDate localDate, QTime localTime) {
  ZoneAtBirth result;
  result.zoneId = zoneId;
  const QTimeZone zone(zoneId.toUtf8());
  if (!zone.isValid() || !localDate.isValid() || !localTime.isValid()) return result;
  // A local time that a spring-forward gap skips is moved on by Qt; it still
  // names the offsets in force right after the change.
  const QDateTime moment(localDate, localTime, zone);
  if (!moment.isValid()) return result;
  result.known = true;
  result.standardHours = zone.standardTimeOffset(moment) / 3600.0;
  result.daylightHours = zone.daylightTimeOffset(moment) / 3600.0;
  return result;
}

}  // namespace orvano::atlas

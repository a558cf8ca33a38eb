#include "app/platform/machine_local_clock.h"

#include <QDateTime>

namespace orvano::app {

chart::LocalDateTime MachineLocalClock::Now() const {
  const qint64 msecs = clock_.NowUtc().time_since_epoch().count();
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime();
  const QDate date = local.date();
  const QTime time = local.time();
  return {date.year(),   date.month(),  date.day(),  time.hour(),
          time.minute(), time.second(), time.msec()};
}

}  // namespace orvano::app

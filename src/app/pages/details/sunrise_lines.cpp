#include "app/pages/details/sunrise_lines.h"

#include <QCoreApplication>

#include "analysis/kp_lords.h"
#include "analysis/sunrise.h"

namespace orvano::app {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString Tr(const char* text) { return QCoreApplication::translate("SunriseLines", text); }

}  // namespace

QStringList SunriseLines(const horoscope::THorosVCL& natal) {
  if (!natal.Calculated) return {};
  namespace an = analysis;
  const an::VedicDay day = an::VedicDayOf(natal);
  const double zone = natal.Input().Zone;
  QStringList lines;
  if (day.status == an::SunStatus::RisesAndSets)
    lines << Tr("Sunrise %1, sunset %2 (upper limb, standard refraction)")
                 .arg(Q(an::ClockTextOf(day.sunrise, zone)), Q(an::ClockTextOf(day.sunset, zone)));
  else
    lines << Tr("No sunrise: %1").arg(Q(day.note));
  lines << Tr("Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise")
               .arg(Q(an::WeekdayName(day.weekday)), Q(an::LordName(day.horaLord)),
                    day.dayBirth ? Tr("day") : Tr("night"), QString::number(day.ghatisSinceSunrise, 'f', 2));
  return lines;
}

}  // namespace orvano::app

#include "app/pages/details/sunrise_lines.h"

#include <QCoreApplication>

#include "analysis/kp_lords.h"
#include "analysis/sunrise.h"

namespace orvano::app {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The texts of this file, in the "SunriseLines" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(SunriseLines)
};

}  // namespace

QStringList SunriseLines(const horoscope::THorosVCL& natal) {
  if (!natal.Calculated) return {};
  namespace an = analysis;
  const an::VedicDay day = an::VedicDayOf(natal);
  const double zone = natal.Input().Zone;
  QStringList lines;
  if (day.status == an::SunStatus::RisesAndSets)
    lines << PageText::tr("Sunrise %1, sunset %2 (upper limb, standard refraction)")
                 .arg(Q(an::ClockTextOf(day.sunrise, zone)), Q(an::ClockTextOf(day.sunset, zone)));
  else
    lines << PageText::tr("No sunrise: %1").arg(Q(day.note));
  lines << PageText::tr("Vedic day %1, hora of %2, %3 birth, %4 ghatis since sunrise")
               .arg(Q(an::WeekdayName(day.weekday)), Q(an::LordName(day.horaLord)),
                    day.dayBirth ? PageText::tr("day") : PageText::tr("night"), QString::number(day.ghatisSinceSunrise, 'f', 2));
  return lines;
}

}  // namespace orvano::app

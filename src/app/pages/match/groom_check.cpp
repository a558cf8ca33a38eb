#include "app/pages/match/groom_check.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "app/birth_data/entry_check.h"
#include "app/pages/match/match_page.h"
#include "app/widgets/numeric_text.h"

namespace orvano::app {
namespace {

// The texts of this file, in the "MatchPage" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(MatchPage)
};

// The first box, in the order GO tests them, whose text is no number at all.
QString FirstNotNumericBox(const MatchPage& page) {
  const std::pair<const QLineEdit*, const char*> boxes[] = {
      {page.EditLat, QT_TRANSLATE_NOOP("MatchPage", "latitude")},
      {page.EditLng, QT_TRANSLATE_NOOP("MatchPage", "longitude")},
      {page.EditYear, QT_TRANSLATE_NOOP("MatchPage", "year")},
      {page.EditMonth, QT_TRANSLATE_NOOP("MatchPage", "month")},
      {page.EditDay, QT_TRANSLATE_NOOP("MatchPage", "day")},
      {page.EditHour, QT_TRANSLATE_NOOP("MatchPage", "hour")},
      {page.EditMin, QT_TRANSLATE_NOOP("MatchPage", "minute")},
      {page.EditTZ, QT_TRANSLATE_NOOP("MatchPage", "time zone")},
      {page.EditCorr, QT_TRANSLATE_NOOP("MatchPage", "correction")}};
  for (const auto& [box, name] : boxes)
    if (!IsNumericText(box->text())) return PageText::tr(name);
  return {};
}

}  // namespace

GroomCheck CheckGroomBoxes(const MatchPage& page) {
  const EntryCheck check =
      CheckEntry({page.EditLat->text(), page.EditLng->text(), page.EditYear->text(), page.EditMonth->text(),
                  page.EditDay->text(), page.EditHour->text(), page.EditMin->text(), page.EditTZ->text(),
                  page.EditCorr->text()});
  GroomCheck result;
  if (!check.Refusal.isEmpty()) {
    result.Refusal = PageText::tr("The groom's (B) birth data: ") + check.Refusal;
    const QString box = FirstNotNumericBox(page);
    if (!box.isEmpty()) result.Refusal += PageText::tr(" The groom's %1 box holds no number.").arg(box);
    return result;
  }
  const EntryValues& v = check.Values;
  horoscope::BirthData& birth = result.Birth;
  birth.Year = v.Year;
  birth.Month = v.Month;
  birth.Day = v.Day;
  birth.Hour = v.Hour;
  birth.Minute = v.Minute;
  birth.Zone = v.Zone;
  birth.Latitude = v.Latitude;
  birth.Longitude = v.Longitude;
  birth.Ayanamsa = static_cast<horoscope::TAyanType>(
      std::clamp(page.ComboAyanamsa->currentIndex(), 0, horoscope::kAyanamsaCount - 1));
  return result;
}

}  // namespace orvano::app

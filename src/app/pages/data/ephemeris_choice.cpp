// Building the ephemeris and node groups, the settings they stand for, and
// keeping the choice in a settings file.
#include "app/pages/data/ephemeris_choice.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QRect>
#include <QSettings>
#include <algorithm>

#include "app/widgets/form_widgets.h"
#include "app/widgets/radio_group.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "EphemerisChoice" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(EphemerisChoice)
};

}  // namespace

namespace {

const QString kEphemerisKey = QStringLiteral("calculation/ephemeris");
const QString kNodeKey = QStringLiteral("calculation/node");
const QString kAyanamsaKey = QStringLiteral("calculation/ayanamsa");
constexpr int kPreciseItem = 1;
constexpr int kTrueNodeItem = 1;
constexpr int kGroupGap = 4;

void RestoreItem(RadioGroup& group, const QVariant& remembered) {
  const QString name = remembered.toString();
  for (int i = 0; i < group.Count(); ++i)
    if (group.Item(i)->text() == name) group.SetItemIndex(i);
}

bool PreciseOffers(int ayanamsaItem) {
  return ayanamsaItem >= 0 && horoscope::PreciseCounterpart(static_cast<horoscope::TAyanType>(ayanamsaItem)).has_value();
}

QString ChosenText(const RadioGroup& group) { return group.Item(std::max(0, group.ItemIndex()))->text(); }

}  // namespace

const QString kPreciseLacksStandardAyanamsa = QStringLiteral(
    "The Precise ephemeris has no Standard Ayanamsa: choose BV Raman, Lahiri Corrected, Krishnamurthy or "
    "None, or the Classic ephemeris.");

void EphemerisChoice::EnableNodeWithPrecise() const { rgNode->setEnabled(rgEphemeris->ItemIndex() == kPreciseItem); }

std::optional<horoscope::CalculationSettings> EphemerisChoice::SettingsFor(horoscope::TAyanType ayanamsa) const {
  horoscope::CalculationSettings settings;
  if (rgEphemeris->ItemIndex() != kPreciseItem) return settings;
  const auto precise = horoscope::PreciseCounterpart(ayanamsa);
  if (!precise) return std::nullopt;
  settings.Ephemeris = horoscope::EphemerisKind::Precise;
  settings.Ayanamsa = *precise;
  settings.Node = rgNode->ItemIndex() == kTrueNodeItem ? ephemeris::NodeKind::True : ephemeris::NodeKind::Mean;
  return settings;
}

EphemerisChoice BuildEphemerisChoice(QWidget& page, const QRect& area) {
  EphemerisChoice choice;
  const int groupHeight = (area.height() - kGroupGap) / 2;
  choice.rgEphemeris =
      new RadioGroup(PageText::tr("Ephemeris"), {PageText::tr("Classic"), PageText::tr("Precise")}, 2, &page);
  choice.rgEphemeris->setGeometry(area.left(), area.top(), area.width(), groupHeight);
  choice.rgNode = new RadioGroup(PageText::tr("Node"), {PageText::tr("Mean"), PageText::tr("True")}, 2, &page);
  choice.rgNode->setGeometry(area.left(), area.top() + groupHeight + kGroupGap, area.width(), groupHeight);
  for (RadioGroup* group : {choice.rgEphemeris, choice.rgNode}) group->SetItemIndex(0);
  NameForAssistiveTools(choice.rgEphemeris, PageText::tr("Ephemeris"),
                        PageText::tr("Classic formulas or the Precise ephemeris for the charts GO calculates; "
                                     "remembered; arrow keys choose"));
  NameForAssistiveTools(choice.rgNode, PageText::tr("Node"),
                        PageText::tr("Mean or true lunar node of the Precise ephemeris; remembered; "
                                     "arrow keys choose"));
  choice.EnableNodeWithPrecise();
  return choice;
}


void EphemerisMemory::Restore(const EphemerisChoice& choice, RadioGroup& ayanamsa) const {
  RestoreItem(*choice.rgEphemeris, settings_.value(kEphemerisKey));
  RestoreItem(*choice.rgNode, settings_.value(kNodeKey));
  choice.EnableNodeWithPrecise();
  if (choice.rgEphemeris->ItemIndex() != kPreciseItem) return;
  RestoreItem(ayanamsa, settings_.value(kAyanamsaKey));
  if (PreciseOffers(ayanamsa.ItemIndex())) return;
  for (int item = 0; item < ayanamsa.Count(); ++item) {
    if (PreciseOffers(item)) {
      ayanamsa.SetItemIndex(item);
      return;
    }
  }
}

// Classic starts with the Standard Ayanamsa as it always has, so only Precise keeps one.
void EphemerisMemory::Remember(const EphemerisChoice& choice, const RadioGroup& ayanamsa) {
  settings_.setValue(kEphemerisKey, ChosenText(*choice.rgEphemeris));
  settings_.setValue(kNodeKey, ChosenText(*choice.rgNode));
  if (choice.rgEphemeris->ItemIndex() == kPreciseItem)
    settings_.setValue(kAyanamsaKey, ChosenText(ayanamsa));
  else
    settings_.remove(kAyanamsaKey);
}

}  // namespace orvano::app

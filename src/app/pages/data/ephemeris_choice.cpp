// Building the ephemeris and node groups, the settings they stand for, and
// keeping the choice in a settings file.
#include "app/pages/data/ephemeris_choice.h"

#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QRadioButton>
#include <QRect>
#include <QSettings>
#include <QSignalBlocker>
#include <algorithm>
#include <string_view>
#include <vector>

#include "analysis/settings_profiles.h"
#include "app/widgets/form_widgets.h"
#include "app/widgets/radio_group.h"

namespace orvano::app {

namespace {

// The texts of this file, in the "EphemerisChoice" context of the translations.
struct PageText {
  Q_DECLARE_TR_FUNCTIONS(EphemerisChoice)
};

}  // namespace

horoscope::TAyanType AyanamsaOfItem(int item) {
  switch (item) {
    case 1: return horoscope::taRaman;
    case 2: return horoscope::taLahiri;
    case 3: return horoscope::taKP;
    case 4: return horoscope::taNone;
    default: return horoscope::taStdAyan;
  }
}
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

// The "Ayanamsa" group's item of a profile's ayanamsa, by the names the
// command line gives them; nothing for one the group lacks.
std::optional<int> AyanamsaItemOf(std::string_view name) {
  if (name == "raman") return 1;
  if (name == "lahiri") return 2;
  if (name == "kp") return 3;
  if (name == "none") return 4;
  return std::nullopt;
}

std::string_view SettingOf(const analysis::SettingsProfile& profile, std::string_view key) {
  for (const auto& setting : profile.settings)
    if (setting.key == key) return setting.value;
  return {};
}

// The profiles the page can set, in their list's order.
std::vector<const analysis::SettingsProfile*> OfferedProfiles() {
  std::vector<const analysis::SettingsProfile*> offered;
  for (const auto& profile : analysis::SettingsProfiles())
    if (SettingOf(profile, "ephemeris") == "precise" && AyanamsaItemOf(SettingOf(profile, "ayanamsa")))
      offered.push_back(&profile);
  return offered;
}

constexpr int kOwnChoiceItem = 0;
constexpr int kProfileRowHeight = 22;
constexpr int kProfileLabelHeight = 14;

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

void EphemerisChoice::ApplyChosenProfile(RadioGroup& ayanamsa) const {
  const int item = ComboProfile->currentIndex();
  const auto offered = OfferedProfiles();
  if (item <= kOwnChoiceItem || item > static_cast<int>(offered.size())) return;
  const analysis::SettingsProfile& profile = *offered[static_cast<std::size_t>(item - 1)];
  rgEphemeris->SetItemIndex(kPreciseItem);
  rgNode->SetItemIndex(SettingOf(profile, "node") == "true" ? kTrueNodeItem : 0);
  ayanamsa.SetItemIndex(*AyanamsaItemOf(SettingOf(profile, "ayanamsa")));
  EnableNodeWithPrecise();
}

void EphemerisChoice::ShowMatchingProfile(const RadioGroup& ayanamsa) const {
  const auto offered = OfferedProfiles();
  int matching = kOwnChoiceItem;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    const bool same = rgEphemeris->ItemIndex() == kPreciseItem &&
                      ayanamsa.ItemIndex() == AyanamsaItemOf(SettingOf(*offered[i], "ayanamsa")) &&
                      (rgNode->ItemIndex() == kTrueNodeItem) == (SettingOf(*offered[i], "node") == "true");
    if (same) matching = static_cast<int>(i) + 1;
  }
  const QSignalBlocker quiet(ComboProfile);
  ComboProfile->setCurrentIndex(matching);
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
  auto* profileLabel = new QLabel(PageText::tr("Profile"), &page);
  profileLabel->setGeometry(area.left(), area.bottom() + kGroupGap, area.width(), kProfileLabelHeight);
  choice.ComboProfile = new QComboBox(&page);
  choice.ComboProfile->setGeometry(area.left(), area.bottom() + kGroupGap + kProfileLabelHeight, area.width(),
                                   kProfileRowHeight);
  choice.ComboProfile->addItem(PageText::tr("Own choice"));
  for (const analysis::SettingsProfile* profile : OfferedProfiles()) {
    choice.ComboProfile->addItem(QString::fromUtf8(profile->name.data(), static_cast<qsizetype>(profile->name.size())));
    choice.ComboProfile->setItemData(choice.ComboProfile->count() - 1,
                                     QString::fromUtf8(profile->summary.data(), static_cast<qsizetype>(profile->summary.size())),
                                     Qt::ToolTipRole);
  }
  profileLabel->setBuddy(choice.ComboProfile);
  NameForAssistiveTools(choice.ComboProfile, PageText::tr("Settings profile"),
                        PageText::tr("Sets the ephemeris, ayanamsa and node of a common convention; each can still be "
                                    "changed by itself"));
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

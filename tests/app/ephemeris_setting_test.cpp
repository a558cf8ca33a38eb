// The Data page's ephemeris and node choice: Classic by default and then
// nothing changes; Precise calculates the charts of GO with the precise
// ephemeris and captions the natal chart; the choice outlives the window.
#include <QComboBox>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "chart/rashi.h"
#include "chart/rashi_widget.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

using horoscope::EphemerisKind;
using ephemeris::NodeKind;

constexpr std::size_t kMoon = 7;
constexpr std::size_t kRahu = 8;
const QRect kNatalChartArea(4, 20, 353, 249);

// The worked example's birth data, as EnterLahiriExample types it.
horoscope::THorosVCL LahiriExample(const horoscope::CalculationSettings& settings) {
  horoscope::THorosVCL horoscope;
  horoscope.Calculate(horoscope::BirthData{15, 8, 1947, 0, 0, 28.6, 77.2, 5.5, horoscope::taLahiri}, true, settings);
  return horoscope;
}

TEST_F(FormTest, ClassicWithTheMeanNodeIsTheDefaultAndLeavesTheChartsPageAsItWas) {
  EXPECT_EQ(form->Data.Ephemeris.rgEphemeris->ItemIndex(), 0);
  EXPECT_EQ(form->Data.Ephemeris.rgNode->ItemIndex(), 0);
  EXPECT_FALSE(form->Data.Ephemeris.rgNode->isEnabled());

  EnterLahiriExample();
  PressGo();
  const auto& natal = form->Charts.Main().Horoscope();
  EXPECT_EQ(natal->Settings().Ephemeris, EphemerisKind::Classic);
  EXPECT_EQ(natal->BodyLongitude[kMoon], LahiriExample({}).BodyLongitude[kMoon]);
  EXPECT_TRUE(form->Charts.LabelEphemeris->isHidden());
  EXPECT_EQ(form->Charts.RashiMain->geometry(), kNatalChartArea);
  EXPECT_TRUE(settings.allKeys().isEmpty());  // nothing chosen, nothing written
}

struct NodeCase {
  int item;
  NodeKind node;
  const char* caption;
};

class PreciseGoTest : public FormTest, public testing::WithParamInterface<NodeCase> {};

TEST_P(PreciseGoTest, CalculatesTheChartsWithThePreciseEphemerisAndCaptionsTheNatalChart) {
  const NodeCase& c = GetParam();
  EnterLahiriExample();
  form->Data.Ephemeris.rgEphemeris->Item(1)->click();
  form->Data.Ephemeris.rgNode->Item(c.item)->click();
  PressGo();
  ASSERT_TRUE(messages.shown.empty());

  horoscope::CalculationSettings precise;
  precise.Ephemeris = EphemerisKind::Precise;
  precise.Node = c.node;
  precise.Ayanamsa = ephemeris::PreciseAyanamsa::Lahiri;
  const horoscope::THorosVCL expected = LahiriExample(precise);
  const horoscope::THorosVCL& natal = *form->Charts.Main().Horoscope();
  ASSERT_TRUE(natal.Calculated) << natal.FailureReason;
  EXPECT_EQ(natal.BodyLongitude[kMoon], expected.BodyLongitude[kMoon]);
  EXPECT_EQ(natal.BodyLongitude[kRahu], expected.BodyLongitude[kRahu]);
  EXPECT_NE(natal.BodyLongitude[kMoon], LahiriExample({}).BodyLongitude[kMoon]);
  for (const chart::TRashi* other : {&form->Charts.Divisional(), &form->Charts.Transit()}) {
    EXPECT_EQ(other->Horoscope()->Settings().Ephemeris, EphemerisKind::Precise);
    EXPECT_EQ(other->Horoscope()->Settings().Node, c.node);
  }

  EXPECT_TRUE(form->Charts.LabelEphemeris->isVisibleTo(form->TabSheetCharts));
  EXPECT_EQ(form->Charts.LabelEphemeris->text(), QString::fromUtf8(c.caption));
  // The caption's line comes from the natal chart's foot, clear of the divisional chart.
  EXPECT_EQ(form->Charts.RashiMain->geometry().bottom() + 1, form->Charts.LabelEphemeris->geometry().top());
  EXPECT_LT(form->Charts.LabelEphemeris->geometry().bottom(), form->Charts.RashiDivisional->geometry().top());
  EXPECT_TRUE(form->Compare.LabelHeading->text().startsWith(
      QStringLiteral("Classic against Precise ephemeris, ayanamsa Lahiri Corrected, ") +
      QString::fromUtf8(c.caption).section(QStringLiteral(", "), 1, 1) + QStringLiteral(": ")))
      << form->Compare.LabelHeading->text().toStdString();

  // Back to Classic: the page is as it always was.
  form->Data.Ephemeris.rgEphemeris->Item(0)->click();
  PressGo();
  EXPECT_TRUE(form->Charts.LabelEphemeris->isHidden());
  EXPECT_EQ(form->Charts.RashiMain->geometry(), kNatalChartArea);
}

INSTANTIATE_TEST_SUITE_P(Nodes, PreciseGoTest,
                         testing::Values(NodeCase{0, NodeKind::Mean, "Precise ephemeris (VSOP87 and ERFA), mean node, ayanamsa lahiri"},
                                         NodeCase{1, NodeKind::True, "Precise ephemeris (VSOP87 and ERFA), true node, ayanamsa lahiri"}),
                         [](const testing::TestParamInfo<NodeCase>& c) {
                           return std::string(c.param.node == NodeKind::True ? "TrueNode" : "MeanNode");
                         });

// The precise ephemeris has no counterpart of the classic Standard formula:
// GO says so and changes nothing.
TEST_F(FormTest, PreciseRefusesTheStandardAyanamsa) {
  EnterLahiriExample();
  form->Data.rgAyanamsa->SetItemIndex(0);
  form->Data.Ephemeris.rgEphemeris->Item(1)->click();
  const auto before = form->Charts.Main().Horoscope();
  PressGo();
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown[0].text, kPreciseLacksStandardAyanamsa);
  EXPECT_EQ(form->Charts.Main().Horoscope(), before);
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageData);
}

// Chosen with the arrow keys, as a keyboard user does; a new window on the
// same settings file opens with the choice.
TEST_F(FormTest, TheChoiceSurvivesARestart) {
  form->show();
  QApplication::setActiveWindow(form.get());
  for (RadioGroup* group : {form->Data.Ephemeris.rgEphemeris, form->Data.Ephemeris.rgNode}) {
    group->Item(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(group->Item(0), Qt::Key_Right);
    EXPECT_EQ(group->ItemIndex(), 1) << group->title().toStdString();
  }
  EXPECT_TRUE(form->Data.Ephemeris.rgNode->isEnabled());
  form.reset();

  settings.sync();
  QSettings reopened(settings.fileName(), QSettings::IniFormat);
  EXPECT_EQ(reopened.value(QStringLiteral("calculation/ephemeris")).toString(), QStringLiteral("Precise"));
  EXPECT_EQ(reopened.value(QStringLiteral("calculation/node")).toString(), QStringLiteral("True"));
  TFormOrvano restarted(FormServices{clock, messages, &files, &http, &links, &reopened});
  EXPECT_EQ(restarted.Data.Ephemeris.rgEphemeris->ItemIndex(), 1);
  EXPECT_EQ(restarted.Data.Ephemeris.rgNode->ItemIndex(), 1);
  EXPECT_TRUE(restarted.Data.Ephemeris.rgNode->isEnabled());
}

// A settings file from elsewhere, with names the groups do not know, leaves the defaults.
TEST_F(FormTest, AnUnknownRememberedChoiceKeepsTheDefault) {
  settings.setValue(QStringLiteral("calculation/ephemeris"), QStringLiteral("Quantum"));
  settings.setValue(QStringLiteral("calculation/node"), 7);
  TFormOrvano restarted(FormServices{clock, messages, &files, &http, &links, &settings});
  EXPECT_EQ(restarted.Data.Ephemeris.rgEphemeris->ItemIndex(), 0);
  EXPECT_EQ(restarted.Data.Ephemeris.rgNode->ItemIndex(), 0);
  EXPECT_FALSE(restarted.Data.Ephemeris.rgNode->isEnabled());
}

// A window opened on the settings file, as at the next start.
class RestartTest : public FormTest {
 protected:
  std::unique_ptr<TFormOrvano> Restart() {
    form.reset();
    settings.sync();
    return std::make_unique<TFormOrvano>(FormServices{clock, messages, &files, &http, &links, &settings});
  }
};

// Precise was remembered with Lahiri; the next start offers GO that pair.
TEST_F(RestartTest, APreciseEphemerisIsRememberedWithItsAyanamsa) {
  form->Data.rgAyanamsa->Item(2)->click();
  form->Data.Ephemeris.rgEphemeris->Item(1)->click();
  form = Restart();
  EXPECT_EQ(form->Data.Ephemeris.rgEphemeris->ItemIndex(), 1);
  EXPECT_EQ(form->Data.rgAyanamsa->ItemIndex(), 2);
  PressGo();
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
  EXPECT_EQ(form->Charts.Main().Horoscope()->Settings().Ephemeris, EphemerisKind::Precise);
}

// The chart of now at start is calculated with the remembered ephemeris, as GO would.
TEST_F(RestartTest, TheStartUpChartFollowsTheRememberedEphemeris) {
  form->Data.rgAyanamsa->Item(2)->click();
  form->Data.Ephemeris.rgEphemeris->Item(1)->click();
  form->Data.Ephemeris.rgNode->Item(1)->click();
  form = Restart();
  const auto& now = form->Charts.Main().Horoscope();
  ASSERT_TRUE(now && now->Calculated);
  EXPECT_EQ(now->Settings().Ephemeris, EphemerisKind::Precise);
  EXPECT_EQ(now->Settings().Node, ephemeris::NodeKind::True);
  EXPECT_EQ(now->Settings().Ayanamsa, ephemeris::PreciseAyanamsa::Lahiri);
}

// A profile sets the three choices of its convention and is remembered with
// them; changing one of them by itself shows the page's own choice again.
TEST_F(RestartTest, AProfileSetsItsConventionAndShowsWhileItHolds) {
  QComboBox* profile = form->Data.Ephemeris.ComboProfile;
  EXPECT_EQ(profile->currentText(), "Own choice");
  const int kp = profile->findText(QStringLiteral("kp-true-node"));
  ASSERT_GT(kp, 0);
  profile->setCurrentIndex(kp);
  emit profile->activated(kp);
  EXPECT_EQ(form->Data.Ephemeris.rgEphemeris->ItemIndex(), 1);
  EXPECT_EQ(form->Data.rgAyanamsa->ItemIndex(), 3);
  EXPECT_EQ(form->Data.Ephemeris.rgNode->ItemIndex(), 1);
  EXPECT_TRUE(form->Data.Ephemeris.rgNode->isEnabled());
  form = Restart();
  EXPECT_EQ(form->Data.Ephemeris.ComboProfile->currentText(), "kp-true-node");
  PressGo();
  EXPECT_EQ(form->Charts.Main().Horoscope()->Settings().Ayanamsa, ephemeris::PreciseAyanamsa::Krishnamurti);
  EXPECT_EQ(form->Charts.Main().Horoscope()->Settings().Node, ephemeris::NodeKind::True);
  form->Data.Ephemeris.rgNode->Item(0)->click();
  EXPECT_EQ(form->Data.Ephemeris.ComboProfile->currentText(), "kp-mean-node");
  form->Data.Ephemeris.rgEphemeris->Item(0)->click();
  EXPECT_EQ(form->Data.Ephemeris.ComboProfile->currentText(), "Own choice");
}

// A settings file of an earlier release holds Precise without an ayanamsa.
TEST_F(RestartTest, APreciseEphemerisAloneStartsWithAnAyanamsaItOffers) {
  settings.setValue(QStringLiteral("calculation/ephemeris"), QStringLiteral("Precise"));
  form = Restart();
  PressGo();
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text.toStdString();
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageCharts);
}

// Classic starts with the Standard Ayanamsa, as it always has.
TEST_F(RestartTest, ClassicKeepsTheStandardAyanamsaAtStart) {
  form->Data.rgAyanamsa->Item(2)->click();
  form = Restart();
  EXPECT_EQ(form->Data.rgAyanamsa->ItemIndex(), 0);
}

// A screen reader chooses with its Toggle action, not with a click.
void ToggleByScreenReader(QRadioButton* item) {
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(item);
  ASSERT_NE(button, nullptr);
  QAccessibleActionInterface* actions = button->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  actions->doAction(QAccessibleActionInterface::toggleAction());
  ASSERT_TRUE(item->isChecked());
}

struct NodeChoice {
  const char* name;
  void (*choose)(QRadioButton* item);
};

const NodeChoice kNodeChoices[] = {
    {"Mouse", [](QRadioButton* item) { QTest::mouseClick(item, Qt::LeftButton); }},
    {"ScreenReader", ToggleByScreenReader},
};

class NodeChoiceTest : public RestartTest, public testing::WithParamInterface<NodeChoice> {
 protected:
  void SetUp() override {
    RestartTest::SetUp();
    form->show();
  }
};

TEST_P(NodeChoiceTest, PreciseWithTheTrueNodeSurvivesARestart) {
  GetParam().choose(form->Data.Ephemeris.rgEphemeris->Item(1));
  EXPECT_TRUE(form->Data.Ephemeris.rgNode->isEnabled());
  GetParam().choose(form->Data.Ephemeris.rgNode->Item(1));
  form = Restart();
  EXPECT_EQ(form->Data.Ephemeris.rgEphemeris->ItemIndex(), 1);
  EXPECT_EQ(form->Data.Ephemeris.rgNode->ItemIndex(), 1);
  EXPECT_TRUE(form->Data.Ephemeris.rgNode->isEnabled());
}

TEST_P(NodeChoiceTest, ClassicDisablesTheNodeAndSurvivesARestart) {
  GetParam().choose(form->Data.Ephemeris.rgEphemeris->Item(1));
  GetParam().choose(form->Data.Ephemeris.rgEphemeris->Item(0));
  EXPECT_FALSE(form->Data.Ephemeris.rgNode->isEnabled());
  form = Restart();
  EXPECT_EQ(form->Data.Ephemeris.rgEphemeris->ItemIndex(), 0);
  EXPECT_FALSE(form->Data.Ephemeris.rgNode->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Ways, NodeChoiceTest, testing::ValuesIn(kNodeChoices),
                         [](const testing::TestParamInfo<NodeChoice>& way) { return std::string(way.param.name); });

}  // namespace
}  // namespace orvano::app::testing_support

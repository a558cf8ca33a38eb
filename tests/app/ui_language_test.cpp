// The window's languages: which one a start chooses, that each shipped
// translation loads, and that a window built with it shows its page names.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/platform/ui_language.h"
#include "app/window/page_list.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

struct ChoiceCase {
  const char* name;
  const char* remembered;  // "" for none
  const char* systemLocale;
  const char* chosen;
};

class LanguageChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FollowsTheSettingThenTheSystem) {
  QTemporaryDir folder;
  QSettings settings(folder.filePath(QStringLiteral("orvano.ini")), QSettings::IniFormat);
  if (*GetParam().remembered != '\0') RememberLanguage(settings, QString::fromLatin1(GetParam().remembered));
  EXPECT_EQ(ChosenLanguage(settings, QString::fromLatin1(GetParam().systemLocale)),
            QString::fromLatin1(GetParam().chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    testing::Values(ChoiceCase{"RememberedWins", "ta", "hi_IN", "ta"},
                    ChoiceCase{"RememberedEnglishWins", "en", "kn_IN", "en"},
                    ChoiceCase{"FirstStartFollowsTheSystem", "", "ml_IN", "ml"},
                    ChoiceCase{"SystemWithDash", "", "bn-IN", "bn"},
                    ChoiceCase{"SystemLanguageAlone", "", "mr", "mr"},
                    ChoiceCase{"UnshippedSystemGivesEnglish", "", "de_DE", "en"},
                    ChoiceCase{"UnknownRememberedFallsToSystem", "xx", "te_IN", "te"}),
    [](const testing::TestParamInfo<ChoiceCase>& c) { return std::string(c.param.name); });

class TranslatedWindow : public FormTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(InstallUiLanguage(QString::fromLatin1(GetParam())));
    FormTest::SetUp();
  }
  void TearDown() override { InstallUiLanguage(QStringLiteral("en")); }
};

TEST_P(TranslatedWindow, ShowsEveryPageNameTranslated) {
  EXPECT_EQ(InstalledUiLanguage(), QString::fromLatin1(GetParam()));
  const QTabWidget& pages = *form->PageControlMain;
  ASSERT_EQ(static_cast<std::size_t>(pages.count()), PageList().size());
  for (int i = 0; i < pages.count(); ++i) {
    const QString english = QString::fromLatin1(PageList()[static_cast<std::size_t>(i)].caption);
    EXPECT_NE(pages.tabText(i), english) << "page " << i << " is still English";
    EXPECT_FALSE(pages.tabText(i).isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedWindow, testing::Values("hi", "ta", "te", "kn", "ml", "bn", "mr"),
                         [](const testing::TestParamInfo<const char*>& c) { return std::string(c.param); });

TEST(UiLanguageFiles, MissingTranslationLeavesTheWindowEnglish) {
  EXPECT_FALSE(InstallUiLanguage(QStringLiteral("hi"), {QStringLiteral("/nonexistent")}));
  EXPECT_EQ(InstalledUiLanguage(), QStringLiteral("en"));
  EXPECT_EQ(QCoreApplication::translate("PageList", "Data"), QStringLiteral("Data"));
}

}  // namespace
}  // namespace orvano::app::testing_support

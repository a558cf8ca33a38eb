// The glossaries of the window's languages: complete for the 12 signs, 27
// nakshatras, 9 planets with the lagna and the chart abbreviations, and
// matching a hand-checked table of names in each script.
#include <gtest/gtest.h>

#include <QSet>
#include <string>

#include "app/platform/ui_language.h"
#include "app/window/glossary.h"
#include "horoscope/name_tables.h"

namespace orvano::app {
namespace {

QString Trimmed(std::string_view english) {
  return QString::fromLatin1(english.data(), static_cast<qsizetype>(english.size())).trimmed();
}

class GlossaryOfLanguage : public testing::TestWithParam<const char*> {
 protected:
  Glossary glossary = Glossary::Load(QString::fromLatin1(GetParam()));
};

TEST_P(GlossaryOfLanguage, NamesEverySignNakshatraAndPlanet) {
  for (std::size_t sign = 1; sign <= 12; ++sign)
    EXPECT_TRUE(glossary.Has(QStringLiteral("sign:") + Trimmed(horoscope::names::kEnglishSign[sign])))
        << horoscope::names::kEnglishSign[sign];
  for (std::string_view nakshatra : horoscope::names::kNakshatra)
    EXPECT_TRUE(glossary.Has(QStringLiteral("nakshatra:") + Trimmed(nakshatra))) << nakshatra;
  // The lagna and the nine grahas; Uranus, Neptune and Pluto keep their Latin abbreviations.
  QSet<QString> abbreviations;
  for (std::size_t body = 0; body <= 9; ++body) {
    const QString name = Trimmed(horoscope::names::kBodyName[body]);
    EXPECT_TRUE(glossary.Has(QStringLiteral("planet:") + name)) << name.toStdString();
    const QString key = QStringLiteral("abbr:") + Trimmed(horoscope::names::kBodyAbbreviation[body]);
    ASSERT_TRUE(glossary.Has(key)) << key.toStdString();
    abbreviations.insert(glossary.Term(key, {}));
  }
  EXPECT_EQ(abbreviations.size(), 10) << "two bodies share an abbreviation";
}

// The engine's names of the kutas, poruthams and tithis, as the Match page and
// the panchanga show them.
TEST_P(GlossaryOfLanguage, NamesEveryKutaPoruthamAndTithi) {
  const char* const keys[] = {
      "kuta:Varna", "kuta:Vashya", "kuta:Tara", "kuta:Yoni", "kuta:Graha maitri", "kuta:Gana", "kuta:Bhakoot",
      "kuta:Nadi", "porutham:Dina", "porutham:Gana", "porutham:Mahendra", "porutham:Stree deergha",
      "porutham:Yoni", "porutham:Rasi", "porutham:Rasiyathipathi", "porutham:Vasya", "porutham:Rajju",
      "porutham:Vedha", "tithi:Pratipad", "tithi:Dvitiya", "tithi:Tritiya", "tithi:Chaturthi", "tithi:Panchami",
      "tithi:Sashti", "tithi:Saptami", "tithi:Ashtami", "tithi:Navami", "tithi:Dasami", "tithi:Ekadasi",
      "tithi:Dvadasi", "tithi:Trayodasi", "tithi:Chaturdasi", "tithi:Purnima", "tithi:Amavasya"};
  for (const char* key : keys) EXPECT_TRUE(glossary.Has(QString::fromLatin1(key))) << key;
}

INSTANTIATE_TEST_SUITE_P(Languages, GlossaryOfLanguage, testing::Values("hi", "ta", "te", "kn", "ml", "bn", "mr"),
                         [](const testing::TestParamInfo<const char*>& c) { return std::string(c.param); });

// A hand-checked sample of each language: the first sign, the first and the
// last nakshatra, the Sun and its chart abbreviation.
struct SampleCase {
  const char* language;
  const char* aries;
  const char* aswini;
  const char* revati;
  const char* sun;
  const char* sunAbbreviation;
};

class GlossarySample : public testing::TestWithParam<SampleCase> {};

TEST_P(GlossarySample, MatchesTheHandCheckedNames) {
  const SampleCase& c = GetParam();
  const Glossary glossary = Glossary::Load(QString::fromLatin1(c.language));
  EXPECT_EQ(glossary.Term(QStringLiteral("sign:Aries"), {}), QString::fromUtf8(c.aries));
  EXPECT_EQ(glossary.Term(QStringLiteral("nakshatra:Aswini"), {}), QString::fromUtf8(c.aswini));
  EXPECT_EQ(glossary.Term(QStringLiteral("nakshatra:Revati"), {}), QString::fromUtf8(c.revati));
  EXPECT_EQ(glossary.Term(QStringLiteral("planet:Sun"), {}), QString::fromUtf8(c.sun));
  EXPECT_EQ(glossary.Term(QStringLiteral("abbr:Su"), {}), QString::fromUtf8(c.sunAbbreviation));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GlossarySample,
    testing::Values(SampleCase{"hi", "मेष", "अश्विनी", "रेवती", "सूर्य", "सू"},
                    SampleCase{"mr", "मेष", "अश्विनी", "रेवती", "रवि", "र"},
                    SampleCase{"ta", "மேஷம்", "அஸ்வினி", "ரேவதி", "சூரியன்", "சூ"},
                    SampleCase{"te", "మేషం", "అశ్విని", "రేవతి", "సూర్యుడు", "సూ"},
                    SampleCase{"kn", "ಮೇಷ", "ಅಶ್ವಿನಿ", "ರೇವತಿ", "ಸೂರ್ಯ", "ಸೂ"},
                    SampleCase{"ml", "മേടം", "അശ്വതി", "രേവതി", "സൂര്യൻ", "സൂ"},
                    SampleCase{"bn", "মেষ", "অশ্বিনী", "রেবতী", "রবি", "র"}),
    [](const testing::TestParamInfo<SampleCase>& c) { return std::string(c.param.language); });

TEST(InstalledGlossary, FollowsTheInstalledLanguage) {
  ASSERT_TRUE(InstallUiLanguage(QStringLiteral("ta")));
  EXPECT_EQ(Glossary::Installed().Term(QStringLiteral("kuta:Varna"), {}), QStringLiteral("வர்ணம்"));
  InstallUiLanguage(QStringLiteral("en"));
  EXPECT_EQ(Glossary::Installed().Term(QStringLiteral("kuta:Varna"), QStringLiteral("Varna")), QStringLiteral("Varna"));
}

TEST(GlossaryOfEnglish, IsEmptyAndGivesTheEnglishName) {
  const Glossary english = Glossary::Load(QStringLiteral("en"));
  EXPECT_EQ(english.Size(), 0);
  EXPECT_EQ(english.Term(QStringLiteral("sign:Aries"), QStringLiteral("Aries")), QStringLiteral("Aries"));
}

}  // namespace
}  // namespace orvano::app

// The offline atlas at the address box: typing offers places, choosing one
// fills the place and the zone in force at the typed birth moment, and the
// zone follows the date until the zone boxes are changed otherwise.
#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

#include "app/pages/data/address_atlas.h"
#include "atlas/geonames_atlas.h"
#include "atlas/place_list_model.h"
#include "chart/rashi.h"
#include "form_fixture.h"

namespace orvano::app::testing_support {
namespace {

class AddressAtlasTest : public FormTest {
 protected:
  AddressAtlas& Atlas() { return *form->Data.Atlas; }
  QLabel& ZoneLine() { return *form->Data.LabelZone; }

  void TypeDate(const char* year, const char* month, const char* day, const char* hour,
                const char* minute) {
    form->Data.EditYear->setText(QString::fromLatin1(year));
    form->Data.EditMonth->setText(QString::fromLatin1(month));
    form->Data.EditDay->setText(QString::fromLatin1(day));
    form->Data.EditHour->setText(QString::fromLatin1(hour));
    form->Data.EditMin->setText(QString::fromLatin1(minute));
  }

  // Types over the whole text of a box, as a person does after selecting it,
  // one key at a time (a letter like "ü" from a keyboard that has it).
  static void TypeOver(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    for (const QChar letter : text) {
      const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
      QTest::sendKeyEvent(QTest::Click, box, key, QString(letter), Qt::NoModifier);
    }
  }

  // Types an address and picks the first place offered.
  void TypeAndPickFirst(const QString& address) {
    TypeOver(form->Data.EditAddress, address);
    QCompleter& completer = Atlas().Completer();
    ASSERT_TRUE(QTest::qWaitFor([&completer] { return completer.completionModel()->rowCount() > 0; }))
        << address.toStdString();
    emit completer.activated(completer.completionModel()->index(0, 0));
    completer.popup()->hide();
  }

  static atlas::AtlasPlace PlaceIn(const char* zone) {
    atlas::AtlasPlace place;
    place.city = QStringLiteral("Somewhere");
    place.timeZoneId = QString::fromLatin1(zone);
    return place;
  }
};

TEST(HoursBoxText, OneDecimalUnlessTheOffsetNeedsTwo) {
  const struct {
    double hours;
    const char* text;
  } cases[] = {{5.5, "5.5"}, {-5, "-5.0"}, {5.75, "5.75"}, {0, "0.0"}, {-3.5, "-3.5"}, {12.75, "12.75"}, {1, "1.0"}};
  for (const auto& c : cases) EXPECT_EQ(HoursBoxText(c.hours), QString::fromLatin1(c.text)) << c.hours;
  EXPECT_EQ(DegreesBoxText(-73.95144), QStringLiteral("-73.9514"));
  EXPECT_EQ(DegreesBoxText(28.6), QStringLiteral("28.6000"));
}

// A new user types "Delhi", picks the first place and presses GO.
TEST_F(AddressAtlasTest, TypingDelhiAndPickingItGivesTheIndianZone) {
  TypeDate("1947", "8", "15", "0", "0");
  form->Data.EditAddress->setText(QStringLiteral("Delhi"));
  emit form->Data.EditAddress->textEdited(QStringLiteral("Delhi"));
  QCompleter& completer = Atlas().Completer();
  ASSERT_TRUE(QTest::qWaitFor([&completer] { return completer.completionModel()->rowCount() > 0; }));
  emit completer.activated(completer.completionModel()->index(0, 0));

  EXPECT_EQ(form->Data.EditAddress->text(), QStringLiteral("Delhi, National Capital Territory of Delhi, India"));
  EXPECT_TRUE(form->Data.EditLat->text().startsWith(QStringLiteral("28.6")));
  EXPECT_EQ(form->Data.EditLat->text().section(QLatin1Char('.'), 1).size(), 4);
  EXPECT_TRUE(form->Data.EditLng->text().startsWith(QStringLiteral("77.2")));
  EXPECT_EQ(form->Data.EditTZ->text(), QStringLiteral("5.5"));
  EXPECT_EQ(form->Data.EditCorr->text(), QStringLiteral("0.0"));
  EXPECT_EQ(ZoneLine().text(), QStringLiteral("Asia/Kolkata, +5.5 h, no daylight saving"));

  PressGo();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form->PageControlMain->currentIndex(), kPageCharts);
}

TEST_F(AddressAtlasTest, NothingOfferedForAnUnknownName) {
  form->Data.EditAddress->setText(QStringLiteral("Delhi"));
  emit form->Data.EditAddress->textEdited(QStringLiteral("Delhi"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Atlas().Places().rowCount() > 0; }));
  form->Data.EditAddress->setText(QStringLiteral("Qxzqxzq"));
  emit form->Data.EditAddress->textEdited(QStringLiteral("Qxzqxzq"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Atlas().Places().rowCount() == 0; }));
  EXPECT_FALSE(Atlas().Completer().popup()->isVisible());
}

TEST_F(AddressAtlasTest, ZoneAndCorrectionInForceAtTheTypedMoment) {
  const struct {
    const char* zone;
    const char *year, *month, *day, *hour;
    const char *tz, *corr;
  } cases[] = {
      {"Europe/London", "2020", "7", "1", "12", "0.0", "1.0"},       // summer
      {"Europe/London", "2020", "1", "15", "12", "0.0", "0.0"},      // winter
      {"America/New_York", "1955", "7", "4", "9", "-5.0", "1.0"},    // before 1970
      {"Asia/Kathmandu", "2000", "1", "1", "0", "5.75", "0.0"},      // quarter hour
      {"Asia/Kolkata", "1990", "6", "1", "6", "5.5", "0.0"},         // half hour, no DST
      {"Australia/Sydney", "2021", "1", "10", "24", "10.0", "1.0"},  // southern summer, hour 24
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    TypeDate(c.year, c.month, c.day, c.hour, "30");
    Atlas().ChoosePlace(PlaceIn(c.zone));
    EXPECT_EQ(form->Data.EditTZ->text(), QString::fromLatin1(c.tz));
    EXPECT_EQ(form->Data.EditCorr->text(), QString::fromLatin1(c.corr));
  }
}

TEST_F(AddressAtlasTest, ZoneFollowsTheDateUntilTheZoneBoxesChangeOtherwise) {
  TypeDate("2020", "1", "15", "12", "0");
  Atlas().ChoosePlace(PlaceIn("Europe/London"));
  ASSERT_EQ(form->Data.EditCorr->text(), QStringLiteral("0.0"));

  form->Data.EditMonth->setText(QStringLiteral("7"));
  EXPECT_EQ(form->Data.EditCorr->text(), QStringLiteral("1.0"));
  EXPECT_EQ(ZoneLine().text(), QStringLiteral("Europe/London, +0 h, daylight saving +1 h"));

  // An incomplete date keeps the last offsets.
  form->Data.EditDay->setText(QStringLiteral("3"));
  form->Data.EditDay->setText(QString());
  EXPECT_EQ(form->Data.EditCorr->text(), QStringLiteral("1.0"));
  form->Data.EditDay->setText(QStringLiteral("15"));

  form->Data.EditCorr->setText(QStringLiteral("0.5"));  // typed by hand
  EXPECT_TRUE(Atlas().FollowedZone().isEmpty());
  EXPECT_EQ(ZoneLine().text(), QStringLiteral("No zone followed: check the zone boxes"));
  form->Data.EditMonth->setText(QStringLiteral("1"));
  EXPECT_EQ(form->Data.EditCorr->text(), QStringLiteral("0.5"));
  EXPECT_EQ(form->Data.EditTZ->text(), QStringLiteral("0.0"));
}

// After a place was picked, typing another address, latitude or longitude
// by hand means another place: the picked place's zone no longer follows the
// date. Kolkata kept war time (+1 h) in 1942, which must not reach the boxes.
TEST_F(AddressAtlasTest, TypingOverThePlaceEndsFollowingItsZone) {
  const struct {
    QLineEdit* DataPage::*box;
    const char* typed;
  } cases[] = {{&DataPage::EditAddress, "Smallville, Kansas"},
               {&DataPage::EditLat, "39.0"},
               {&DataPage::EditLng, "-98.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeDate("2000", "1", "1", "12", "0");
    TypeAndPickFirst(QStringLiteral("Chennai"));
    ASSERT_EQ(Atlas().FollowedZone(), QStringLiteral("Asia/Kolkata"));

    TypeOver(form->Data.*c.box, QString::fromLatin1(c.typed));
    TypeOver(form->Data.EditYear, QStringLiteral("1942"));
    TypeOver(form->Data.EditMonth, QStringLiteral("10"));

    EXPECT_TRUE(Atlas().FollowedZone().isEmpty());
    EXPECT_EQ(form->Data.EditTZ->text(), QStringLiteral("5.5"));
    EXPECT_EQ(form->Data.EditCorr->text(), QStringLiteral("0.0"));
    EXPECT_EQ(ZoneLine().text(), QStringLiteral("No zone followed: check the zone boxes"));
  }
}

// Names typed with their accents are found and fill the boxes.
TEST_F(AddressAtlasTest, AccentedNameTypedIsFoundAndFillsTheBoxes) {
  TypeDate("2020", "1", "15", "12", "0");
  TypeAndPickFirst(QString::fromUtf8("Zürich"));
  EXPECT_TRUE(form->Data.EditAddress->text().startsWith(QStringLiteral("Zurich, "))) << form->Data.EditAddress->text().toStdString();
  EXPECT_TRUE(form->Data.EditLat->text().startsWith(QStringLiteral("47.3")));
  EXPECT_TRUE(form->Data.EditLng->text().startsWith(QStringLiteral("8.5")));
  EXPECT_EQ(form->Data.EditTZ->text(), QStringLiteral("1.0"));
  EXPECT_EQ(Atlas().FollowedZone(), QStringLiteral("Europe/Zurich"));
}

// A local time that the clocks skip or show twice fills the offsets chosen
// for it and says what happened.
TEST_F(AddressAtlasTest, ClockChangeIsNamedAndItsOffsetsFilled) {
  const struct {
    const char *month, *day;
    const char* line;
  } cases[] = {
      {"3", "31", "this local time does not exist: clocks went forward at 01:00"},
      {"10", "27", "this local time occurs twice: the first is used"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    TypeDate("2024", "1", "15", "12", "0");
    Atlas().ChoosePlace(PlaceIn("Europe/London"));
    ASSERT_EQ(form->Data.EditCorr->text(), QStringLiteral("0.0"));
    TypeDate("2024", c.month, c.day, "1", "30");
    EXPECT_EQ(form->Data.EditTZ->text(), QStringLiteral("0.0"));
    EXPECT_EQ(form->Data.EditCorr->text(), QStringLiteral("1.0"));
    EXPECT_EQ(ZoneLine().text(), QString::fromLatin1(c.line));
    EXPECT_EQ(ZoneLine().toolTip(), QStringLiteral("Europe/London, +0 h, daylight saving +1 h"));
  }
}

// Each keystroke gets its own search at once: typed fast, without a pause for
// the event loop, the list always answers the whole text typed so far, also
// when an address the atlas filled in is typed over.
TEST_F(AddressAtlasTest, EveryKeystrokeOffersThePlacesOfTheTextSoFar) {
  const atlas::GeonamesAtlas atlas;
  const auto expectListAnswersTheBox = [this, &atlas] {
    const QString typed = form->Data.EditAddress->text();
    const QList<atlas::AtlasPlace> expected = atlas.Find(typed, atlas::PlaceListModel::kMaxPlaces);
    ASSERT_EQ(Atlas().Places().rowCount(), expected.size()) << typed.toStdString();
    for (int row = 0; row < expected.size(); ++row)
      EXPECT_EQ(Atlas().Places().PlaceAt(row)->Label(), expected[row].Label()) << typed.toStdString();
    EXPECT_EQ(Atlas().Completer().popup()->isVisible(), !expected.isEmpty()) << typed.toStdString();
  };
  TypeDate("2020", "7", "1", "12", "0");
  TypeAndPickFirst(QStringLiteral("Delhi"));
  ASSERT_EQ(Atlas().FollowedZone(), QStringLiteral("Asia/Kolkata"));

  form->Data.EditAddress->setFocus();
  form->Data.EditAddress->selectAll();
  for (const QChar letter : QString::fromUtf8("Zürich, Sw")) {
    const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Click, form->Data.EditAddress, key, QString(letter), Qt::NoModifier);
    expectListAnswersTheBox();
  }
  for (int erased = 0; erased < 4; ++erased) {
    QTest::keyClick(form->Data.EditAddress, Qt::Key_Backspace);
    expectListAnswersTheBox();
  }
  TypeOver(form->Data.EditAddress, QStringLiteral("Qxzq"));
  expectListAnswersTheBox();

  TypeAndPickFirst(QString::fromUtf8("Zürich"));
  EXPECT_EQ(Atlas().FollowedZone(), QStringLiteral("Europe/Zurich"));
  EXPECT_EQ(form->Data.EditTZ->text(), QStringLiteral("1.0"));
  EXPECT_EQ(form->Data.EditCorr->text(), QStringLiteral("1.0"));
}

TEST_F(AddressAtlasTest, UnknownZoneLeavesTheBoxesAndSaysSo) {
  Atlas().ChoosePlace(PlaceIn("Nowhere/Atlantis"));
  EXPECT_EQ(form->Data.EditTZ->text(), QStringLiteral("-5.0"));
  EXPECT_TRUE(ZoneLine().text().startsWith(QStringLiteral("Nowhere/Atlantis")));
}

}  // namespace
}  // namespace orvano::app::testing_support

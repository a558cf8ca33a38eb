// The offline atlas: finding places, and the zone offsets in force at a birth.
#include <gtest/gtest.h>

#include "atlas/geonames_atlas.h"
#include "atlas/place_name_match.h"
#include "atlas/zone_at_birth.h"

namespace orvano::atlas {
namespace {

TEST(GeonamesAtlas, FindsACityWithItsZoneBestMatchFirst) {
  const QList<AtlasPlace> places = GeonamesAtlas().Find(QStringLiteral("Delhi"), 10);
  ASSERT_FALSE(places.isEmpty());
  EXPECT_EQ(places.front().city, QStringLiteral("Delhi"));
  EXPECT_EQ(places.front().timeZoneId, QStringLiteral("Asia/Kolkata"));
  EXPECT_NEAR(places.front().latitude, 28.65, 0.05);
  EXPECT_NEAR(places.front().longitude, 77.23, 0.05);
  EXPECT_EQ(places.front().Label(), QStringLiteral("Delhi, National Capital Territory of Delhi, India"));
}

TEST(GeonamesAtlas, PartialNamesAndLimits) {
  const GeonamesAtlas atlas;
  EXPECT_FALSE(atlas.Find(QStringLiteral("Delh"), 5).isEmpty());
  EXPECT_LE(atlas.Find(QStringLiteral("San"), 5).size(), 5);
  EXPECT_TRUE(atlas.Find(QStringLiteral("   "), 5).isEmpty());
  EXPECT_TRUE(atlas.Find(QStringLiteral("Qxzqxzq"), 5).isEmpty());
}

// A name is found whether it is typed with its accents or without them.
TEST(GeonamesAtlas, FindsNamesWithAndWithoutAccents) {
  const struct {
    const char* typed;
    const char* city;
  } cases[] = {
      {"Zürich", "Zurich"},       {"zurich", "Zurich"},         {"Kraków", "Krakow"},
      {"Reykjavík", "Reykjavik"}, {"sao paulo", "São Paulo"},   {"São Paulo", "São Paulo"},
      {"ŁÓDŹ", "Lodz"},           {"Tromsø", "Tromsø"},
  };
  const GeonamesAtlas atlas;
  for (const auto& c : cases) {
    const QList<AtlasPlace> places = atlas.Find(QString::fromUtf8(c.typed), 5);
    ASSERT_FALSE(places.isEmpty()) << c.typed;
    EXPECT_EQ(places.front().city, QString::fromUtf8(c.city)) << c.typed;
  }
}

TEST(PlaceNameMatch, ComparesWithoutAccentsAndCase) {
  EXPECT_EQ(PlainName(QString::fromUtf8("Zürich")), QStringLiteral("zurich"));
  EXPECT_EQ(PlainName(QString::fromUtf8("Straße")), QStringLiteral("strasse"));
  EXPECT_EQ(PlainName(QString::fromUtf8("Łódź")), QStringLiteral("lodz"));
  const NameMatcher matcher(QString::fromUtf8("SAO PAULO"));
  EXPECT_EQ(matcher.Of(QString::fromUtf8("São Paulo")), NameMatch::Exact);
  EXPECT_EQ(matcher.Of(QString::fromUtf8("São Paulo de Olivença")), NameMatch::Prefix);
  EXPECT_EQ(matcher.Of(QString::fromUtf8("Campo São Paulo")), NameMatch::Words);
  EXPECT_EQ(matcher.Of(QString::fromUtf8("Paulo São")), NameMatch::Other);
}

// A place found by its plain name carries the zone whose offsets at the birth
// date apply: Brazil kept daylight saving in the summer of 1990, not of 2020.
TEST(GeonamesAtlas, FoundPlaceGivesTheOffsetsOfTheBirthDate) {
  const QList<AtlasPlace> places = GeonamesAtlas().Find(QStringLiteral("sao paulo"), 1);
  ASSERT_EQ(places.size(), 1);
  EXPECT_EQ(places.front().city, QString::fromUtf8("São Paulo"));
  ASSERT_EQ(places.front().timeZoneId, QStringLiteral("America/Sao_Paulo"));
  const ZoneAtBirth summer1990 = ZoneOffsetsAt(places.front().timeZoneId, {1990, 1, 15}, {12, 0});
  const ZoneAtBirth summer2020 = ZoneOffsetsAt(places.front().timeZoneId, {2020, 1, 15}, {12, 0});
  EXPECT_DOUBLE_EQ(summer1990.standardHours, -3);
  EXPECT_DOUBLE_EQ(summer1990.daylightHours, 1);
  EXPECT_DOUBLE_EQ(summer2020.standardHours, -3);
  EXPECT_DOUBLE_EQ(summer2020.daylightHours, 0);
}

TEST(ZoneAtBirth, OffsetsInForceAtTheBirthMoment) {
  const struct {
    const char* zone;
    QDate date;
    QTime time;
    double standard, daylight;
    const char* described;
  } cases[] = {
      {"Europe/London", {2020, 7, 1}, {12, 0}, 0, 1, "Europe/London, +0 h, daylight saving +1 h"},
      {"Europe/London", {2020, 1, 15}, {12, 0}, 0, 0, "Europe/London, +0 h, no daylight saving"},
      {"America/New_York", {1955, 7, 4}, {9, 30}, -5, 1, "America/New_York, -5 h, daylight saving +1 h"},
      {"Asia/Kolkata", {1990, 6, 1}, {6, 0}, 5.5, 0, "Asia/Kolkata, +5.5 h, no daylight saving"},
      {"Asia/Kathmandu", {2000, 1, 1}, {0, 0}, 5.75, 0, "Asia/Kathmandu, +5.75 h, no daylight saving"},
  };
  for (const auto& c : cases) {
    const ZoneAtBirth zone = ZoneOffsetsAt(QString::fromLatin1(c.zone), c.date, c.time);
    SCOPED_TRACE(c.zone);
    ASSERT_TRUE(zone.known);
    EXPECT_DOUBLE_EQ(zone.standardHours, c.standard);
    EXPECT_DOUBLE_EQ(zone.daylightHours, c.daylight);
    EXPECT_EQ(zone.Describe().toStdString(), c.described);
  }
}

// Around a clock change a local time may be skipped or occur twice. A
// skipped time takes the offsets in force just after the change, a repeated
// one its first occurrence; the note says which happened.
TEST(ZoneAtBirth, ClockChanges) {
  const struct {
    const char* zone;
    QDate date;
    QTime time;
    double standard, daylight;
    LocalTimeKind kind;
    const char* note;
  } cases[] = {
      {"Europe/London", {2024, 3, 31}, {1, 30}, 0, 1, LocalTimeKind::Skipped,
       "this local time does not exist: clocks went forward at 01:00"},
      {"Europe/London", {2024, 3, 31}, {1, 0}, 0, 1, LocalTimeKind::Skipped,
       "this local time does not exist: clocks went forward at 01:00"},
      {"Europe/London", {2024, 3, 31}, {0, 59}, 0, 0, LocalTimeKind::Once, ""},
      {"Europe/London", {2024, 3, 31}, {2, 0}, 0, 1, LocalTimeKind::Once, ""},
      {"Europe/London", {2024, 10, 27}, {1, 30}, 0, 1, LocalTimeKind::Repeated,
       "this local time occurs twice: the first is used"},
      {"Europe/London", {2024, 10, 27}, {1, 0}, 0, 1, LocalTimeKind::Repeated,
       "this local time occurs twice: the first is used"},
      {"Europe/London", {2024, 10, 27}, {2, 0}, 0, 0, LocalTimeKind::Once, ""},
      {"America/New_York", {2024, 3, 10}, {2, 30}, -5, 1, LocalTimeKind::Skipped,
       "this local time does not exist: clocks went forward at 02:00"},
      {"America/New_York", {2024, 11, 3}, {1, 30}, -5, 1, LocalTimeKind::Repeated,
       "this local time occurs twice: the first is used"},
      // Southern hemisphere: clocks go back from 03:00 daylight time to 02:00.
      {"Australia/Sydney", {2024, 4, 7}, {2, 30}, 10, 1, LocalTimeKind::Repeated,
       "this local time occurs twice: the first is used"},
      // A change of the standard offset itself: India's war time from 1942-09-01.
      {"Asia/Kolkata", {1942, 9, 1}, {0, 30}, 5.5, 1, LocalTimeKind::Skipped,
       "this local time does not exist: clocks went forward at 00:00"},
  };
  for (const auto& c : cases) {
    const ZoneAtBirth zone = ZoneOffsetsAt(QString::fromLatin1(c.zone), c.date, c.time);
    SCOPED_TRACE(std::string(c.zone) + " " + c.date.toString(Qt::ISODate).toStdString() + " " +
                 c.time.toString().toStdString());
    ASSERT_TRUE(zone.known);
    EXPECT_DOUBLE_EQ(zone.standardHours, c.standard);
    EXPECT_DOUBLE_EQ(zone.daylightHours, c.daylight);
    EXPECT_EQ(zone.localTime, c.kind);
    EXPECT_EQ(zone.ClockChangeNote().toStdString(), c.note);
  }
}

TEST(ZoneAtBirth, UnknownZoneOrDate) {
  EXPECT_FALSE(ZoneOffsetsAt(QStringLiteral("Nowhere/Atlantis"), {2000, 1, 1}, {0, 0}).known);
  EXPECT_FALSE(ZoneOffsetsAt(QStringLiteral("Asia/Kolkata"), {2001, 2, 30}, {0, 0}).known);
  EXPECT_EQ(ZoneOffsetsAt(QStringLiteral("Nowhere/Atlantis"), {2000, 1, 1}, {0, 0}).Describe(), QString());
}

}  // namespace
}  // namespace orvano::atlas

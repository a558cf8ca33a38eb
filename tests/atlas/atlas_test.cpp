// The offline atlas: finding places, and the zone offsets in force at a birth.
#include <gtest/gtest.h>

#include "atlas/geonames_atlas.h"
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

TEST(ZoneAtBirth, UnknownZoneOrDate) {
  EXPECT_FALSE(ZoneOffsetsAt(QStringLiteral("Nowhere/Atlantis"), {2000, 1, 1}, {0, 0}).known);
  EXPECT_FALSE(ZoneOffsetsAt(QStringLiteral("Asia/Kolkata"), {2001, 2, 30}, {0, 0}).known);
  EXPECT_EQ(ZoneOffsetsAt(QStringLiteral("Nowhere/Atlantis"), {2000, 1, 1}, {0, 0}).Describe(), QString());
}

}  // namespace
}  // namespace orvano::atlas

// The completer's list: refilled from the finder for each typed text, best
// match first, with "City, State, Country" labels.
#include <gtest/gtest.h>

#include "atlas/place_list_model.h"

namespace orvano::atlas {
namespace {

class CannedFinder final : public PlaceFinder {
 public:
  QList<AtlasPlace> Find(const QString& typed, int maxResults) const override {
    lastTyped = typed;
    lastMax = maxResults;
    return typed.isEmpty() ? QList<AtlasPlace>{} : places;
  }
  QList<AtlasPlace> places;
  mutable QString lastTyped;
  mutable int lastMax = 0;
};

TEST(PlaceListModel, OffersTheFindersPlacesInOrder) {
  CannedFinder finder;
  finder.places = {{"Delhi", "National Capital Territory of Delhi", "India", "Asia/Kolkata", 28.65, 77.23, 10927986},
                   {"New Delhi", "", "India", "Asia/Kolkata", 28.63, 77.22, 317797}};
  PlaceListModel model(finder);
  EXPECT_EQ(model.rowCount(), 0);

  model.SetTyped(QStringLiteral("Delh"));
  EXPECT_EQ(finder.lastTyped, QStringLiteral("Delh"));
  EXPECT_EQ(finder.lastMax, PlaceListModel::kMaxPlaces);
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.data(model.index(0)).toString(),
            QStringLiteral("Delhi, National Capital Territory of Delhi, India"));
  EXPECT_EQ(model.data(model.index(1), Qt::EditRole).toString(), QStringLiteral("New Delhi, India"));
  EXPECT_FALSE(model.data(model.index(0), Qt::DecorationRole).isValid());
  ASSERT_NE(model.PlaceAt(1), nullptr);
  EXPECT_EQ(model.PlaceAt(1)->city, QStringLiteral("New Delhi"));
  EXPECT_EQ(model.PlaceAt(2), nullptr);
  EXPECT_EQ(model.PlaceAt(-1), nullptr);
  EXPECT_EQ(model.rowCount(model.index(0)), 0);  // a flat list

  model.SetTyped(QString());
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace orvano::atlas

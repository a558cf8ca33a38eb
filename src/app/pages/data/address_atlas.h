// The offline atlas at the address box: while the user types, places from the
// atlas are offered best first; choosing one fills the latitude and
// longitude, and the zone and hour-correction boxes with the offsets in force
// at the typed birth date and time. The zone follows later changes of the
// date and time until the zone or correction box is changed otherwise (typed
// by hand, a file opened, the web lookup) or the address, latitude or
// longitude is typed over. A line under the boxes names the zone used and
// whether daylight saving applied, or that no zone is followed.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "atlas/atlas_place.h"

class QCompleter;
class QLabel;
class QLineEdit;

namespace orvano::atlas {
class PlaceListModel;
}

namespace orvano::app {

// The boxes the atlas reads and fills.
struct AtlasBoxes {
  QLineEdit* address;
  QLineEdit* lat;
  QLineEdit* lng;
  QLineEdit* year;
  QLineEdit* month;
  QLineEdit* day;
  QLineEdit* hour;
  QLineEdit* minute;
  QLineEdit* zone;
  QLineEdit* correction;
  QLabel* zoneLine;
};

// An offset in hours as the zone boxes show it: "5.5", "-5.0", "5.75", "0.0".
QString HoursBoxText(double hours);
// A latitude or longitude to four decimals: "28.6519".
QString DegreesBoxText(double degrees);

class AddressAtlas final : public QObject {
  Q_OBJECT

 public:
  AddressAtlas(const AtlasBoxes& boxes, std::unique_ptr<const atlas::PlaceFinder> finder,
               QObject* parent = nullptr);
  ~AddressAtlas() override;

  // Fills the boxes from a place, as choosing it in the list does.
  void ChoosePlace(const atlas::AtlasPlace& place);
  // The zone the boxes follow, empty when none does.
  const QString& FollowedZone() const { return zoneId_; }

  // Starts preparing the atlas search in the background; typing works
  // without it, the first search then prepares it itself.
  void PrepareSearch() const { finder_->Prepare(); }

  atlas::PlaceListModel& Places() const { return *places_; }
  QCompleter& Completer() const { return *completer_; }

 private:
  void SearchTypedAddress();
  void PlaceActivated(int row);
  void DateOrTimeChanged();
  void PlaceTypedOver();
  void ZoneBoxChanged();
  void ApplyZone();
  void StopFollowing();

  AtlasBoxes boxes_;
  std::unique_ptr<const atlas::PlaceFinder> finder_;
  atlas::PlaceListModel* places_;
  QCompleter* completer_;
  QString zoneId_;
  // What the atlas last wrote into the zone and correction boxes.
  QString writtenZone_;
  QString writtenCorrection_;
  bool writing_ = false;
};

}  // namespace orvano::app

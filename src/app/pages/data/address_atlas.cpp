#include "app/pages/data/address_atlas.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <cmath>
#include <optional>

#include "atlas/place_list_model.h"
#include "atlas/zone_at_birth.h"

namespace orvano::app {
namespace {

struct LocalMoment {
  QDate date;
  QTime time;
};

// The typed birth date and time, or nothing while a box holds no valid
// value. Hour 24 is midnight at the end of the day, as the calculation takes it.
std::optional<LocalMoment> TypedMoment(const AtlasBoxes& boxes) {
  bool ok[5] = {};
  const int year = boxes.year->text().toInt(&ok[0]);
  const int month = boxes.month->text().toInt(&ok[1]);
  const int day = boxes.day->text().toInt(&ok[2]);
  const int hour = boxes.hour->text().toInt(&ok[3]);
  const int minute = boxes.minute->text().toInt(&ok[4]);
  for (const bool converted : ok)
    if (!converted) return std::nullopt;
  const QDate date(year, month, day);
  if (!date.isValid() || hour < 0 || hour > 24 || minute < 0 || minute > 59) return std::nullopt;
  if (hour == 24) return LocalMoment{date.addDays(1), QTime(0, minute)};
  return LocalMoment{date, QTime(hour, minute)};
}

}  // namespace

QString HoursBoxText(double hours) {
  const double tenths = hours * 10.0;
  const bool wholeTenths = std::abs(tenths - std::round(tenths)) < 1e-9;
  return QString::number(hours, 'f', wholeTenths ? 1 : 2);
}

QString DegreesBoxText(double degrees) { return QString::number(degrees, 'f', 4); }

AddressAtlas::AddressAtlas(const AtlasBoxes& boxes,
                           std::unique_ptr<const atlas::PlaceFinder> finder, QObject* parent)
    : QObject(parent),
      boxes_(boxes),
      finder_(std::move(finder)),
      places_(new atlas::PlaceListModel(*finder_, this)),
      completer_(new QCompleter(places_, this)) {
  // The atlas has already chosen and ordered the matches; the completer
  // shows them as they are.
  completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  completer_->setWidget(boxes_.address);
  // A search takes well under a millisecond, so every keystroke gets its own.
  connect(boxes_.address, &QLineEdit::textEdited, this, &AddressAtlas::SearchTypedAddress);
  // A place typed by hand is no longer the chosen place: its zone no longer applies.
  for (QLineEdit* box : {boxes_.address, boxes_.lat, boxes_.lng})
    connect(box, &QLineEdit::textEdited, this, &AddressAtlas::PlaceTypedOver);
  connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
          [this](const QModelIndex& index) { PlaceActivated(index.row()); });
  for (QLineEdit* box : {boxes_.year, boxes_.month, boxes_.day, boxes_.hour, boxes_.minute})
    connect(box, &QLineEdit::textChanged, this, &AddressAtlas::DateOrTimeChanged);
  for (QLineEdit* box : {boxes_.zone, boxes_.correction})
    connect(box, &QLineEdit::textChanged, this, &AddressAtlas::ZoneBoxChanged);
}

AddressAtlas::~AddressAtlas() = default;

void AddressAtlas::SearchTypedAddress() {
  places_->SetTyped(boxes_.address->text());
  if (places_->rowCount() == 0) {
    completer_->popup()->hide();
    return;
  }
  completer_->complete();
}

void AddressAtlas::PlaceActivated(int row) {
  if (const atlas::AtlasPlace* place = places_->PlaceAt(row)) ChoosePlace(*place);
}

void AddressAtlas::ChoosePlace(const atlas::AtlasPlace& place) {
  boxes_.address->setText(place.Label());
  boxes_.lat->setText(DegreesBoxText(place.latitude));
  boxes_.lng->setText(DegreesBoxText(place.longitude));
  zoneId_ = place.timeZoneId;
  ApplyZone();
}

void AddressAtlas::DateOrTimeChanged() {
  if (!zoneId_.isEmpty()) ApplyZone();
}

void AddressAtlas::PlaceTypedOver() {
  if (!zoneId_.isEmpty()) StopFollowing();
}

void AddressAtlas::ZoneBoxChanged() {
  if (zoneId_.isEmpty() || writing_) return;
  if (boxes_.zone->text() != writtenZone_ || boxes_.correction->text() != writtenCorrection_)
    StopFollowing();
}

void AddressAtlas::ApplyZone() {
  const std::optional<LocalMoment> moment = TypedMoment(boxes_);
  if (!moment) return;  // keeps the last offsets until the date is complete again
  const atlas::ZoneAtBirth zone = atlas::ZoneOffsetsAt(zoneId_, moment->date, moment->time);
  if (!zone.known) {
    boxes_.zoneLine->setText(tr("%1: not in this system's time-zone database").arg(zoneId_));
    return;
  }
  writtenZone_ = HoursBoxText(zone.standardHours);
  writtenCorrection_ = HoursBoxText(zone.daylightHours);
  writing_ = true;
  boxes_.zone->setText(writtenZone_);
  boxes_.correction->setText(writtenCorrection_);
  writing_ = false;
  // Around a clock change the line says what happened; the zone and its
  // offsets, shown in the boxes, are named in the tooltip for lack of room.
  const QString note = zone.ClockChangeNote();
  boxes_.zoneLine->setText(note.isEmpty() ? zone.Describe() : note);
  boxes_.zoneLine->setToolTip(note.isEmpty() ? QString() : zone.Describe());
}

void AddressAtlas::StopFollowing() {
  zoneId_.clear();
  boxes_.zoneLine->setText(tr("No zone followed: check the zone boxes"));
  boxes_.zoneLine->setToolTip(QString());
}

}  // namespace orvano::app

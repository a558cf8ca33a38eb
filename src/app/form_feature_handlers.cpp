// The "Data" page's buttons that reach outside the window: the address
// lookup, the birth-data files and the help page.
#include <QLineEdit>

#include "app/geocode_lookup.h"
#include "app/geocode_qt_fetcher.h"
#include "app/main_window.h"
#include "app/orv_file_dialogs.h"
#include "app/turl.h"

namespace orvano::app {
namespace {

OrvBoxTexts ReadBoxes(const TFormOrvano& f) {
  return {f.EditName->text(), f.EditAddress->text(), f.EditLat->text(),   f.EditLng->text(),
          f.EditYear->text(), f.EditMonth->text(),   f.EditDay->text(),   f.EditHour->text(),
          f.EditMin->text(),  f.EditTZ->text(),      f.EditCorr->text()};
}

void WriteBoxes(TFormOrvano& f, const OrvBoxTexts& boxes) {
  f.EditName->setText(boxes.Name);
  f.EditAddress->setText(boxes.Address);
  f.EditLat->setText(boxes.Lat);
  f.EditLng->setText(boxes.Lng);
  f.EditYear->setText(boxes.Year);
  f.EditMonth->setText(boxes.Month);
  f.EditDay->setText(boxes.Day);
  f.EditHour->setText(boxes.Hour);
  f.EditMin->setText(boxes.Min);
  f.EditTZ->setText(boxes.TZ);
  f.EditCorr->setText(boxes.Corr);
}

}  // namespace

OrvFileChooser& TFormOrvano::Files() {
  if (services_.files != nullptr) return *services_.files;
  if (!ownFiles_) ownFiles_ = std::make_unique<QtOrvFileChooser>(this);
  return *ownFiles_;
}

HttpFetcher& TFormOrvano::Http() {
  if (services_.http != nullptr) return *services_.http;
  if (!ownHttp_) ownHttp_ = std::make_unique<QtHttpFetcher>();
  return *ownHttp_;
}

void TFormOrvano::BtnGoogleClick() {
  const std::optional<GeocodeBoxes> found =
      LookUpAddress(Http(), GeocoderSettingsFromEnvironment(), EditAddress->text());
  if (!found) return;
  EditLat->setText(found->Lat);
  EditLng->setText(found->Lng);
  if (found->TZ) EditTZ->setText(*found->TZ);
}

void TFormOrvano::BtnSaveClick() { SaveBoxesToChosenFile(Files(), ReadBoxes(*this)); }

void TFormOrvano::BtnLoadClick() {
  if (const std::optional<OrvBoxTexts> boxes = LoadBoxesFromChosenFile(Files())) {
    WriteBoxes(*this, *boxes);
  }
}

void TFormOrvano::BtnHelpClick() { About.urlhelp->OpenLink(); }

}  // namespace orvano::app

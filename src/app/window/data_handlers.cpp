// The "Data" page's buttons that reach outside the window: the address
// lookup, the birth-data files and the help page.
#include <QLabel>
#include <QLineEdit>

#include "app/pages/data/entry_boxes.h"
#include "app/pages/data/geocode/geocode_lookup.h"
#include "app/platform/qt_http_fetcher.h"
#include "app/window/main_window.h"
#include "app/birth_data/orv_file_dialogs.h"
#include "app/widgets/turl.h"

namespace orvano::app {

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
  Data.LabelSearch->clear();
  const AddressLookup lookup =
      LookUpAddress(Http(), GeocoderSettingsFromEnvironment(), Data.EditAddress->text());
  Data.LabelSearch->setText(lookup.Note);
  if (!lookup.Boxes) return;
  const GeocodeBoxes& found = *lookup.Boxes;
  Data.EditLat->setText(found.Lat);
  Data.EditLng->setText(found.Lng);
  if (found.TZ) Data.EditTZ->setText(*found.TZ);
}

void TFormOrvano::BtnSaveClick() { SaveBoxesToChosenFile(Files(), ReadBoxes(Data)); }

void TFormOrvano::BtnLoadClick() {
  if (const std::optional<OrvBoxTexts> boxes = LoadBoxesFromChosenFile(Files())) {
    WriteBoxes(Data, *boxes);
  }
}

void TFormOrvano::BtnHelpClick() { About.urlhelp->OpenLink(); }

}  // namespace orvano::app

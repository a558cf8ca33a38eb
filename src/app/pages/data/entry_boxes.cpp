#include "app/pages/data/entry_boxes.h"

#include <QLineEdit>

#include "app/window/main_window.h"

namespace orvano::app {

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

}  // namespace orvano::app

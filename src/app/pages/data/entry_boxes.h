// The eleven entry boxes of the "Data" page as the texts a birth-data file holds.
#pragma once

#include "app/pages/data/orv_file/orv_file_format.h"

namespace orvano::app {

class TFormOrvano;

OrvBoxTexts ReadBoxes(const TFormOrvano& form);
void WriteBoxes(TFormOrvano& form, const OrvBoxTexts& boxes);

}  // namespace orvano::app

// What assistive tools read for the Celtic wheel: the tree sign of the birth
// date and where each body stands, its longitude and its sign.
#pragma once

#include <QString>

#include "app/pages/celtic/celtic_wheel.h"

namespace orvano::app {

// "Celtic wheel, tree sign Birch, symbol White Stag. Lagna 95.3 degrees,
// Karkata. Sun ..." A longitude outside 0..360 is given without a sign.
QString CelticWheelDescription(const BodyLongitudes& bodyLongitude, int tree);

}  // namespace orvano::app

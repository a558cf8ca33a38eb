// The lines on sunrise and the Vedic day that the Details page adds under
// its memo.
#pragma once

#include <QStringList>

#include "horoscope/horos_vcl.h"

namespace orvano::app {

QStringList SunriseLines(const horoscope::THorosVCL& natal);

}  // namespace orvano::app

// The program's icon, drawn from its SVG at the usual icon sizes.
#pragma once

#include <QIcon>

namespace orvano::app {

QIcon AppIcon();

}  // namespace orvano::app

// The logo of the "About Orvano" page: a zodiac wheel over the program's
// name, drawn rather than stored.
#pragma once

#include <QPixmap>

namespace orvano::app {

inline constexpr int kLogoWidth = 201;
inline constexpr int kLogoHeight = 186;

QPixmap OrvanoLogo();

}  // namespace orvano::app

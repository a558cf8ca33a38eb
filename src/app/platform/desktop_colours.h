// The window follows the desktop's light or dark colour scheme; the charts
// keep their own colours, drawn as on a light desktop.
#pragma once

#include <QBrush>
#include <QPalette>

class QWidget;

namespace orvano::app {

enum class ColourScheme { Light, Dark };

// The scheme the desktop asks for: the desktop portal's colour-scheme
// setting, else a GTK theme named ":dark", else the lightness of the
// palette the platform gave.
ColourScheme DesktopColourScheme();

// Fusion's light palette, and a dark one of the same roles.
QPalette LightPalette();
QPalette DarkPalette();

// Gives the application a dark palette for the dark scheme; for the light
// one the platform's palette stays unless it is dark.
void UseColourScheme(ColourScheme scheme);

// Makes the widget draw with the light palette whatever the scheme.
void KeepLightColours(QWidget& widget);

// Contrast ratio of two colours by the Web Content Accessibility Guidelines
// 2.1 (relative luminance of sRGB), from 1 to 21; text needs 4.5.
double ContrastRatio(const QColor& a, const QColor& b);

// A marked row or cell (the running dasa, a changed value): its tint and a
// text colour that stands out from it by at least 4.5:1, so it reads in
// either scheme. Empty brushes, the default, leave a cell unmarked.
struct MarkedCellColours {
  QBrush background;
  QBrush text;
};
MarkedCellColours MarkedCell(const QColor& tint);

}  // namespace orvano::app

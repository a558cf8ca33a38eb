// The window follows the desktop's light or dark colour scheme; the charts
// keep their own colours, drawn as on a light desktop.
#pragma once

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

}  // namespace orvano::app

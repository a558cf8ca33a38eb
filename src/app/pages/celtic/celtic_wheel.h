// The zodiac wheel of the "Celtic" page: twelve signs counted from the sign
// of the Lagna, the sign numbers running counter-clockwise with the Lagna's
// sign just below nine o'clock, and every body as a label turned towards
// its place on the wheel.
#pragma once

#include <QImage>
#include <array>
#include <string>

#include "chart/canvas.h"
#include "horoscope/types.h"

namespace orvano::app {

// Width of the outer ring of the wheel, in pixels.
inline constexpr int WheelMargin = 20;
// Width and height of the Celtic page's picture.
inline constexpr int kCelticPictureSize = 513;

using BodyLongitudes = std::array<double, horoscope::kBodyCount>;

// Writes the text in the canvas's current font turned by angle + 180
// degrees (counter-clockwise on the screen), starting at (x, y); the font
// is as before afterwards.
void TextOutRotated(chart::Canvas& canvas, int angle, int x, int y, const std::string& text);

// Draws the wheel on a canvas of the given size; the sidereal longitudes
// are in body-index order, the Lagna first. Every stroke lies inside the
// outer circle, which is filled first, so an earlier wheel leaves no trace.
void DrawCelticWheel(chart::Canvas& canvas, int width, int height,
                     const BodyLongitudes& bodyLongitude);

// A white picture of the Celtic page's size, to draw the wheel on.
QImage NewCelticPicture();

// Draws the wheel on the picture, over what it held.
void DrawCelticPicture(QImage& picture, const BodyLongitudes& bodyLongitude);

}  // namespace orvano::app

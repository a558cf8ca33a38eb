// The "Celtic" page: the wheel of the natal planets, the picture of the
// trees and the memo naming the tree sign of the birth date. The page
// builds, names (for assistive tools) and lays out its own controls.
#pragma once

#include <QImage>
#include <QString>

#include "app/pages/celtic/celtic_wheel.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace orvano::app {

struct CelticPage {
  QLabel* ImageCeltic = nullptr;
  QLabel* Image1 = nullptr;
  QPlainTextEdit* MemoTree = nullptr;
  // The wheel's drawing, kept between calls of Show.
  QImage Picture;

  // Draws the wheel of `bodyLongitude` and names the tree of the typed birth
  // date. The wheel is drawn before the date is looked up: a date that does
  // not exist leaves the new wheel and the previous tree lines.
  void Show(const BodyLongitudes& bodyLongitude, const QString& year, const QString& month,
            const QString& day);
};

// Creates the page's controls on `page` (the page owns them).
CelticPage BuildCelticPage(QWidget& page);

}  // namespace orvano::app

// The "About Orvano" page: the logo, five link labels with their captions
// (sections of the help page), the note on what the program runs on, the help
// link, the release and the disclaimer.
#pragma once

#include <array>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace orvano::app {

class TURL;

struct AboutPage {
  QLabel* ImageLogo = nullptr;
  std::array<QLabel*, 5> LinkCaptions{};
  std::array<TURL*, 5> Links{};
  QLabel* Label19 = nullptr;
  TURL* urlhelp = nullptr;
  QLabel* Label20 = nullptr;
  QLabel* Label21 = nullptr;
  QPlainTextEdit* MemoDisclaimer = nullptr;
};

// Creates the page's controls on `page` (the page owns them) at their
// places, in the page's font unless a control has its own.
AboutPage FillAboutPage(QWidget& page);

}  // namespace orvano::app

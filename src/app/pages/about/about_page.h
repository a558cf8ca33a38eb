// The "About Orvano" page: the logo, five link labels with their captions
// (sections of the help page), the note on what the program runs on, the help
// link, the release, the window's language and the disclaimer.
#pragma once

#include <array>

class QComboBox;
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
  // The window's language, in each language's own name; the choice is
  // remembered by the window and takes effect at the next start.
  QLabel* LabelLanguage = nullptr;
  QComboBox* ComboLanguage = nullptr;
  QLabel* LabelLanguageNote = nullptr;
};

// Creates the page's controls on `page` (the page owns them) at their
// places, in the page's font unless a control has its own.
AboutPage FillAboutPage(QWidget& page);

}  // namespace orvano::app

// The "Details" page: the memo of the horoscope's published values, with the
// KP lords of the Lagna and each body beside it, above the planet list, split
// by movable bars. The page builds, names (for assistive tools) and lays out
// its own controls, and fills them from the natal horoscope.
#pragma once

class QPlainTextEdit;
class QSplitter;
class QTreeWidget;
class QWidget;

namespace orvano::horoscope {
class THorosVCL;
}

namespace orvano::app {

struct DetailsPage {
  QSplitter* SplitterOne = nullptr;
  QSplitter* SplitterMemo = nullptr;  // the memo beside the KP lords
  QPlainTextEdit* MemoMain = nullptr;
  // Rows the Lagna and Sun..Pluto; columns "Graha", "Sign Lord", "Star Lord",
  // "Sub Lord", "Sub-Sub Lord", each lord from the exact KP division.
  QTreeWidget* ListViewKp = nullptr;
  QTreeWidget* ListViewMain = nullptr;

  void FillMemo(const horoscope::THorosVCL& natal);
  // The planet list and the KP lords beside the memo.
  void FillDetailsList(const horoscope::THorosVCL& natal);
};

// Creates the page's controls on `page` (the page owns them), which shows
// `pageHeight` pixels.
DetailsPage BuildDetailsPage(QWidget& page, int pageHeight);

}  // namespace orvano::app

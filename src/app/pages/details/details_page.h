// The "Details" page: the memo of the horoscope's published values above the
// planet list, split by a movable bar. The page builds, names (for assistive
// tools) and lays out its own controls, and fills them from the natal horoscope.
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
  QPlainTextEdit* MemoMain = nullptr;
  QTreeWidget* ListViewMain = nullptr;

  void FillMemo(const horoscope::THorosVCL& natal);
  void FillDetailsList(const horoscope::THorosVCL& natal);
};

// Creates the page's controls on `page` (the page owns them), which shows
// `pageHeight` pixels.
DetailsPage BuildDetailsPage(QWidget& page, int pageHeight);

}  // namespace orvano::app

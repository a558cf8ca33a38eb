// The window's pages, in the order the navigation shows them and Ctrl+Tab
// walks them: a caption and the one call that builds the page on its sheet.
// A new page is its folder under pages/ and one line in kPageList
// (page_list.cpp); the help page names every caption (a test keeps it so).
#pragma once

#include <span>

class QWidget;

namespace orvano::app {

class TFormOrvano;
struct ChartControlSetup;

struct PageListEntry {
  // Translated in the context "PageList".
  const char* caption;
  // Builds the page's controls on `sheet`, the page's own widget in the navigation.
  void (*build)(TFormOrvano& form, QWidget& sheet, const ChartControlSetup& charts);
};

std::span<const PageListEntry> PageList();

}  // namespace orvano::app

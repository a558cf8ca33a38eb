// The window's keyboard shortcuts, all of them: Ctrl+O "Open...", Ctrl+S
// "Save...", Return in an entry box of the "Data" page presses GO once it is
// enabled, Ctrl+P prints the chart sheet, Ctrl+Q quits, and Ctrl+Tab or
// Ctrl+Page Down and Ctrl+Shift+Tab or Ctrl+Page Up change the page from
// wherever the focus is.
#pragma once

namespace orvano::app {

class TFormOrvano;

void AddWindowShortcuts(TFormOrvano& form);

}  // namespace orvano::app

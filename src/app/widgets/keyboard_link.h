// The window worked from the keyboard alone: Ctrl+Tab and Ctrl+Shift+Tab
// change the page from wherever the focus is, the chart of now follows the
// Data page's controls in the tab order, the memos take a caret that moves
// line by line, and the link labels open on Return or Space.
#pragma once

namespace orvano::app {

class TFormOrvano;

// Called once, when every control of the window exists.
void MakeKeyboardReachable(TFormOrvano& form);

}  // namespace orvano::app

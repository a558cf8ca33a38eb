// The window's keyboard shortcuts: Ctrl+O "Open...", Ctrl+S "Save...",
// Return in an entry box of the "Data" page presses GO once it is enabled,
// Ctrl+P prints the chart sheet, Ctrl+Q quits.
#pragma once

#include <functional>

namespace orvano::app {

class TFormOrvano;

void AddWindowShortcuts(TFormOrvano& form, std::function<void()> printSheet);

}  // namespace orvano::app

// The window's keyboard shortcuts: Ctrl+O "Open...", Ctrl+S "Save...",
// Return GO (while the "Data" page shows and GO is enabled; a focused
// button takes Return for itself), Ctrl+P prints the chart sheet, Ctrl+Q quits.
#pragma once

#include <functional>

namespace orvano::app {

class TFormOrvano;

void AddWindowShortcuts(TFormOrvano& form, std::function<void()> printSheet);

}  // namespace orvano::app

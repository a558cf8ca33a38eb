// The window's pictures and the program's icon are compiled into this
// library; a static library has to register them before first use.
#pragma once

namespace orvano::app {

// Safe to call more than once.
void RegisterResources();

}  // namespace orvano::app

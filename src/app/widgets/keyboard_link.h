// A link label worked from the keyboard: it takes the focus, shows it by a
// frame, and opens on Return, Enter or Space.
#pragma once

namespace orvano::app {

class TURL;

// Makes `link` keyboard-reachable for as long as it lives.
void MakeLinkKeyboardReachable(TURL& link);

}  // namespace orvano::app

// Names and descriptions in plain words for every control of the window, as
// assistive tools read them out: what each box holds, with the units and
// ranges of the numeric boxes; buttons, boxes and groups by their captions.
#pragma once

namespace orvano::app {

class TFormOrvano;

// Called once, when every control of the window exists.
void NameControlsForAssistiveTools(TFormOrvano& form);

}  // namespace orvano::app

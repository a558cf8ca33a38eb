// The application object of the window tests: Qt's offscreen platform and
// the program's own application class with its general error handler,
// whose messages go to a recording box; the user's settings file lies in a
// temporary folder.
#pragma once

#include "fakes.h"

namespace orvano::app::testing_support {

// What the application's general error handler has shown.
RecordingMessageBox& ApplicationMessages();

}  // namespace orvano::app::testing_support

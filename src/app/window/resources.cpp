#include "app/window/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitOrvanoResources() { Q_INIT_RESOURCE(orvano); }

namespace orvano::app {

void RegisterResources() {
  static const bool registered = [] {
    InitOrvanoResources();
    return true;
  }();
  (void)registered;
}

}  // namespace orvano::app

// The result windows of this build, one line per window: its name and how it is made. A window
// of the dispatch table that is not listed here is reported as not available.
#include "core/ResultWindow.h"

namespace core {

void registerWindows(WindowRegistry& registry) { (void)registry; }

}  // namespace core

#include "game/dialogs/debug_window.h"

// STAND-IN: the options, reports and tools bring the debug window with its commands and read-outs;
// until then it is an empty window, loaded and not shown, as F12 leaves it.
DebugWindow::DebugWindow() {
  SetCaption("Debug");
  Move(0, 0, 6000, 4500);
}

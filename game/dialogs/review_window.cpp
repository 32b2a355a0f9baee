#include "game/dialogs/review_window.h"

// STAND-IN: the options, reports and tools bring the review of forces with its nation and unit lists;
// until then the button opens an empty window, which the next button press closes.
ReviewWindow::ReviewWindow() {
  SetCaption("Review Forces");
  Move(0, 0, 6000, 4500);
}

#include "game/mapview/display_options_window.h"

#include "game/commands/main_map_window.h"
#include "game/mapview/strategic_view_window.h"

// STAND-IN: the strategic map issue builds this window with its filter choices; until then it is an
// empty window.
DisplayOptionsWindow::DisplayOptionsWindow() {
  SetCaption("Strategic Map Options");
  Move(0, 0, 3600, 2400);
}

// STAND-IN: the strategic map issue reloads the picture with its roads; until then the marks and the
// view are drawn again.
void DisplayOptionsWindow::ShowRoads() {
  Form1->ZoomMap();
  if (Form18.Loaded()) Form18->Blit18();
}

// STAND-IN: the strategic map issue marks the division's units (display_filter 600); until then the
// marks and the view are drawn again.
void DisplayOptionsWindow::ShowDiv() {
  Form1->ZoomMap();
  if (Form18.Loaded()) Form18->Blit18();
}

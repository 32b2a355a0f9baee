#include "game/dialogs/combat_results_window.h"

// STAND-IN: the reports bring the window whole (its picture, dragging, place and the "FINISHED (NEXT)"
// button); until then it is the list the fire writes its lines into.
CombatResultsWindow::CombatResultsWindow() {
  SetCaption("Combat Results Info");
  Move(0, 0, 4800, 4200);
  List1 = Add<ListBox>("List1", 8, 8, 300, 260);
}

// The end-of-side upkeep: the main map window's final phase of a side's turn.

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/mapview/map_view.h"

// STAND-IN: the final phase gives every unit of the side its upkeep (resupply, out-of-supply losses,
// repairs, fuel, landings and captures) and tells the players of empty reserves; until then it only
// shows the phase, as the turn loop and the players rely on, and hands the window back.
void MainMapWindow::FinalPhase() {
  computer_busy = -1;
  Label3->SetCaption("Final Phase");
  Label3->Refresh();
  display_filter = 0;
  computer_busy = 0;
}

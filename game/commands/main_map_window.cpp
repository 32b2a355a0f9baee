#include "game/commands/main_map_window.h"

#include "game/data/game_state.h"
#include "game/data/tables.h"

// STAND-IN: the map command interface builds the window with its map, panels and button bar; until
// then an empty window stands where the map will be.
MainMapWindow::MainMapWindow() {
  SetCaption("dravex");
  Move(0, 0, 1024 * kTwipsPerPixel, 720 * kTwipsPerPixel);
  SetBackColor(vbBlack);
}

// STAND-IN: the map command interface also closes the per-game files, deletes the game's scratch
// files and resets the world-window counters here; the tables and the game's counters are freed now.
void MainMapWindow::Form_Unload(int&) {
  FreeGameArrays();
  unit_count = 0;
  cur_unit = 0;
  turn = 0;
  current_side = 0;
}

// STAND-IN: the turn sequence ends the turn.
void MainMapWindow::EndTurn() {}

// STAND-IN: the turn sequence hands out the occupied objectives.
void MainMapWindow::CheckObjectives() {}

// STAND-IN: the map view draws the map.
void MainMapWindow::RedrawBuffers() {}

// STAND-IN: the map view copies the drawn map to the window.
void MainMapWindow::BlitPic1() {}

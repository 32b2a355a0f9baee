#include "game/commands/main_map_window.h"

#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "platform/runtime/file_numbers.h"

// STAND-IN: the map command interface builds the window with its map, panels and button bar; until
// then an empty window stands where the map will be.
MainMapWindow::MainMapWindow() {
  SetCaption("dravex");
  Move(0, 0, 1024 * kTwipsPerPixel, 720 * kTwipsPerPixel);
  SetBackColor(vbBlack);
}

// STAND-IN: the map command interface also deletes the game's scratch files and resets the
// world-window counters here; the files kept open for the game are closed, and the tables and the
// game's counters freed, now.
void MainMapWindow::Form_Unload(int&) {
  for (int number : {kHexNameIndexFileNumber, kHexNameFileNumber, kBombDamageFileNumber, kUnitNameFileNumber})
    CloseFile(number);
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

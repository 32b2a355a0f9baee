#include "game/movement/sight_and_reach_pending.h"

#include "game/commands/main_map_window.h"
#include "game/data/tables.h"

int16_t maze_kind = 0;

// STAND-IN: the sight and reach issue builds the movement range; until then every hex of the map is a
// step away.
void ComputeMovementRange(int16_t) {
  maze.Redim(map_max_x, map_max_y);
  maze.Fill(1);
}

// STAND-IN: the purchase pieces of the sight and reach issue read the engineer word.
int16_t HasAssaultBoats(int16_t unit) {
  const int value = unit >= 1 && unit <= unit_count ? unit_equipment(35, unit) : 0;
  return value >= 4 && value <= 7 ? 1 : 0;
}

// STAND-IN: the hex queries of the sight and reach issue.
int16_t IsAirfieldAtOrAdjacent(int16_t, int16_t) { return 0; }

// STAND-IN: the sight and reach issue marks what a unit sees.
void MainMapWindow::UnitRecon(int16_t, int16_t) {}

// The transport commands of the button bar: embarking and landing, and the rail move with the flood of
// the rail network that the supply view of a production unit shows.

#include "game/movement/transport_commands.h"

#include "game/commands/main_map_window.h"
#include "game/data/common_services.h"
#include "game/data/tables.h"
#include "game/movement/route_field.h"

// STAND-IN: the transport issue embarks the active unit on a naval, air or rail transport or lands it;
// until then the player is told that the command is not written yet, and the unit stays where it is.
void MainMapWindow::EmbarkDisembark() { ShowCodeNotWritten(cur_unit, 0); }

// STAND-IN: the transport issue lights the active unit's rail reach and arms the rail click; until then
// the player is told that the command is not written yet, and nothing is lit or armed.
void ShowRailMoveRange() { ShowCodeNotWritten(cur_unit, 0); }

// STAND-IN: the transport issue floods the rail network owned by friendly nations; until then only the
// hex itself is reached.
void FloodRailNetwork(int16_t x, int16_t y, int16_t radius) {
  (void)radius;
  StartRouteField(MazeKind::distance_flood);
  if (x >= 0 && y >= 0 && x <= maze.Upper(1) && y <= maze.Upper(2)) maze(x, y) = 1;
}

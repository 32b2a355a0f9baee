#include "game/computer/unit_orders.h"

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/human_move.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"

// STAND-IN: the computer opponent chooses a target or a goal for the unit by its class; until then the
// unit holds where it is.
void AiUnitOrders() {}

void NoteActiveUnitAirborne() {
  maze_kind = MazeKind::none;
  cur_layer_air = static_cast<int16_t>(IsUnit(cur_unit) && unit_table(cur_unit, UnitField::surface_or_air) != 0 ? -1 : 0);
}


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

// STAND-IN: the computer opponent sends the unit to an airfield, a carrier or a depot; until then it is
// supplied in place, as the supply command does.
void AiResupplyUnit() {
  if (IsUnit(cur_unit) && Form1.Loaded()) Form1->SupplyUnit(0);
}

void NoteActiveUnitAirborne() {
  maze_kind = MazeKind::none;
  cur_layer_air = static_cast<int16_t>(IsUnit(cur_unit) && unit_table(cur_unit, UnitField::surface_or_air) != 0 ? -1 : 0);
}

// STAND-IN: the computer opponent routes the unit by ground, rail, sea or air, embarking as needed;
// until then it walks, as a player would, to the hex of its reach nearest the target.
void MoveUnitTowardTarget(int16_t unit, int16_t x, int16_t y) {
  if (!IsUnit(unit) || !Form1.Loaded()) return;
  const int16_t kept = cur_unit;
  cur_unit = unit;
  ComputeMovementRange(0);
  const int ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
  int best = HexDistance(ux, uy, x, y), best_x = -1, best_y = -1;
  for (int hx = 0; hx <= maze.Upper(1); ++hx)
    for (int hy = 0; hy <= maze.Upper(2); ++hy) {
      const int cost = maze(hx, hy);
      if (cost < 1 || cost > range_limit) continue;
      const int distance = HexDistance(hx, hy, x, y);
      if (distance < best) {
        best = distance;
        best_x = hx;
        best_y = hy;
      }
    }
  if (best_x >= 0) {
    click_x = static_cast<int16_t>(best_x);
    click_y = static_cast<int16_t>(best_y);
    Form1->Putting_Unit_Down();
  }
  cur_unit = kept;
}

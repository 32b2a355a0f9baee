#include "game/movement/move_executor.h"

#include "game/data/hex_stacks.h"
#include "game/mapview/map_view.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/movement_range.h"

namespace {

// True when a unit at war with the mover holds the hex in the mover's layer.
bool HeldByEnemy(int mover, int x, int y) {
  const int top = unit_table(mover, UnitField::surface_or_air) != 0 ? air_stack(x, y) : ground_stack(x, y);
  return IsGameUnit(top) && AtWar(unit_table(top, UnitField::nation), unit_table(mover, UnitField::nation)) == 1;
}

}  // namespace

// STAND-IN: the move executor walks the route hex by hex (reaction fire, spotting, fuel, stacking);
// until then the unit is set down on the hex of its range that lies nearest the target (the cheaper
// one on ties), when that is nearer than where it stands. Nothing is animated, so instant mode holds.
void ExecuteUnitMove(int16_t unit, int16_t x, int16_t y) {
  if (!IsGameUnit(unit) || !OnMap(x, y) || unit_table(unit, UnitField::moved) > 0) return;
  if (unit_table(unit, UnitField::status) < 0) return;
  const int16_t remembered = cur_unit;
  cur_unit = unit;
  ComputeMovementRange(0);
  int best_x = unit_table(unit, UnitField::mapx), best_y = unit_table(unit, UnitField::mapy);
  int best_distance = HexDistance(best_x, best_y, x, y), best_cost = 0;
  for (int hx = 0; hx <= map_max_x; ++hx)
    for (int hy = 0; hy <= map_max_y; ++hy) {
      if (maze(hx, hy) < 1 || maze(hx, hy) > range_limit || HeldByEnemy(unit, hx, hy)) continue;
      const int distance = HexDistance(hx, hy, x, y), cost = maze(hx, hy);
      if (distance < best_distance || (distance == best_distance && cost < best_cost && best_cost > 0)) {
        best_x = hx;
        best_y = hy;
        best_distance = distance;
        best_cost = cost;
      }
    }
  if (best_cost > 0) {
    UnlinkUnitFromHex(unit);
    PlaceUnitInHex(static_cast<int16_t>(best_x), static_cast<int16_t>(best_y), unit);
    unit_table(unit, UnitField::moves_used) = static_cast<int16_t>(unit_table(unit, UnitField::moves_used) + best_cost);
    unit_table(unit, UnitField::moved) = 1;
    unit_table(unit, UnitField::spotted) = 0;
    const int clss = unit_table(unit, UnitField::clss);
    if ((clss == 4 || clss == 6 || unit_table(unit, UnitField::move_mode) == 4) && best_cost > 1)
      unit_table(unit, UnitField::fired) = 1;
  }
  cur_unit = remembered;
}

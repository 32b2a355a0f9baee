#include "game/computer/unit_moves.h"

#include "game/computer/unit_tasks.h"
#include "game/data/hex_stacks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"

namespace {

constexpr int kDepotClass = 18;

int16_t& Field(int u, int field) { return unit_table(u, field); }

// True when the unit's move mode can enter (x, y) on dry ground.
bool Passable(int u, int x, int y) {
  return MoveCost(terrain_map(x, y, 0), Field(u, UnitField::move_mode), 0) != kImpassableCost;
}

// The strength stacked on the ground at (x, y), depots, trains, leaders and headquarters left out.
int GroundStackStrength(int x, int y) {
  int sum = 0;
  AnyUnitInChain(ground_stack(x, y), [&sum](int u) {
    if (Field(u, UnitField::clss) < kDepotClass) sum += Field(u, UnitField::strength);
    return false;
  });
  return sum;
}

}  // namespace

// STAND-IN: the computer sides' driver brings its unit moves; this body steps as its callers here rely on.
void StepUnitTowardHex(int16_t unit, int16_t x, int16_t y) {
  if (!IsGameUnit(unit)) return;
  const int16_t kept = cur_unit;
  cur_unit = unit;
  const int16_t ux = Field(unit, UnitField::mapx), uy = Field(unit, UnitField::mapy);
  const int start_distance = HexDistance(ux, uy, x, y);
  if (start_distance == 1 && OnMap(x, y) && ground_stack(x, y) == 0) {
    if (Passable(unit, x, y)) AiMoveUnitTo(unit, x, y);
    cur_unit = kept;
    return;
  }
  int16_t best_x = -1, best_y = -1, preferred_x = -1, preferred_y = -1;
  for (int16_t d = 1; d <= 6; ++d) {
    int16_t nx = ux, ny = uy;
    StepToNeighbourHex(nx, ny, d);
    if (!OnMap(nx, ny) || HexDistance(nx, ny, x, y) >= start_distance || !Passable(unit, nx, ny)) continue;
    if (best_x < 0) {
      best_x = nx;
      best_y = ny;
    }
    if (preferred_x < 0 && GroundStackStrength(nx, ny) + Field(unit, UnitField::strength) <= stack_limit &&
        HexHasOpenLinks(nx, ny) == 1) {
      preferred_x = nx;
      preferred_y = ny;
    }
  }
  if (preferred_x >= 0) AiMoveUnitTo(unit, preferred_x, preferred_y);
  else if (best_x >= 0) AiMoveUnitTo(unit, best_x, best_y);
  cur_unit = kept;
}

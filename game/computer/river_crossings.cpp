#include "game/computer/river_crossings.h"

#include "game/commands/engineering_builds.h"
#include "game/commands/orders_menu.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/ai_tallies.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/route_field.h"
#include "game/purchase/engineer_abilities.h"

namespace {

constexpr int16_t kEngineerFlagsWord = 35;

int16_t Field(int u, int field) { return unit_table(u, field); }

// True when a hexside of (x, y) carries a link (a crossing of the river).
bool HasCrossing(int x, int y) {
  for (int layer = 1; layer <= kTerrainLayerMax; ++layer)
    if (terrain_map(x, y, layer) != 0) return true;
  return false;
}

// True when another unit of the ground chain at (x, y) is a bridge object (engineer flags 1, one factor).
bool BridgeStandsAt(int x, int y, int builder) {
  for (int v = StackHead(ground_stack.Table(), x, y), guard = 0; v != 0 && guard <= unit_count; v = Field(v, UnitField::next_unit), ++guard)
    if (v != builder && UnitEquipmentWord(v, kEngineerFlagsWord) == 1 && Field(v, UnitField::full_strength) == 1) return true;
  return false;
}

bool IsAircraftClass(int c) { return c == 8 || c == 9 || c == 10 || c == 16; }

// True when there is an air force to base: aircraft in the tally of the nations counted toward it, or,
// as the war turn counts nothing into that tally, aircraft of the side in play.
bool AirForceToBase() {
  for (const int c : {8, 9, 10, 16})
    if (c <= ai_class_tally_b.Upper() && ai_class_tally_b(c) > 0) return true;
  for (int u = 1; u <= unit_count; ++u)
    if (IsAircraftClass(Field(u, UnitField::clss)) && Field(u, UnitField::side) == current_side &&
        Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= -1)
      return true;
  return false;
}

// The engineering window builds `kind` for cur_unit and is closed again.
void BuildWithOrdersWindow(int16_t kind) {
  Form20->Build(kind);
  if (Form20.Loaded()) Form20->Unload();
}

}  // namespace

namespace {

void GuardRiverHexes() {
  // The searches start from hexes: no unit is active, whatever an earlier loop left in cur_unit.
  cur_unit = 0;
  for (int16_t x = 0; x <= map_max_x; ++x)
    for (int16_t y = 0; y <= map_max_y; ++y) {
      if (scenario_type != 0 && Allied(control_map(x, y, 0), current_nation) != 1) continue;
      if (!IsRiverTerrain(terrain_map(x, y, 0)) || !HasCrossing(x, y)) continue;
      int16_t cx = x, cy = y, enemies = 0, own = 0;
      int32_t enemy_power = 0, own_power = 0;
      VbTable<int16_t> enemy_by_class, own_by_class;
      AssessForcesAround(cx, cy, enemy_by_class, own_by_class, enemies, enemy_power, own, own_power, 24, 0);
      if (own >= enemies) continue;
      int16_t hx = x, hy = y, value = 0, found = 0;
      FindHexByCondition(hx, hy, 1, 52, value, found);
      if (found <= 0 || !OnMap(hx, hy)) continue;
      int16_t limit = 25, unit = 0;
      FindNearestIdleUnitOfClass(hx, hy, limit, 0, unit);
      if (unit <= 0) continue;
      if (HexDistance(Field(unit, UnitField::mapx), Field(unit, UnitField::mapy), hx, hy) > 24) {
        MoveUnitTowardTarget(unit, hx, hy);
      } else {
        cur_unit = unit;
        maze_kind = MazeKind::none;
        AiMoveUnitTo(unit, hx, hy);
      }
    }
}

}  // namespace

void GuardRiverCrossings() {
  NoteAiStep("GuardRiverCrossings");
  if (scenario_type != 0 || ground_condition < 2) GuardRiverHexes();
  // The units held back for this turn are free again, whether or not the guard ran.
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::moved) == 7) unit_table(u, UnitField::moved) = 0;
}

void RunAiEngineers() {
  NoteAiStep("RunAiEngineers");
  for (cur_unit = 1; cur_unit <= unit_count; ++cur_unit) {
    const int16_t u = cur_unit;
    if (HasAssaultBoats(u) != 1 || Field(u, UnitField::nation) != current_nation ||
        Field(u, UnitField::full_strength) <= 1 || Field(u, UnitField::strength) <= 0 ||
        Field(u, UnitField::EnterTurn) > turn || Field(u, UnitField::status) < 0)
      continue;
    const int16_t x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    if (!OnMap(x, y)) continue;
    if (Field(u, UnitField::mounted_on) == 1) MountDismount(u);
    if (Field(u, UnitField::fired) != 1) {
      if (Field(u, UnitField::moved) == 1) {
        AiFireAtVisibleEnemy();
        cur_unit = u;
      } else {
        target_unit = 0;
        int16_t x2 = x, y2 = y, m1 = 0, m2 = 0, m3 = 0, status = 0;
        FindAttackTargetStub(target_unit, x2, y2, m1, m2, m3, status);
      }
    }
    // Bridging takes the engineers' turn: one that has moved (and fired at what it saw) builds nothing.
    if (target_unit == 0 && Field(u, UnitField::moved) != 1 && IsRiverTerrain(terrain_map(x, y, 0)) &&
        !BridgeStandsAt(x, y, u)) {
      BuildWithOrdersWindow(BuildKind::bridge);
      cur_unit = u;
    }
    if (Field(u, UnitField::fired) == 1 || Field(u, UnitField::moved) == 1) continue;
    const int terrain = terrain_map(x, y, 0);
    if (terrain == 1 || (terrain == 6 && control_map(x, y, 0) == 0)) {
      int16_t airfield = 0;
      if (AirForceToBase() && NearestOwnAirfield(x, y, airfield) > 25) {
        if (Field(u, UnitField::mounted_on) == 1) MountDismount(u);
        BuildWithOrdersWindow(BuildKind::airfield);
        cur_unit = u;
      }
    }
  }
  // The loop leaves no unit past the table's end behind for the phases that read cur_unit.
  cur_unit = 0;
}

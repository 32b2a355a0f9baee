#include "game/computer/garrison_regroup_refit.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/buy_and_place.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/equipment_choice.h"
#include "game/computer/ground_phases.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_moves.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/link_fields.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/objective_searches.h"
#include "game/movement/rail_movement.h"
#include "game/movement/route_field.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int16_t kEquipmentTargetType = 9, kEquipmentAnimation = 25;

int16_t Field(int u, int field) { return unit_table(u, field); }
bool OnTheMap(int u) { return Field(u, UnitField::status) >= 0; }
bool Arrived(int u) { return Field(u, UnitField::EnterTurn) <= turn; }
bool OfNation(int u) { return Field(u, UnitField::nation) == current_nation; }
bool Damaged(int u) { return Field(u, UnitField::strength) < Field(u, UnitField::full_strength); }
int TargetType(int u) { return UnitEquipmentWord(u, kEquipmentTargetType); }
int TerrainAt(int x, int y) { return OnMap(x, y) ? terrain_map(x, y, 0) : -1; }

// The phase's name in the main map's status line; `repaint` paints it at once.
void ShowPhase(const std::string& caption, bool repaint) {
  if (!Form1.Loaded()) return;
  Form1->Label3->SetCaption(caption);
  if (repaint) Form1->Label3->Refresh();
}

// The side to move's infantry-like units that may fill home hexes: soft, drawn as foot troops, alive,
// on the map and arrived, in index order.
std::vector<int> HomeHexCandidates() {
  std::vector<int> candidates;
  for (int u = 1; u <= unit_count; ++u) {
    const int animation = UnitEquipmentWord(u, kEquipmentAnimation);
    if (TargetType(u) == 0 && animation >= 1 && animation <= 4 && Field(u, UnitField::side) == current_side &&
        Field(u, UnitField::strength) > 0 && OnTheMap(u) && Arrived(u))
      candidates.push_back(u);
  }
  return candidates;
}

// The candidate nearest to (x, y) that has not moved and does not stand on the kind of hex the pass
// fills (the first in index order among equals), 0 when none.
int NearestHomeHexUnit(const std::vector<int>& candidates, int x, int y, int kind) {
  int best = map_max_x + map_max_y, chosen = 0;
  for (const int u : candidates) {
    if (Field(u, UnitField::moved) != 0 || Field(u, UnitField::strength) <= 0 || !OnTheMap(u)) continue;
    const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
    if (TerrainAt(ux, uy) == kind) continue;
    const int d = HexDistance(ux, uy, x, y);
    if (d < best) {
      best = d;
      chosen = u;
    }
  }
  return chosen;
}

// True when a unit of current_nation flies over (x, y).
bool OwnAircraftOver(int x, int y) {
  for (int a = StackHead(air_stack, x, y), guard = 0; a != 0 && guard <= unit_count; a = Field(a, UnitField::next_unit), ++guard)
    if (OfNation(a)) return true;
  return false;
}

// Gives the refit its turn at cur_unit.
void Resupply(int u) {
  cur_unit = static_cast<int16_t>(u);
  AiResupplyUnit();
}

// The refit of one unit that first notes its layer: only when it is still alive and unmoved.
void NoteLayerThenResupply(int u) {
  cur_unit = static_cast<int16_t>(u);
  NoteActiveUnitAirborne();
  if (Field(u, UnitField::strength) > 0 && Field(u, UnitField::moved) != 1) AiResupplyUnit();
}

// A budget of 16 bits takes what fits; the rest stays with the production points.
int16_t FitBudget(int32_t& points) {
  const int32_t kept = std::clamp<int32_t>(points, 0, SHRT_MAX);
  points -= kept;
  return static_cast<int16_t>(kept);
}

// True when (x, y) is empty or holds units of the side to move with room for `strength` more.
bool FreeForRegroup(int16_t x, int16_t y, int strength) {
  const int head = ground_stack(x, y);
  if (head == 0) return true;
  if (Field(head, UnitField::side) != current_side) return false;
  int sum = 0;
  SumStackStrengthInHex(x, y, sum);
  return sum + strength <= stack_limit;
}

// Rail leg of the regroup: the reachable hex nearest the commander, nearer than d, then the rail move.
void RegroupByRail(int v, int tx, int ty, int d) {
  int16_t mode = 1, radius = 60;
  cur_unit = static_cast<int16_t>(v);
  BuildTargetRouteField(mode, radius);
  const int vx = Field(v, UnitField::mapx), vy = Field(v, UnitField::mapy);
  int best = d;
  int16_t bx = -1, by = -1;
  for (int16_t x = static_cast<int16_t>(std::max(0, vx - 60)); x <= std::min<int>(map_max_x, vx + 60); ++x)
    for (int16_t y = static_cast<int16_t>(std::max(0, vy - 60)); y <= std::min<int>(map_max_y, vy + 60); ++y) {
      if (maze(x, y) <= 0 || !FreeForRegroup(x, y, Field(v, UnitField::strength))) continue;
      const int dt = HexDistance(x, y, tx, ty);
      if (dt < best) {
        best = dt;
        bx = x;
        by = y;
      }
    }
  if (bx < 0) return;
  FloodUnitRadiusField(bx, by, 0);
  RailMoveUnitToHex(cur_unit, bx, by);
}

// One unit's regroup toward its commander t; v moves for it (itself or its carrier).
void RegroupUnit(int v, int t) {
  cur_unit = static_cast<int16_t>(v);
  const int16_t tx = Field(t, UnitField::mapx), ty = Field(t, UnitField::mapy);
  if (Field(v, UnitField::clss) == 17) {
    if (Field(v, UnitField::moved) == 0) MoveUnitTowardTarget(static_cast<int16_t>(v), tx, ty);
    return;
  }
  if (Field(v, UnitField::moved) != 0) return;
  SeizeBestEnemyHexInReach();
  cur_unit = static_cast<int16_t>(v);
  // The distance to the commander, measured for this unit only (0 when it was not measured).
  int d = 0;
  if (Field(v, UnitField::moved) == 0 && OnTheMap(t) && OnMap(tx, ty)) {
    int16_t vx = Field(v, UnitField::mapx), vy = Field(v, UnitField::mapy);
    if (OnMap(vx, vy) && land_mass(vx, vy) == land_mass(tx, ty)) {
      d = HexDistance(vx, vy, tx, ty);
      if (Field(v, UnitField::move_rate) < d && d > 2 && NationRecord.rail_points(current_nation) > 0) {
        const int holder = control_map(vx, vy, 0);
        if (HexHasOpenLinks(vx, vy) == 1) {
          if (holder >= 0 && holder <= NationRecord.rail_points.Upper() &&
              NationRecord.rail_moves_used(holder) < NationRecord.rail_points(holder))
            RegroupByRail(v, tx, ty, d);
        } else {
          int16_t lx = -1, ly = -1, distance = 0;
          FindNearestLinkedHex(lx, ly, vx, vy, distance);
          if (distance > 0) AiMoveUnitTo(static_cast<int16_t>(v), lx, ly);
        }
      }
      if (Field(v, UnitField::moved) == 0) {
        maze_kind = MazeKind::none;
        AiMoveUnitTo(static_cast<int16_t>(v), tx, ty);
      }
    } else if (OnMap(vx, vy)) {
      MoveUnitTowardTarget(static_cast<int16_t>(v), tx, ty);
    }
  }
  if (Field(v, UnitField::moved) != 0 || d <= 2) return;
  // Still short of the commander: the free neighbour of its hex farthest from danger (nearest enemy
  // beyond 50 hexes counts as -1, the best of all).
  int best = 12;
  int16_t bx = -1, by = -1;
  const int mode = Field(v, UnitField::move_mode);
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = tx, ny = ty;
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny) || MoveCost(terrain_map(nx, ny, 0), mode, 0) == kImpassableCost || ground_stack(nx, ny) != 0)
      continue;
    int16_t distance = 0, enemy = 0;
    FindNearestEnemyUnit(nx, ny, distance, 50, enemy);
    if (distance < best) {
      best = distance;
      bx = nx;
      by = ny;
    }
  }
  if (bx < 0) return;
  maze_kind = MazeKind::none;
  AiMoveUnitTo(static_cast<int16_t>(v), bx, by);
}

// Sends the nearest idle unit of the first class in `classes` that has one to (x, y); true when sent.
template <size_t N>
bool SendIdleUnit(int16_t x, int16_t y, const int16_t (&classes)[N], int16_t& limit, bool by_land) {
  for (const int16_t unit_class : classes) {
    int16_t unit = 0;
    FindNearestIdleUnitOfClass(x, y, limit, unit_class, unit);
    if (unit <= 0) continue;
    cur_unit = unit;
    if (by_land) {
      maze_kind = MazeKind::none;
      AiMoveUnitTo(unit, x, y);
      unit_table(unit, UnitField::moved) = 1;
    } else {
      MoveUnitTowardTarget(unit, x, y);
    }
    return true;
  }
  return false;
}

}  // namespace

void AiHomeNationHexes() {
  NoteAiStep("AiHomeNationHexes");
  if (side_phases_done > 0) return;
  for (const int kind : {9, 5}) {
    ShowPhase("Home Nation Hexes" + Format(ai_strategy, "(##)"), false);
    const std::vector<int> candidates = HomeHexCandidates();
    for (int16_t x = 0; x <= map_max_x; ++x)
      for (int16_t y = 0; y <= map_max_y; ++y) {
        if (terrain_map(x, y, 0) != kind || ground_stack(x, y) != 0) continue;
        const int u = NearestHomeHexUnit(candidates, x, y, kind);
        if (u == 0) continue;
        cur_unit = static_cast<int16_t>(u);
        maze_kind = MazeKind::none;
        AiMoveUnitTo(cur_unit, x, y);
      }
  }
}

void AiGarrisonConqueredHexes() {
  NoteAiStep("AiGarrisonConqueredHexes");
  const uint8_t saved_submode = ai_submode;
  int16_t row = 0, unit_class = 0, equipment = 0, price = 0;
  ChoosePurchaseCategory(row, unit_class, equipment, price);
  if (Partisans > 0) {
    ShowPhase("Garrison Conquered Hexes", false);
    // The searches start from hexes: no unit is active, whatever an earlier loop left in cur_unit.
    cur_unit = 0;
    for (int i = 1; i <= own_objective_count; ++i) {
      const int o = own_objectives(i);
      const int16_t ox = objectives(o, ObjectiveField::x), oy = objectives(o, ObjectiveField::y);
      if (!OnMap(ox, oy) || objectives(o, ObjectiveField::home_nation) == current_nation ||
          objectives(o, ObjectiveField::owner) != current_nation || control_map(ox, oy, 1) < 2 ||
          ground_stack(ox, oy) != 0)
        continue;
      int16_t cx = ox, cy = oy, value = 0, guards = 0;
      FindHexByCondition(cx, cy, 1, 7, value, guards);
      if (guards == 0 && (terrain_map(ox, oy, 0) == 14 || HexHasOpenLinks(ox, oy) == 1)) {
        // Each garrison is sought over the whole map.
        int16_t limit = static_cast<int16_t>(map_max_x + map_max_y), unit = 0;
        FindNearestIdleUnitOfClass(ox, oy, limit, 0, unit);
        if (unit > 0) MoveUnitTowardTarget(unit, ox, oy);
      } else if (GetNationProductionPoints() > price) {
        int16_t base = 0;
        FindNearestOwnObjective(ox, oy, 2, base);
        if (base > 0) {
          ai_submode = 3;
          ai_buy_class = unit_class;
          ai_buy_target = row;
          int16_t bx = objectives(base, ObjectiveField::x), by = objectives(base, ObjectiveField::y), result = 0;
          AiBuyAndPlaceUnit(bx, by, result);
        }
      }
    }
  }
  ai_submode = saved_submode;
  ShowPhase("-", false);
}

void AiPlacementPhaseE(int16_t x, int16_t y, int16_t radius) {
  NoteAiStep("AiPlacementPhaseE");
  ShowPhase("Phase E " + std::to_string(radius), false);
  if (Form1.Loaded()) Form1->Label10->Refresh();
  int16_t limit = static_cast<int16_t>(map_max_x + map_max_y);
  static constexpr int16_t kLandClasses[] = {0, 1, 2}, kSeaClasses[] = {11, 12, 13};
  // Each ring after the first is tried only when the ring before it sent a unit.
  for (int r = radius; r > 0; r -= 3) {
    bool sent = false;
    int16_t cx = x, cy = static_cast<int16_t>(y - r);
    for (int16_t direction = 1; direction <= 6; ++direction)
      for (int step = 1; step <= r; ++step) {
        // A step interval below 1 (no dialog set it) examines every step.
        const bool examined = dialog_kind < 1 || step % dialog_kind == 0;
        if (examined && OnMap(cx, cy)) {
          const int head = ground_stack(cx, cy);
          if (head != 0) {
            if (OfNation(head)) unit_table(head, UnitField::moved) = 1;
          } else if (terrain_map(cx, cy, 0) != 0) {
            sent = SendIdleUnit(cx, cy, kLandClasses, limit, true) || sent;
          } else {
            sent = SendIdleUnit(cx, cy, kSeaClasses, limit, false) || sent;
          }
        }
        StepToNeighbourHex(cx, cy, direction);
      }
    if (!sent || r - 3 <= 6) break;
  }
}

void RegroupDivisionPhase(int16_t headquarters, int16_t x, int16_t y) {
  NoteAiStep("RegroupDivisionPhase");
  ShowPhase("Re-Group Div Phase", true);
  const int16_t saved = cur_unit;
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::cmdr) != headquarters || Field(u, UnitField::clss) == 20 || !Arrived(u) ||
        Field(u, UnitField::strength) < 1 || !OnTheMap(u) || Field(u, UnitField::moved) != 0)
      continue;
    cur_unit = static_cast<int16_t>(u);
    maze_kind = MazeKind::none;
    AiFireAtVisibleEnemy();
    cur_unit = static_cast<int16_t>(u);
    if (Field(u, UnitField::moved) == 0 && Field(u, UnitField::clss) != 15) {
      maze_kind = MazeKind::none;
      AiMoveUnitTo(static_cast<int16_t>(u), x, y);
    }
  }
  cur_unit = saved;
}

void RegroupPhase() {
  NoteAiStep("RegroupPhase");
  ShowPhase("Re-Group Phase", true);
  for (int pass = 1; pass <= 2; ++pass)
    for (int u = 1; u <= unit_count; ++u) {
      const int status = Field(u, UnitField::status), t = Field(u, UnitField::cmdr);
      if (pass == 1 && Field(u, UnitField::clss) != 5 && Field(u, UnitField::clss) != 6) continue;
      if (!OfNation(u) || Field(u, UnitField::strength) <= 0 || (status != 0 && status != -1) || !Arrived(u) ||
          Field(u, UnitField::moved) != 0 || Field(u, UnitField::morale_state) != 0 || t <= 0 || t == u ||
          t > unit_count || TargetType(u) >= 2)
        continue;
      // A carried unit travels with its carrier; one that names none is left where it is.
      const int v = status == -1 ? Field(u, UnitField::carrier) : u;
      if (v <= 0 || v > unit_count || !OnTheMap(v) || !OnMap(Field(v, UnitField::mapx), Field(v, UnitField::mapy)))
        continue;
      RegroupUnit(v, t);
      cur_unit = static_cast<int16_t>(u);
    }
}

bool RefitStepTakes(int step, int16_t unit) {
  const int u = unit;
  if (u < 1 || u > unit_count || !OfNation(u) || !OnTheMap(u)) return false;
  const int c = Field(u, UnitField::clss), strength = Field(u, UnitField::strength), moved = Field(u, UnitField::moved);
  const bool damaged_and_free = Arrived(u) && strength > 0 && Damaged(u) && moved != 1;
  switch (step) {
    case 1: {
      const int fuel = Field(u, UnitField::fuel);
      return c == 14 && strength > 0 && Arrived(u) && moved != 1 && (fuel < Field(u, UnitField::move_rate) || fuel == 0) &&
             OwnAircraftOver(Field(u, UnitField::mapx), Field(u, UnitField::mapy));
    }
    case 2:
      return c >= 11 && c <= 13 && Arrived(u) && Damaged(u) && Field(u, UnitField::supply) > 0 &&
             Field(u, UnitField::morale_state) == 0;
    case 3: return c == 4 && damaged_and_free && strength < 10;
    case 4: return (c == 1 || c == 8) && damaged_and_free;
    case 6: return damaged_and_free && strength < 10;
    case 7:
      return strength > 0 && moved != 1 && Field(u, UnitField::fired) != 1 && Damaged(u) && TargetType(u) >= 0 &&
             TargetType(u) < 2;
    default: return false;
  }
}

void RefitPhase() {
  NoteAiStep("RefitPhase");
  ShowPhase("Refit Phase", false);
  int32_t& points = NationRecord.production_points(current_nation);
  const int32_t start_points = points;
  const int16_t count = unit_count;

  for (int16_t u = 1; u <= count; ++u)
    if (RefitStepTakes(1, u)) Resupply(u);

  // Ships spend only the naval budget; what they leave stays in it.
  points = NationRecord.naval_budget(current_nation);
  for (int16_t u = 1; u <= count; ++u)
    if (RefitStepTakes(2, u)) Resupply(u);
  int32_t ship_points = points;
  NationRecord.naval_budget(current_nation) = FitBudget(ship_points);
  points = start_points + NationRecord.reserve_budget(current_nation) + ship_points;
  NationRecord.reserve_budget(current_nation) = 0;

  for (int16_t u = 1; u <= count; ++u)
    if (RefitStepTakes(3, u)) NoteLayerThenResupply(u);
  for (int16_t u = 1; u <= count; ++u)
    if (RefitStepTakes(4, u)) NoteLayerThenResupply(u);

  // The reserve lent to the classes above goes back; the points never end above the start.
  if (points > start_points) {
    int32_t excess = points - start_points;
    NationRecord.reserve_budget(current_nation) = FitBudget(excess);
    points = start_points + excess;
  }

  for (int16_t u = 1; u <= count; ++u) {
    if (!RefitStepTakes(6, u)) continue;
    if (Field(u, UnitField::clss) == 15 && Field(u, UnitField::mounted_on) == 1) MountDismount(u);
    NoteLayerThenResupply(u);
  }
  for (int16_t u = 1; u <= count; ++u)
    if (RefitStepTakes(7, u)) Resupply(u);
}

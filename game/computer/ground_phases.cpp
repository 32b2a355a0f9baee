#include "game/computer/ground_phases.h"

#include <algorithm>
#include <climits>

#include "game/commands/main_map_window.h"
#include "game/commands/show_hex.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/city_lists.h"
#include "game/computer/move_primitives.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_searches.h"
#include "game/computer/unit_tasks.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/mapview/view_redraws.h"
#include "game/movement/computer_routes.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/movement_range.h"
#include "game/movement/objective_searches.h"
#include "game/movement/route_field.h"
#include "game/movement/sea_routes.h"
#include "game/movement/threat_assessment.h"

namespace {

constexpr int kSoftAttackWord = 2;
constexpr int kHardAttackWord = 3;
constexpr int kTargetTypeWord = 9;
constexpr int kArtillery = 4;
constexpr int kAntiAircraft = 5;
constexpr int kAirDefence = 6;
constexpr int kHeldForPhase = 7;
constexpr int kPassCount = 16;

int16_t& F(int u, int field) { return unit_table(u, field); }
int TargetType(int u) { return UnitEquipmentWord(u, kTargetTypeWord); }
int Controller(int x, int y) { return OnMap(x, y) ? control_map(x, y, 0) : 0; }
int ObjectiveKind(int x, int y) { return OnMap(x, y) ? control_map(x, y, 1) : 0; }
int MazeAt(int x, int y) { return OnMap(x, y) && x <= maze.Upper(1) && y <= maze.Upper(2) ? maze(x, y) : 0; }

void Caption(const char* text) {
  if (Form1.Loaded()) Form1->Label3->SetCaption(text);
}

int Distance(int x1, int y1, int x2, int y2) {
  int16_t d = 0;
  DistanceInHexes(static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
                  static_cast<int16_t>(y2), d);
  return d;
}

// An empty hex held by a nation at war with the one moving.
bool EmptyEnemyHex(int x, int y) {
  const int c = Controller(x, y);
  return c != 0 && StackHead(ground_stack.Table(), x, y) == 0 && AtWar(c, current_nation);
}

void MoveTo(int16_t u, int x, int y) {
  maze_kind = MazeKind::none;
  AiMoveUnitTo(u, static_cast<int16_t>(x), static_cast<int16_t>(y));
}

}  // namespace

// A ring wider than the centre's row plus one puts its first position on the map's top edge, one step
// south-east of the centre's column, whatever its width; and a run of steps in one direction, each put
// back on the map, comes to rest within the map's columns plus rows steps and then meets only that hex
// again. So from this ring out each ring meets the hexes of this one, in the same order, with the
// resting hexes met more often.
int WidestSeizingRing(int row) { return std::max(row, 0) + map_max_x + map_max_y + 4; }

void SeizeBestEnemyHexInReach() {
  NoteAiStep("SeizeBestEnemyHexInReach");
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  int16_t ex = F(u, UnitField::mapx), ey = F(u, UnitField::mapy), e = 0;
  FindNearestEnemyLandUnit(ex, ey, e, 12);
  if (e < 0) e = 0;
  if (F(u, UnitField::moved) > 0) return;
  ComputeMovementRange(u);
  if (TargetType(u) == 0 && e >= 1 && e <= range_limit - 1) range_limit = e;
  const int cx = F(u, UnitField::mapx), cy = F(u, UnitField::mapy);
  // The walk keeps to the map: the range is read straight when it is the map's size.
  const bool straight = map_max_x >= 0 && map_max_y >= 0 && maze.Dimensions() == 2 && SizedToMap(maze, 1);
  const int16_t* const field = straight ? maze.data() : nullptr;
  const size_t columns = static_cast<size_t>(map_max_x) + 1;
  int best = -1, bx = -1, by = -1;
  // The rings past the widest that meets anything new only meet its hexes again.
  for (int k = std::min<int>(range_limit, WidestSeizingRing(cy)); k >= 1; --k)
    WalkSeizingRing(cx, cy, k, [&](int16_t x, int16_t y) {
      const int m = straight ? field[static_cast<size_t>(x) + columns * static_cast<size_t>(y)] : MazeAt(x, y);
      if (m < 1 || m > range_limit || !EmptyEnemyHex(x, y)) return;
      const int value = ObjectiveKind(x, y);
      if (value > best) {
        best = value;
        bx = x;
        by = y;
      }
    });
  if (best >= 0) MoveTo(u, bx, by);
}

void AiMovingPhase() {
  // The turn's tests see which steps ran (a no-op unless they record).
  NoteAiStep("AiMovingPhase");
  if (own_objective_count == 0) return;
  maze.Redim(map_max_x, map_max_y);
  // 1. The nearest idle unit goes for each empty hostile objective out of enemy reach.
  for (int i = 1; i <= hostile_objective_count; ++i) {
    const int o = hostile_objectives(i);
    const int x = objectives(o, ObjectiveField::x), y = objectives(o, ObjectiveField::y);
    if (!OnMap(x, y) || ZoneAt(0, x, y) != 0 || StackHead(ground_stack.Table(), x, y) != 0) continue;
    int best = 24, found = 0;
    for (int u = 1; u <= unit_count; ++u) {
      const int c = F(u, UnitField::clss);
      if (F(u, UnitField::nation) != current_nation || !UnitOnMap(u) || F(u, UnitField::strength) <= 0 ||
          TargetType(u) >= 2 || !(c <= 3 || c == kAntiAircraft) || F(u, UnitField::moved) != 0 ||
          ObjectiveKind(F(u, UnitField::mapx), F(u, UnitField::mapy)) != 0)
        continue;
      const int d = Distance(F(u, UnitField::mapx), F(u, UnitField::mapy), x, y);
      if (d < best) {
        best = d;
        found = u;
      }
    }
    if (found == 0) continue;
    cur_unit = static_cast<int16_t>(found);
    int16_t result = 0;
    BuildApproachField(static_cast<int16_t>(x), static_cast<int16_t>(y), result);
    if (result > 0) AiMoveUnitTo(static_cast<int16_t>(found), static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
  // 2. The rest of the ground force.
  const int count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t u = cur_unit;
    if (F(u, UnitField::nation) != current_nation || !UnitOnMap(u) || F(u, UnitField::strength) <= 0 ||
        F(u, UnitField::moved) == 1 || TargetType(u) >= 2 || F(u, UnitField::clss) == kArtillery ||
        F(u, UnitField::move_rate) <= 1 || ObjectiveKind(F(u, UnitField::mapx), F(u, UnitField::mapy)) != 0)
      continue;
    const int cmdr = F(u, UnitField::cmdr);
    if (cmdr > 0 && IsGameUnit(cmdr) && F(u, UnitField::moved) != 0 &&
        EnemyFireAgainstUnitAt(F(cmdr, UnitField::mapx), F(cmdr, UnitField::mapy), static_cast<int16_t>(cmdr), -1) == 0)
      F(u, UnitField::moved) = 0;
    if (F(u, UnitField::full_strength) / 2.0 > F(u, UnitField::strength)) AiResupplyUnit();
    if (F(u, UnitField::clss) == kAntiAircraft || F(u, UnitField::clss) == kAirDefence) AiUnitOrders();
    if (F(u, UnitField::moved) != 0) continue;
    int target = 0;
    int16_t distance = 0, artillery = 0;
    FindNearestEnemyOfClassInRegion(F(u, UnitField::mapx), F(u, UnitField::mapy), distance, 12, kArtillery, artillery);
    if (artillery > 0) {
      target = artillery;
    } else {
      int16_t tx = F(u, UnitField::mapx), ty = F(u, UnitField::mapy), d = 0;
      FindNearestEnemyLandUnit(tx, ty, d, 4);
      if (d >= 0) target = StackHead(ground_stack.Table(), tx, ty);
    }
    if (IsGameUnit(target)) {
      for (int16_t direction = 1; direction <= 6; ++direction) {
        int16_t x = F(target, UnitField::mapx), y = F(target, UnitField::mapy);
        // A straight walk longer than the map's farthest hex from its start ends off the map.
        if (F(target, UnitField::weapon_range) + 1 > FarthestMapRing(x, y)) continue;
        for (int s = 0; s <= F(target, UnitField::weapon_range); ++s) StepToNeighbourHex(x, y, direction);
        bool blocked = false;
        if (OnMap(x, y)) {
          // Step past the other sides' units; the map's edge ends the stepping.
          while (OnMap(x, y) && StackHead(ground_stack.Table(), x, y) != 0) {
            const int head = StackHead(ground_stack.Table(), x, y);
            if (F(head, UnitField::side) == current_side) {
              blocked = true;
              break;
            }
            StepToNeighbourHex(x, y, direction);
          }
        }
        if (blocked || !OnMap(x, y) || StackHead(ground_stack.Table(), x, y) != 0) continue;
        int16_t result = 0;
        maze_kind = MazeKind::none;
        BuildApproachField(x, y, result);
        AiMoveUnitTo(u, x, y);
        if (F(u, UnitField::moved) == 1) break;
      }
    }
    if (F(u, UnitField::moved) == 0) SeizeBestEnemyHexInReach();
    if (F(u, UnitField::moved) == 0) {
      int16_t x = F(u, UnitField::mapx), y = F(u, UnitField::mapy), ring = -1;
      FindEmptyHexNearEnemy(x, y, ring, 12);
      if (ring >= 0) {
        int16_t found = 0;
        SolveAmphibiousRoute(x, y, found);
        AiMoveUnitTo(u, x, y);
      }
    }
  }
  cur_unit = static_cast<int16_t>(count);
}

void AiAdvancePhase() {
  NoteAiStep("AiAdvancePhase");
  Caption("Advance Phase");
  const int count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t u = cur_unit;
    if (F(u, UnitField::nation) != current_nation || F(u, UnitField::moved) != 0 || F(u, UnitField::fired) != 0 ||
        !UnitOnMap(u) || F(u, UnitField::strength) <= 0 || turn < F(u, UnitField::EnterTurn) ||
        F(u, UnitField::morale_state) != 0 || TargetType(u) != 1 || F(u, UnitField::move_rate) <= 0)
      continue;
    const int ux = F(u, UnitField::mapx), uy = F(u, UnitField::mapy);
    // 1. Up to a friend that has fired.
    int best = 12, support = 0;
    for (int v = 1; v <= unit_count; ++v) {
      if (F(v, UnitField::side) != F(u, UnitField::side) || !UnitOnMap(v) || F(v, UnitField::strength) <= 0 ||
          F(v, UnitField::fired) != 1)
        continue;
      const int d = Distance(ux, uy, F(v, UnitField::mapx), F(v, UnitField::mapy));
      if (d < best) {
        best = d;
        support = v;
        if (d < F(u, UnitField::move_rate)) break;
      }
    }
    if (support != 0) {
      int16_t result = 0;
      BuildApproachField(F(support, UnitField::mapx), F(support, UnitField::mapy), result);
      if (result > 0) AiMoveUnitTo(u, F(support, UnitField::mapx), F(support, UnitField::mapy));
    }
    // 2. Toward a hostile objective.
    int16_t o = 0;
    FindNearestEnemyObjective(static_cast<int16_t>(ux), static_cast<int16_t>(uy), 1, o);
    if (o > 0) {
      AiFindPassengerForTransport();
      if (F(u, UnitField::moved) == 0) MoveTo(u, objectives(o, ObjectiveField::x), objectives(o, ObjectiveField::y));
    }
    // 3. Toward the nearest enemy.
    if (F(u, UnitField::moved) == 0) {
      int16_t ex = F(u, UnitField::mapx), ey = F(u, UnitField::mapy), d = 0;
      FindNearestEnemyLandUnit(ex, ey, d, 24);
      if (d >= 0) {
        MoveTo(u, ex, ey);
        if (F(u, UnitField::moved) == 0) StepUnitTowardHex(u, ex, ey);
      }
    }
  }
}

void AiAttackPhase() {
  NoteAiStep("AiAttackPhase");
  ai_phase = 2;
  Caption("Attack Phase");
  // Each shot shows and clears the fire display; in instant mode the view shows once what they changed.
  const HeldFullRedraws held;
  for (int pass = 1; pass <= kPassCount; ++pass) {
    const int count = unit_count;
    for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
      const int16_t u = cur_unit;
      if (pass < kPassCount && F(u, UnitField::weapon_range) != pass) continue;
      if (F(u, UnitField::side) != current_side || F(u, UnitField::strength) <= 0 || turn < F(u, UnitField::EnterTurn) ||
          !UnitOnMap(u) || F(u, UnitField::fired) != 0 || F(u, UnitField::moved) == 1)
        continue;
      const bool armed = (F(u, UnitField::morale_state) < 2 && UnitEquipmentWord(u, kHardAttackWord) > 0) ||
                         UnitEquipmentWord(u, kSoftAttackWord) > 0;
      if (!armed) continue;
      ShowHexOnMaps(F(u, UnitField::mapx), F(u, UnitField::mapy));
      AiFireAtVisibleEnemy();
    }
  }
  Caption("-");
  ai_phase = 0;
}

void AiAttackPhaseTwo() {
  NoteAiStep("AiAttackPhaseTwo");
  ai_phase = 2;
  Caption("Attack Phase II");
  const int count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t u = cur_unit;
    // Only units with strength attack: a destroyed unit keeps its row.
    if (F(u, UnitField::nation) != current_nation || !UnitOnMap(u) || F(u, UnitField::strength) <= 0 ||
        F(u, UnitField::EnterTurn) >= turn || F(u, UnitField::clss) >= 16 || F(u, UnitField::ammo) <= 0 ||
        F(u, UnitField::fired) != 0 || F(u, UnitField::moved) == 1)
      continue;
    AttackChosenTarget();
  }
  Caption("-");
}

void GrabObjectivesPhase() {
  NoteAiStep("GrabObjectivesPhase");
  Caption("Grabbing Objectives");
  int reduction = 0;
  VbTable<int16_t> enemy_by_class, own_by_class;
  for (;;) {
    bool moved_someone = false, searched = false;
    // Of the units searched and not held, the fewest rings by which a search still reaches past the
    // map's farthest hex from the unit (see below).
    int fewest_rings_past_map = INT_MAX;
    const int count = unit_count;
    for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
      const int16_t u = cur_unit;
      if (F(u, UnitField::nation) != current_nation || F(u, UnitField::moved) != 0 || TargetType(u) >= 2 ||
          !UnitOnMap(u) || F(u, UnitField::strength) <= 0 || F(u, UnitField::move_rate) <= 0 ||
          F(u, UnitField::clss) == kArtillery)
        continue;
      int16_t ax = F(u, UnitField::mapx), ay = F(u, UnitField::mapy), enemy_count = 0, own_count = 0;
      int32_t enemy_power = 0, own_power = 0;
      AssessForcesAround(ax, ay, enemy_by_class, own_by_class, enemy_count, enemy_power, own_count, own_power, 6, 0);
      const int radius = F(u, UnitField::move_rate) - reduction;
      int16_t hx = F(u, UnitField::mapx), hy = F(u, UnitField::mapy), ring = -1;
      if (radius > 0) {
        searched = true;
        FindEmptyHexNearEnemy(hx, hy, ring, static_cast<int16_t>(radius));
      }
      if (ring == -1) {
        F(u, UnitField::moved) = kHeldForPhase;
        continue;
      }
      const int past_map = radius - FarthestMapRing(F(u, UnitField::mapx), F(u, UnitField::mapy));
      fewest_rings_past_map = std::min(fewest_rings_past_map, past_map);
      if (ring != radius) continue;
      const int m = MazeAt(hx, hy);
      if (m < 1 || m > range_limit) continue;
      if (ObjectiveKind(hx, hy) > ObjectiveKind(F(u, UnitField::mapx), F(u, UnitField::mapy)) || enemy_count == 0) {
        MoveTo(u, hx, hy);
        if (F(u, UnitField::moved) == 1) moved_someone = true;
      }
    }
    if (moved_someone) continue;
    if (!searched) break;
    // A search whose radius passes the map's farthest hex finds what one to that hex finds, never in its
    // outermost ring: while every unit left searches so far, a sweep changes nothing. The reduction
    // goes at once to the first sweep in which one of them searches within the map. When every unit
    // searched was held there is nothing to measure, and the reduction grows by one as the rule has it.
    const bool measured = fewest_rings_past_map != INT_MAX;
    reduction += measured ? std::max(1, fewest_rings_past_map) : 1;
  }
  for (int u = 1; u <= unit_count; ++u)
    if (F(u, UnitField::moved) == kHeldForPhase) F(u, UnitField::moved) = 0;
  ai_phase = 22;
  const int count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t u = cur_unit;
    if (F(u, UnitField::nation) != current_nation || F(u, UnitField::strength) <= 0 ||
        turn < F(u, UnitField::EnterTurn) || !UnitOnMap(u) || F(u, UnitField::moved) != 0 || TargetType(u) >= 2 ||
        F(u, UnitField::clss) == kArtillery || F(u, UnitField::move_rate) <= 0 ||
        ZoneAt(F(u, UnitField::surface_or_air), F(u, UnitField::mapx), F(u, UnitField::mapy)) != 0)
      continue;
    SeizeBestEnemyHexInReach();
  }
  Caption("-");
  ai_phase = 0;
}

#include "game/computer/naval_combat.h"

#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/naval_helpers.h"
#include "game/computer/unit_tasks.h"
#include "game/fire/fire_resolution.h"
#include "game/movement/route_field.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

using namespace Naval;

namespace {

constexpr int16_t kNavalBattlePhase = 22;
constexpr int kHeavyNaval = 13;

bool Alive(int u) { return IsGameUnit(u) && F(u, UnitField::strength) > 0 && F(u, UnitField::status) >= 0; }

// Fires firer at target when the target lies within its weapon range (`strict`: below it) or next to it.
void FireWhenInRange(int16_t firer, int16_t target, bool strict) {
  const int d = UnitDistance(firer, target), range = F(firer, UnitField::weapon_range);
  if (!((strict ? d < range : d <= range) || d == 1)) return;
  int16_t f = firer, t = target, mode = FireMode::ordered;
  ResolveFire(f, t, mode);
}

// The best ready firer of the side against target fires at it from where it stands (the firer choice
// names no firing hex); one that cannot reach it fires at any visible enemy instead when asked.
void FireBestAt(int16_t target, bool fallback) {
  int16_t firer = 0, a = 0, b = 0, value = 0, result = 0;
  ChooseBestFirerAgainst(target, firer, a, b, value, result);
  if (!IsGameUnit(firer)) return;
  cur_unit = firer;
  if (F(firer, UnitField::fired) != 0) return;
  FireWhenInRange(firer, target, false);
  cur_unit = firer;
  if (fallback && F(firer, UnitField::fired) == 0) AiFireAtVisibleEnemy();
  cur_unit = firer;
}

void AvoidSubmarines() {
  const int count = unit_count;
  for (int i = 1; i <= count; ++i) {
    if (F(i, UnitField::side) != current_side || F(i, UnitField::clss) != kHeavyNaval || !Alive(i) ||
        F(i, UnitField::moved) != 0)
      continue;
    for (int j = 1; j <= count; ++j) {
      if (F(j, UnitField::clss) != kSubmarine || AtWar(F(j, UnitField::nation), F(i, UnitField::nation)) != 1) continue;
      if (!Alive(j) || F(j, UnitField::spotted) <= 0) continue;
      if (UnitDistance(i, j) > F(i, UnitField::move_rate) + F(j, UnitField::move_rate)) continue;
      FireBestAt(static_cast<int16_t>(j), true);
      if (F(j, UnitField::strength) > 0) {
        cur_unit = static_cast<int16_t>(i);
        RetreatUnitToSafety();
        break;
      }
    }
  }
}

// The target search of the warships names neither a target nor a hex; the target the turn's earlier
// steps left is fired at only while it is still a live enemy ship, and no ship is sent anywhere for it.
void FireAtLeftTarget() {
  const int count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t s = cur_unit;
    if (F(s, UnitField::nation) != current_nation || TargetType(s) != kNavalTarget ||
        F(s, UnitField::clss) == kNavalTransport || !Alive(s) || F(s, UnitField::moved) != 0 ||
        F(s, UnitField::fired) != 0)
      continue;
    int16_t hx = 0, hy = 0, m1 = 0, m2 = 0, m3 = 0, status = 0;
    FindAttackTargetStub(target_unit, hx, hy, m1, m2, m3, status);
    const int16_t t = target_unit;
    if (!Alive(t) || TargetType(t) != kNavalTarget || AtWar(F(t, UnitField::nation), current_nation) != 1) continue;
    FireWhenInRange(s, t, true);
    cur_unit = s;
  }
}

void EngageEnemyShips() {
  const int count = unit_count;
  for (int j = 1; j <= count; ++j)
    if (TargetType(j) == kNavalTarget && AtWar(F(j, UnitField::nation), current_nation) == 1 && Alive(j) &&
        F(j, UnitField::spotted) > 0)
      FireBestAt(static_cast<int16_t>(j), false);
}

// Where a ship of the fleet of commander l takes station: a heavy ship beside it, any other within a
// few hexes of it, always on the sea and on the map; the commander's hex when nothing else is.
void FleetStation(int u, int l, int16_t& x, int16_t& y) {
  x = X(l);
  y = Y(l);
  if (F(u, UnitField::clss) == kHeavyNaval) {
    for (int16_t direction = 1; direction <= 6; ++direction) {
      int16_t nx = X(l), ny = Y(l);
      StepToNeighbourHex(nx, ny, direction);
      if (OnMap(nx, ny) && StackHead(ground_stack.Table(), nx, ny) == 0) {
        x = nx;
        y = ny;
        break;
      }
    }
  } else {
    const int dx = static_cast<int>(Int(Rnd() * 6 + 1)) - 3;
    const int dy = static_cast<int>(Int(Rnd() * 6 + 1)) - 3;
    x = static_cast<int16_t>(X(l) + dx);
    y = static_cast<int16_t>(Y(l) + dy);
    if (x < 0 || x > map_max_x) x = X(l);
    if (y < 0 || y > map_max_y) y = Y(l);
  }
  if (Terrain(x, y) != kSeaTerrain) {
    x = X(l);
    y = Y(l);
  }
}

}  // namespace

void AiNavalCombatPhase() {
  ShowNavalCaption("Naval Combat Phase");
  ai_phase = kNavalBattlePhase;
  AvoidSubmarines();
  FireAtLeftTarget();
  EngageEnemyShips();
  ShowNavalCaption("-");
}

void AiMoveFleets() {
  ShowNavalCaption("Moving Fleets");
  const int count = unit_count;
  for (cur_unit = 1; cur_unit <= count; ++cur_unit) {
    const int16_t u = cur_unit;
    const int l = F(u, UnitField::cmdr);
    if (F(u, UnitField::nation) != current_nation || l <= 0 || l == u) continue;
    if (F(u, UnitField::status) < 0 || F(u, UnitField::strength) <= 0 || F(u, UnitField::fuel) <= 0) continue;
    if (!IsGameUnit(l) || F(l, UnitField::nation) != current_nation || F(l, UnitField::strength) < 1) {
      F(u, UnitField::cmdr) = 0;
      continue;
    }
    if (F(l, UnitField::move_mode) != kNavalMode || F(u, UnitField::moved) != 0) continue;
    if (F(u, UnitField::move_mode) == kNavalMode) {
      int16_t x = 0, y = 0;
      FleetStation(u, l, x, y);
      if (x != X(u) || y != Y(u)) {
        maze_kind = MazeKind::none;
        AiMoveUnitTo(u, x, y);
      }
    } else if (turn > 1) {
      const int d = Distance(X(u), Y(u), X(l), Y(l));
      if (d > 0 && d <= F(u, UnitField::fuel)) AiMoveUnitTo(u, X(l), Y(l));
    }
    cur_unit = u;
  }
}

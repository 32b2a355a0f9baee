/*
 * Brings one computer unit into contact with the enemy, either by letting other ready units of the
 * side fire before it or by moving it to better cover. The functions take no copy of the game
 * state: they steer the movement, fire and finder helpers through cur_unit, target_unit and
 * ai_phase, and read reachable hexes from maze and range_limit. ComputeMovementRange therefore has
 * to run, with cur_unit set, before maze is read. EngageNearbyEnemy ties the parts together: it
 * fires, runs the attack loop, and scouts with a unit that is still alive and unmoved.
 */
#include "game/computer/attack_loop.h"

#include <algorithm>
#include <vector>

#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/keep_cur_unit.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_tasks.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/mapview/map_view.h"
#include "game/fire/fire_resolution.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "game/movement/move_state.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"
#include "game/movement/threat_assessment.h"

namespace {

constexpr int16_t kAttackPhase = 2;
constexpr int16_t kEngagePhase = 99;
// Written to a firer's moved field when its move left that field at 0, so that it no longer counts
// as unmoved.
constexpr int16_t kHeldMark = 3;
constexpr int16_t kFinishedMark = 9;
constexpr int kSpottingWord = 14;
constexpr int kNearestEnemyLimit = 16;
// Ground of this much cover or more is held, not left for better.
constexpr int kCoverWorthHolding = 7;

// Returns a reference into unit_table, so the same call serves for reading a field and for writing
// it.
int16_t& F(int u, int field) { return unit_table(u, field); }
int16_t UnitX(int u) { return unit_table(u, UnitField::mapx); }
int16_t UnitY(int u) { return unit_table(u, UnitField::mapy); }
bool StandsOn(int u, int x, int y) { return UnitX(u) == x && UnitY(u) == y; }

// The entrenchment limit of the terrain of (x, y): how much cover the ground gives.
int Cover(int x, int y) {
  const int kind = terrain_map(x, y, 0);
  // Gives 0 when the terrain table is not two-dimensional or is too small for this kind, so such
  // ground never looks like cover.
  return terrain_values.Dimensions() == 2 && kind <= terrain_values.Upper(1) && terrain_values.Upper(2) >= 1
             ? terrain_values(kind, 1)
             : 0;
}

// True when u names a unit on the board, alive and at war with the acting nation: the only kind of
// target the loop may fire at, whatever an earlier step left in target_unit.
bool LiveEnemy(int u) {
  return IsGameUnit(u) && F(u, UnitField::strength) > 0 && F(u, UnitField::status) >= 0 &&
         AtWar(F(u, UnitField::nation), current_nation) == 1;
}

void FireAt(int16_t firer, int16_t target) {
  // ResolveFire takes its arguments by reference, so it works on copies and the caller's firer and
  // target stay as they were.
  int16_t f = firer, t = target, mode = FireMode::ordered;
  ResolveFire(f, t, mode);
}

// Puts a unit back on the hex it had when it was made, whatever happens in between: scouting moves only
// its recorded position, never its place in a hex chain.
class KeepUnitPosition {
 public:
  explicit KeepUnitPosition(int16_t unit) : unit_(unit), x_(UnitX(unit)), y_(UnitY(unit)) {}
  // Runs on leaving the scope by any path, so the recorded position cannot stay on a scouted hex.
  ~KeepUnitPosition() {
    F(unit_, UnitField::mapx) = x_;
    F(unit_, UnitField::mapy) = y_;
  }
  KeepUnitPosition(const KeepUnitPosition&) = delete;
  KeepUnitPosition& operator=(const KeepUnitPosition&) = delete;
  int16_t x() const { return x_; }
  int16_t y() const { return y_; }

 private:
  int16_t unit_, x_, y_;
};

// The unit's own recorded hex stands in for each scouted hex in turn, revealing it and its neighbours.
void ScoutReach(int16_t unit, const KeepUnitPosition& home) {
  // The call names no unit, so the caller must have made this unit cur_unit first.
  ComputeMovementRange(0);
  const int limit = range_limit;
  // Scouting starts at the spotting range rather than next to the unit. With spotting 2 and a
  // limit of 5, rings 2 to 5 are walked; with spotting 6 and a limit of 5, none is.
  const int first_ring = std::max(1, UnitEquipmentWord(unit, kSpottingWord));
  // Rings past the map's farthest hex hold none to scout.
  const int last_ring = std::min(limit, FarthestMapRing(home.x(), home.y()));
  for (int ring = first_ring; ring <= last_ring; ++ring)
    WalkHexRing(home.x(), home.y(), ring, RingOrder::kStepThenVisit, [&](int16_t hx, int16_t hy) {
      // The border rows and columns are left out as well as hexes off the map, so the table reads
      // below stay in bounds.
      if (hx <= 0 || hy <= 0 || hx >= map_max_x || hy >= map_max_y) return false;
      const int head = ground_stack(hx, hy);
      // A negative mark fails the reach test below, so a hex whose top ground unit belongs to
      // another side is not scouted.
      if (IsGameUnit(head) && F(head, UnitField::side) != current_side) maze(hx, hy) = -2;
      const int kind = terrain_map(hx, hy, 0);
      if (kind == 2 || kind == 11 || kind == 12) maze(hx, hy) = -1;
      if (maze(hx, hy) >= 1 && maze(hx, hy) <= limit) {
        // RevealAroundUnit gets only the unit, so the unit's recorded position has to name the
        // scouted hex before the call.
        F(unit, UnitField::mapx) = hx;
        F(unit, UnitField::mapy) = hy;
        RevealAroundUnit(unit);
      }
      return false;
    });
}

}  // namespace

void AiEngageNearestEnemy(int16_t& x, int16_t& y, int16_t& flag) {
  const int16_t unit = cur_unit;
  ai_phase = kEngagePhase;
  int16_t distance = -1, enemy = 0;
  if (IsGameUnit(unit)) FindNearestEnemyUnit(UnitX(unit), UnitY(unit), distance, kNearestEnemyLimit, enemy);
  // The steps sit in a lambda so that each early return still reaches the lines below that set x,
  // y and flag.
  [&] {
    if (distance == -1) return;
    // Done before the range is computed, so that the range fits the state the unit is in when it
    // moves.
    if (F(unit, UnitField::clss) == 0 && F(unit, UnitField::order_x) == 1) MountDismount(unit);
    const int ux = UnitX(unit), uy = UnitY(unit);
    if (!OnMap(ux, uy)) return;
    const int own_cover = Cover(ux, uy);
    if (own_cover >= kCoverWorthHolding) {
      F(unit, UnitField::moved) = kFinishedMark;
      return;
    }
    // Uses the value the caller passed in flag, so it must come before flag is overwritten with
    // the distance.
    ComputeMovementRange(flag);
    const int rate = F(unit, UnitField::move_rate);
    // A hex must score above this bar. With own cover 3 the bar is 4: an empty hex of cover 4
    // scores 5 and qualifies, an occupied one scores 4 and does not.
    int best = own_cover + 1;
    int16_t to_x = -1, to_y = -1;
    for (int hx = std::max(ux - rate, 0); hx <= std::min(ux + rate, +map_max_x); ++hx)
      for (int hy = std::max(uy - rate, 0); hy <= std::min(uy + rate, +map_max_y); ++hy) {
        // Only hexes the unit reaches this turn count: 0 and below are out of reach.
        if (maze(hx, hy) < 1 || maze(hx, hy) > range_limit) continue;
        if (HexHasRoomAmongAllies(static_cast<int16_t>(hx), static_cast<int16_t>(hy), unit) != 1) continue;
        const int value = Cover(hx, hy) + (ground_stack(hx, hy) == 0 ? 1 : 0);
        // The strict comparison keeps the first hex scanned among equals, the one with the lowest
        // x and then the lowest y.
        if (value > best) {
          best = value;
          to_x = static_cast<int16_t>(hx);
          to_y = static_cast<int16_t>(hy);
        }
      }
    if (to_x >= 0) {
      maze_kind = MazeKind::none;
      AiMoveUnitTo(unit, to_x, to_y);
    }
  }();
  x = 0;
  y = 0;
  flag = distance;
}

void AiAttackLoop() {
  const int16_t unit = cur_unit;
  if (!IsGameUnit(unit)) return;
  // Measured before anyone fires or moves, for comparison with the danger at the target hex after
  // the loop.
  const int own_danger = EnemyFireAgainstUnitAt(UnitX(unit), UnitY(unit), unit, -1);
  // A target hex that no finder set is no destination.
  int16_t tx = -1, ty = -1, first = 0, second = 0;
  std::vector<int16_t> chosen;
  // Each pass returns, breaks or adds a new firer to chosen, and a firer already there is dropped,
  // so the loop ends after at most one pass per unit.
  for (;;) {
    int16_t third = 0, status = 0;
    tx = ty = -1;
    first = second = 0;
    FindAttackTargetStub(target_unit, tx, ty, first, second, third, status);
    if (target_unit <= 0 || status != 0 || !LiveEnemy(target_unit)) return;
    int16_t firer = 0, dx = -1, dy = -1, firer_value = 0, result_value = 0;
    ChooseBestFirerAgainst(target_unit, firer, dx, dy, firer_value, result_value);
    if (firer >= 1) {
      // A firer sent nowhere fires from where it stands.
      if (!OnMap(dx, dy)) {
        dx = UnitX(firer);
        dy = UnitY(firer);
      }
      // A lower firer_value minus result_value is better. With first and second at 0, values 3 and
      // 5 give -2 and the firer stays, while 5 and 3 give 2 and it is dropped. A firer is also
      // dropped when its new hex draws more enemy fire than its present one, or when it was chosen
      // before.
      if ((first == firer_value && second == result_value) || firer_value - result_value >= first - second ||
          EnemyFireAgainstUnitAt(dx, dy, firer, -1) > EnemyFireAgainstUnitAt(UnitX(firer), UnitY(firer), firer, -1) ||
          std::find(chosen.begin(), chosen.end(), firer) != chosen.end())
        firer = 0;
    }
    // When the best firer is the unit itself, the loop ends, because its own attack is decided
    // below.
    if (firer <= 0 || firer == unit) break;
    chosen.push_back(firer);
    cur_unit = firer;
    ai_phase = kAttackPhase;
    if (!StandsOn(firer, dx, dy)) {
      maze_kind = MazeKind::none;
      AiMoveUnitTo(firer, dx, dy);
      if (F(firer, UnitField::moved) == 0) F(firer, UnitField::moved) = kHeldMark;
    }
    // Measured after the move, from where the firer really ended up. An adjacent target may be
    // fired at even with weapon range 0.
    const int distance = HexDistance(UnitX(firer), UnitY(firer), UnitX(target_unit), UnitY(target_unit));
    if (F(firer, UnitField::fired) == 0 && (F(firer, UnitField::weapon_range) >= distance || distance == 1))
      FireAt(firer, target_unit);
    cur_unit = unit;
  }
  // Asked again because the shots in the loop may have destroyed the target.
  if (!OnMap(tx, ty) || !LiveEnemy(target_unit)) return;
  if (StandsOn(unit, tx, ty)) {
    FireAt(unit, target_unit);
    return;
  }
  const int danger = EnemyFireAgainstUnitAt(tx, ty, unit, -1);
  // Half the strength must exceed the expected fire plus first, and the target hex may be no more
  // dangerous than the present one was. Dividing by 2.0 keeps the fraction: strength 9 gives 4.5,
  // which beats a sum of 4.
  if (F(unit, UnitField::strength) / 2.0 > danger + first && own_danger >= danger) {
    ai_phase = kAttackPhase;
    maze_kind = MazeKind::none;
    AiMoveUnitTo(unit, tx, ty);
    ai_phase = 0;
    if (F(unit, UnitField::fired) == 0) AiFireAtVisibleEnemy();
  }
}

void EngageNearbyEnemy(int16_t unit) {
  if (!IsGameUnit(unit)) return;
  KeepCurUnit keep;
  cur_unit = unit;
  [&] {
    const int16_t home_x = UnitX(unit), home_y = UnitY(unit);
    int reach = F(unit, UnitField::move_rate);
    const int mode = F(unit, UnitField::move_mode);
    const bool uses_fuel =
        mode >= 0 && move_mode_uses_fuel.Dimensions() == 1 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1;
    // Fuel caps the move before spotting is added. With move rate 6, fuel 4 and spotting 2, the
    // reach is 6 for a unit that burns fuel and 8 for one that does not.
    if (uses_fuel && F(unit, UnitField::fuel) < reach) reach = F(unit, UnitField::fuel);
    reach += UnitEquipmentWord(unit, kSpottingWord);
    bool hidden_enemy = false;
    // Only an unspotted enemy counts here; without one in reach the unit neither fires nor scouts.
    // The scan stops at the first found.
    for (int16_t i = 1; i <= unit_count && !hidden_enemy; ++i)
      hidden_enemy = F(i, UnitField::spotted) == 0 && AtWar(F(i, UnitField::nation), current_nation) == 1 &&
                     F(i, UnitField::status) >= 0 && F(i, UnitField::strength) > 0 &&
                     HexDistance(home_x, home_y, UnitX(i), UnitY(i)) <= reach;
    if (!hidden_enemy) return;
    if (F(unit, UnitField::fired) == 0) AiFireAtVisibleEnemy();
    const bool surface = F(unit, UnitField::surface_or_air) == 0;
    if (surface && F(unit, UnitField::fired) == 0 && F(unit, UnitField::moved) == 0) AiAttackLoop();
    cur_unit = unit;
    // The firing and the loop may have cost the unit its life or its move, and then it does not
    // scout.
    if (F(unit, UnitField::strength) < 1 || F(unit, UnitField::moved) > 0) return;
    no_undo = 0;
    if (surface) {
      // Goes out of scope before ValidateUnits runs, so the validation sees the unit on its real
      // hex.
      const KeepUnitPosition home(unit);
      ScoutReach(unit, home);
    }
  }();
  ValidateUnits();
}

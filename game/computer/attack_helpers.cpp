#include "game/computer/attack_helpers.h"

#include <algorithm>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/air_strikes.h"
#include "game/computer/attack_loop.h"
#include "game/computer/ground_phases.h"
#include "game/computer/sight_cache.h"
#include "game/computer/unit_finders.h"
#include "game/computer/unit_index.h"
#include "game/computer/unit_orders.h"
#include "game/computer/unit_tasks.h"
#include "game/data/instant_mode.h"
#include "game/data/move_modes.h"
#include "game/data/reference_files.h"
#include "game/fire/fire_resolution.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/move_state.h"
#include "game/movement/route_field.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kInfantry = 0, kTank = 1, kRecon = 2, kArtillery = 4, kAirDefence = 6, kFighter = 8;
constexpr int kTacticalBomber = 9, kLevelBomber = 10, kGroundTransport = 15;
constexpr int kCostWord = 22, kTargetTypeWord = 9, kMoveModeWord = 16;
constexpr int kLegMode = MoveMode::leg, kTowedMode = MoveMode::towed;
constexpr int kNavalTarget = 3;
constexpr int kHoldObjectiveOrder = 5;
constexpr int kMoveOnly = -3;
constexpr int kBlockedSight = 255;
constexpr int kNoFire = 255;
constexpr int16_t kStoppedByCombat = 200;

int Field(int u, int f) { return unit_table(u, f); }
int X(int u) { return Field(u, UnitField::mapx); }
int Y(int u) { return Field(u, UnitField::mapy); }
bool On(int u, int x, int y) { return X(u) == x && Y(u) == y; }
bool NationsAtWar(int a, int b) { return AtWar(Field(a, UnitField::nation), Field(b, UnitField::nation)) == 1; }
bool Alive(int u) { return IsGameUnit(u) && Field(u, UnitField::strength) > 0; }
int ObjectiveKindAt(int x, int y) { return OnMap(x, y) ? control_map(x, y, 1) : 0; }

// A real fire: the sight lines remembered before it stand only if it changed no unit.
void FireFor(int16_t firer, int16_t target, int16_t mode) {
  ResolveFire(firer, target, mode);
  CheckSightCache();
}

// The estimate of `firer` against `target` in `mode`, on copies: the target word as the estimate leaves
// it (the target, or 0 when the firer has no fire power), with the firer word in `firer_word`.
int16_t Estimate(int16_t firer, int16_t target, int16_t mode, int16_t& firer_word) {
  firer_word = firer;
  int16_t target_word = target;
  ResolveFire(firer_word, target_word, mode);
  return target_word;
}

bool ClassMayFireAt(int firer_class, int target_class) {
  return firer_class >= 0 && target_class >= 0 && class_ranges.Dimensions() == 2 &&
         firer_class <= class_ranges.Upper(1) && target_class <= class_ranges.Upper(2) &&
         class_ranges(firer_class, target_class) != kNoFire;
}

// The task of a ground unit (every class but artillery and aircraft) against an enemy.
void GroundUnitTask(int16_t u, int16_t tx, int16_t ty) {
  int16_t ux = static_cast<int16_t>(X(u)), uy = static_cast<int16_t>(Y(u));
  VbTable<int16_t> enemy_by_class, own_by_class;
  int16_t enemies = 0, own = 0;
  int32_t enemy_power = 0, own_power = 0;
  if (Field(u, UnitField::surface_or_air) == 0 && ObjectiveKindAt(ux, uy) > 0) {
    int16_t cx = ux, cy = uy;
    AssessForcesAround(cx, cy, enemy_by_class, own_by_class, enemies, enemy_power, own, own_power, 6, 0);
    if (own < 2 * enemies && GetNationProductionPoints() < 100) {
      tx = ux;
      ty = uy;
    }
  }
  if (On(u, tx, ty)) {
    AiFireAtVisibleEnemy();
    if (move_stop_code == kStoppedByCombat) {
      move_stop_code = 0;
      SeizeBestEnemyHexInReach();
    }
    return;
  }
  int16_t artillery_count = 0, artillery = 0;
  if (UnitEquipmentWord(u, kTargetTypeWord) < 2) {
    const int16_t saved = cur_unit;
    FindFriendlyUnitOfClassNear(ux, uy, 1, kArtillery, artillery_count, artillery);
    cur_unit = saved;
  }
  if (artillery == 0) {
    maze_kind = 0;
    AiMoveUnitTo(u, tx, ty);
    return;
  }
  AiFireAtVisibleEnemy();
  if (Field(u, UnitField::fired) > 0) return;
  int16_t cx = ux, cy = uy;
  AssessForcesAround(cx, cy, enemy_by_class, own_by_class, enemies, enemy_power, own, own_power, 6, 0);
  if (own_by_class(kArtillery) > enemy_by_class(kArtillery) && own > enemies && own_power > enemy_power) {
    maze_kind = 0;
    AiMoveUnitTo(u, tx, ty);
  }
}

// A friendly target that has not fired: its orders, else a free hex or the enemy.
void OrdersForUnfiredFriend(int16_t t) {
  int16_t target = 0, x = static_cast<int16_t>(X(t)), y = static_cast<int16_t>(Y(t));
  int16_t m1 = 0, m2 = 0, m3 = 0, status = 0;
  FindAttackTargetStub(target, x, y, m1, m2, m3, status);
  if (target != 0) return;
  const int16_t saved_phase = ai_phase;
  ai_phase = 0;
  AiUnitOrders();
  if (Field(t, UnitField::moved) == 0) {
    int16_t hx = static_cast<int16_t>(X(t)), hy = static_cast<int16_t>(Y(t)), value = 0, found = 0;
    FindHexByCondition(hx, hy, 1, 4, value, found);
    if (found > 0) {
      AiMoveUnitTo(t, hx, hy);
    } else {
      // The engage step moves the unit itself and hands back no hex to go to.
      int16_t ex = static_cast<int16_t>(X(t)), ey = static_cast<int16_t>(Y(t)), result = 0;
      AiEngageNearestEnemy(ex, ey, result);
    }
  }
  ai_phase = saved_phase;
}

// A friendly target that has fired: it takes an enemy hex, a free hex, the enemy, or
// retreats; then it is done (artillery may still fire).
void OrdersForFiredFriend(int16_t t) {
  if (UnitEquipmentWord(t, kTargetTypeWord) < 2) SeizeBestEnemyHexInReach();
  if (Field(t, UnitField::moved) == 0) {
    int16_t hx = static_cast<int16_t>(X(t)), hy = static_cast<int16_t>(Y(t)), value = 0, found = 0;
    FindHexByCondition(hx, hy, 1, 5, value, found);
    if (found > 0) {
      AiMoveUnitTo(t, hx, hy);
    } else {
      int16_t ex = static_cast<int16_t>(X(t)), ey = static_cast<int16_t>(Y(t)), result = 0;
      AiEngageNearestEnemy(ex, ey, result);
    }
  }
  if (Field(t, UnitField::moved) == 0) {
    int16_t ex = static_cast<int16_t>(X(t)), ey = static_cast<int16_t>(Y(t)), result = 0;
    AiEngageNearestEnemy(ex, ey, result);
  }
  if (Field(t, UnitField::moved) == 0) RetreatUnitToSafety();
  if (Field(t, UnitField::clss) != kArtillery) unit_table(t, UnitField::moved) = 1;
}

}  // namespace

void FindAttackTargetStub(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&) {}

void FindTargetNearHexStub(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&) {}

void RunUnitAiTask(int16_t target, int16_t target_x, int16_t target_y, int16_t, int16_t second_measure, int16_t,
                   int16_t status) {
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  int16_t t = target;
  // A target that has fallen since it was chosen is no target.
  if (t > 0 && !Alive(t)) t = 0;
  const int u_class = Field(u, UnitField::clss);
  // 1. A damaged fighter takes on nothing stronger than it can face, nor a ground target not worth it.
  if (u_class == kFighter && Field(u, UnitField::strength) < Field(u, UnitField::full_strength) && t > 0 &&
      scenario_type != 0 && NationsAtWar(u, t)) {
    if (second_measure < Field(t, UnitField::strength)) return;
    if (UnitEquipmentWord(u, kCostWord) / 2.0 > UnitEquipmentWord(t, kCostWord) &&
        Field(t, UnitField::surface_or_air) == 0)
      return;
  }
  // 2. Bombers look for an escort, else for fighter cover.
  if (u_class == kTacticalBomber || u_class == kLevelBomber) {
    int16_t striker = u, escort = 0;
    FindEscortFighter(target_x, target_y, striker, escort);
    if (escort == 0) {
      int16_t scratch = 0;
      AiSendFighterCover(target_x, target_y, scratch, escort);
    }
  }
  // 3. An objective holder may stay on its objective.
  if (Field(u, UnitField::order) == kHoldObjectiveOrder && !On(u, target_x, target_y) &&
      ObjectiveKindAt(X(u), Y(u)) > 0) {
    const int r = static_cast<int>(Int(Rnd() * 6 + 1));
    const int nation = Field(u, UnitField::nation);
    if (r < 4 && nation >= 0 && nation <= NationRecord.production_points.Upper() &&
        NationRecord.production_points(nation) < 25)
      t = 0;
    if (t > 0) {
      int16_t firer_word = 0;
      const int16_t left = Estimate(u, t, FireMode::assess_other, firer_word);
      if (left < Field(t, UnitField::strength) / 2) t = 0;
    }
  }
  // 4. A hex off the map is no task.
  if (!OnMap(target_x, target_y)) t = 0;
  if (t < 1) return;
  // 5. An enemy target.
  if (NationsAtWar(u, t)) {
    switch (u_class) {
      case kArtillery: {
        const int nation = Field(t, UnitField::nation);
        // The player sees the bombardment of his unit; instant mode follows nothing on the map.
        if (nation >= 0 && nation <= NationRecord.ai_posture.Upper() && NationRecord.ai_posture(nation) == 0 &&
            Form1.Loaded() && !InstantMode()) {
          Form1->Center_Hex(target_x, target_y);
          Form1->RedrawBuffers();
        }
        FireFor(u, t, FireMode::ordered);
        return;
      }
      case kFighter:
        if (!On(u, target_x, target_y)) AiMoveUnitTo(u, target_x, target_y);
        return;
      case kTacticalBomber:
      case kLevelBomber: {
        int16_t escort = 0;
        CallAirStrikeOnHex(u, static_cast<int16_t>(X(t)), static_cast<int16_t>(Y(t)), status, escort);
        if (IsGameUnit(escort)) {
          const int16_t saved = cur_unit;
          cur_unit = escort;
          if (Field(escort, UnitField::moved) == 0 && !On(escort, target_x, target_y))
            AiMoveUnitTo(escort, target_x, target_y);
          cur_unit = saved;
        }
        if (status == 0 && Field(t, UnitField::strength) > 0 && !On(u, target_x, target_y))
          AiMoveUnitTo(u, target_x, target_y);
        return;
      }
      default:
        GroundUnitTask(u, target_x, target_y);
        return;
    }
  }
  // 6. A target not at war: a move only, or the friendly target's own orders.
  if (status == kMoveOnly) {
    if (!On(u, target_x, target_y)) AiMoveUnitTo(u, target_x, target_y);
    else if (Field(u, UnitField::fired) == 0) AiFireAtVisibleEnemy();
    return;
  }
  const int16_t saved = cur_unit;
  cur_unit = t;
  if (Field(t, UnitField::moved) == 0) {
    if (Field(t, UnitField::fired) == 0) OrdersForUnfiredFriend(t);
    else OrdersForFiredFriend(t);
  }
  cur_unit = saved;
}

void AttackChosenTarget() {
  NoteAiStep("AttackChosenTarget");
  const int16_t u = cur_unit;
  if (!IsGameUnit(u)) return;
  // A hex no finder named is no destination: the hex starts off the map.
  int16_t tx = -1, ty = -1;
  const int u_class = Field(u, UnitField::clss);
  if (u_class == kArtillery || u_class == kAirDefence) {
    int16_t measure = 0, cx = static_cast<int16_t>(X(u)), cy = static_cast<int16_t>(Y(u));
    int16_t ox = 0, oy = 0;
    FindTargetNearHexStub(target_unit, ox, oy, measure, cx, cy);
    tx = static_cast<int16_t>(X(u));
    ty = static_cast<int16_t>(Y(u));
  } else {
    int16_t m1 = 0, m2 = 0, m3 = 0, status = 0;
    FindAttackTargetStub(target_unit, tx, ty, m1, m2, m3, status);
  }
  if (target_unit < 1) return;
  // A target that has fallen, or whose nation is no longer at war with the unit's, is no target.
  if (!Alive(target_unit) || !NationsAtWar(u, target_unit)) return;
  if (OnMap(tx, ty) && !On(u, tx, ty)) AiMoveUnitTo(u, tx, ty);
  AiFireAtVisibleEnemy();
}

void AiFireAtVisibleEnemy() {
  const int16_t firer = cur_unit;
  if (!IsGameUnit(firer) || Field(firer, UnitField::ammo) < 1) return;
  const int last = unit_count;
  CheckSightCache();
  // Only a unit next to the firer or within its weapon range can be fired at: through the index the
  // scan visits those alone, still in index order.
  std::vector<int> candidates;
  const int reach = std::max<int>(1, Field(firer, UnitField::weapon_range));
  if (IndexCovers(X(firer), Y(firer))) {
    ForUnitsWithin(X(firer), Y(firer), reach, [&](int d) {
      if (d <= last && HexDistance(X(firer), Y(firer), X(d), Y(d)) <= reach) candidates.push_back(d);
    });
    std::sort(candidates.begin(), candidates.end());
  } else {
    for (int d = 1; d <= last; ++d) candidates.push_back(d);
  }
  for (int d : candidates) {
    // A unit waiting off the map (status below 0) keeps its entry hex but is no target.
    if (Field(d, UnitField::side) == current_side || Field(d, UnitField::strength) <= 0 ||
        Field(d, UnitField::status) < 0 || Field(d, UnitField::spotted) <= 0 || SightAt(0, X(d), Y(d)) == 0 ||
        Field(d, UnitField::mounted_on) != 0)
      continue;
    const int distance = HexDistance(X(firer), Y(firer), X(d), Y(d));
    if (distance == 1) {
      FireFor(firer, static_cast<int16_t>(d), FireMode::ordered);
      if (Field(firer, UnitField::fired) > 0) return;
    }
    if (Field(firer, UnitField::weapon_range) < distance) continue;
    if (RememberedSightHindrance(static_cast<int16_t>(X(firer)), static_cast<int16_t>(Y(firer)),
                                 static_cast<int16_t>(X(d)), static_cast<int16_t>(Y(d))) >= kBlockedSight)
      continue;
    int16_t firer_word = 0;
    Estimate(firer, static_cast<int16_t>(d), FireMode::assess_artillery, firer_word);
    const int r = static_cast<int>(Int(Rnd() * 12 + 1));
    const int d_class = Field(d, UnitField::clss), d_mode = UnitEquipmentWord(d, kMoveModeWord);
    bool fire = false;
    if (d_class == kInfantry || d_mode == kLegMode || d_mode == kTowedMode) fire = r <= tohit_infantry;
    else if (d_class == kTank || d_class == kRecon || d_class == kGroundTransport) fire = r < tohit_vehicle;
    else fire = UnitEquipmentWord(d, kTargetTypeWord) == 0 && tohit_area / 2.0 > r;
    if (!fire) continue;
    FireFor(firer, static_cast<int16_t>(d), FireMode::ordered);
    if (Field(firer, UnitField::fired) > 0) return;
  }
}

void ChooseBestFirerAgainst(int16_t target, int16_t& firer, int16_t&, int16_t&, int16_t& firer_value,
                           int16_t& result_value) {
  firer = 0;
  firer_value = 0;
  result_value = 0;
  if (!IsGameUnit(target)) return;
  int best = scenario_type == 0 ? -1 : 0;
  const int16_t saved = cur_unit;
  // Sight lines traced for earlier questions stand while no unit has moved, been spotted or fallen.
  CheckSightCache();
  const int target_class = Field(target, UnitField::clss);
  // The readiness tests read the table's columns directly: they run for every unit and every target.
  const size_t stride = static_cast<size_t>(unit_table.Upper(1) + 1);
  auto column = [&](int field) { return unit_table.data() + stride * static_cast<size_t>(field); };
  const int16_t *side = column(UnitField::side), *morale = column(UnitField::morale_state),
                *fired = column(UnitField::fired), *strength = column(UnitField::strength),
                *full = column(UnitField::full_strength), *status = column(UnitField::status),
                *nations = column(UnitField::nation), *ammo = column(UnitField::ammo);
  for (int i = 1; i <= unit_count; ++i) {
    const int nation = nations[i];
    if (side[i] != current_side || morale[i] != 0 || fired[i] != 0 || strength[i] < full[i] || status[i] < 0 ||
        ammo[i] <= 0 || nation < 0 || nation > NationRecord.ai_posture.Upper() || NationRecord.ai_posture(nation) <= 0)
      continue;
    cur_unit = static_cast<int16_t>(i);
    // Weighing a firer changes no unit: a mounted transport is judged as it stands, loaded.
    const int i_class = Field(i, UnitField::clss);
    if (i_class == kLevelBomber && ai_phase == 13) continue;
    if (!ClassMayFireAt(i_class, target_class)) continue;
    if (RememberedSightHindrance(static_cast<int16_t>(X(i)), static_cast<int16_t>(Y(i)),
                                 static_cast<int16_t>(X(target)), static_cast<int16_t>(Y(target))) != 0)
      continue;
    int16_t firer_word = 0;
    const int16_t result = Estimate(static_cast<int16_t>(i), target, FireMode::assess, firer_word);
    if (result > best) {
      firer = static_cast<int16_t>(i);
      firer_value = firer_word;
      result_value = result;
      best = 0;
    }
  }
  cur_unit = saved;
  if (firer > 0 && Field(firer, UnitField::clss) != kLevelBomber) {
    const int target_type = UnitEquipmentWord(target, kTargetTypeWord);
    const int firer_type = UnitEquipmentWord(firer, kTargetTypeWord);
    if ((target_type == kNavalTarget && firer_type != kNavalTarget) || firer_type == kNavalTarget) firer = 0;
  }
  if (scenario_type != 0 && firer > 0 && Field(firer, UnitField::strength) < Field(firer, UnitField::full_strength) &&
      result_value < Field(target, UnitField::strength))
    firer = 0;
  if (firer == 0) unit_table(target, UnitField::times_targeted) = 1;
}

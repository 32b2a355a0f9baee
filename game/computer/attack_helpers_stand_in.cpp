// The attack helpers and the nearest-enemy query that the computer's moves call, each kept to what its
// callers rely on until the computer core brings the full versions.

#include <cmath>

#include "game/computer/ai_phase.h"
#include "game/computer/attack_helpers.h"
#include "game/computer/unit_finders.h"
#include "game/data/tables.h"
#include "game/fire/fire_resolution.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/line_of_sight.h"
#include "game/movement/map_facts.h"
#include "game/movement/mounting.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kTargetTypeWord = 9;
constexpr int kMoveModeWord = 16;
constexpr int kNaval = 3;
constexpr int kLevelBomber = 10;
constexpr int kGroundTransport = 15;

int16_t F(int u, int field) { return unit_table(u, field); }

bool ComputerPlayed(int nation) {
  return nation >= 0 && nation <= NationRecord.ai_posture.Upper() && NationRecord.ai_posture(nation) > 0;
}

int ClassRange(int attacker, int target) {
  return attacker >= 0 && target >= 0 && class_ranges.Dimensions() == 2 && attacker <= class_ranges.Upper(1) &&
                 target <= class_ranges.Upper(2)
             ? class_ranges(attacker, target)
             : 255;
}

// Real fire of `firer` at `target`; true when the firer has fired afterwards.
bool Fire(int16_t firer, int16_t target) {
  int16_t f = firer, t = target, mode = FireMode::ordered;
  ResolveFire(f, t, mode);
  return F(firer, UnitField::fired) > 0;
}

}  // namespace

// STAND-IN: the computer core owns the attack-target finder; it is an empty procedure, so every
// argument keeps its value.
void FindAttackTargetStub(int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&, int16_t&) {}

// STAND-IN: the computer core brings this helper; meanwhile it fires at the first seen enemy next to
// cur_unit, or in its weapon range after a to-hit roll, as the attack helpers will.
void AiFireAtVisibleEnemy() {
  const int16_t firer = cur_unit;
  if (!IsGameUnit(firer) || F(firer, UnitField::ammo) < 1) return;
  const int count = unit_count;
  for (int16_t d = 1; d <= count; ++d) {
    if (F(d, UnitField::side) == current_side || F(d, UnitField::strength) <= 0 || F(d, UnitField::spotted) <= 0 ||
        SightAt(0, F(d, UnitField::mapx), F(d, UnitField::mapy)) == 0 || F(d, UnitField::mounted_on) != 0)
      continue;
    const int distance = HexDistance(F(firer, UnitField::mapx), F(firer, UnitField::mapy), F(d, UnitField::mapx),
                                     F(d, UnitField::mapy));
    if (distance == 1 && Fire(firer, d)) return;
    if (F(firer, UnitField::weapon_range) < distance) continue;
    ComputeRangeAndLos(F(firer, UnitField::mapx), F(firer, UnitField::mapy), F(d, UnitField::mapx),
                       F(d, UnitField::mapy));
    if (los_hindrance >= 255) continue;
    int16_t f = firer, t = d, mode = FireMode::assess_artillery;
    ResolveFire(f, t, mode);
    const int r = static_cast<int>(std::floor(Rnd() * 12 + 1));
    const int clss = F(d, UnitField::clss);
    const int move_mode = UnitEquipmentWord(d, kMoveModeWord);
    bool shoot = false;
    if (clss == 0 || move_mode == 3 || move_mode == 4) shoot = r <= tohit_infantry;
    else if (clss == 1 || clss == 2 || clss == kGroundTransport) shoot = r < tohit_vehicle;
    else shoot = UnitEquipmentWord(d, kTargetTypeWord) == 0 && tohit_area / 2.0 > r;
    if (shoot && Fire(firer, d)) return;
  }
}

// STAND-IN: the computer core brings this helper; meanwhile the last ready unit of the side with a clear
// line and a positive estimate against the target is chosen, as the attack helpers will.
void ChooseBestFirerAgainst(int16_t target, int16_t& firer, int16_t&, int16_t&, int16_t& firer_value,
                            int16_t& result_value) {
  firer = firer_value = result_value = 0;
  if (!IsGameUnit(target)) return;
  int best = scenario_type == 0 ? -1 : 0;
  const int16_t saved = cur_unit;
  const int count = unit_count;
  for (int16_t i = 1; i <= count; ++i) {
    if (F(i, UnitField::side) != current_side || F(i, UnitField::morale_state) != 0 || F(i, UnitField::fired) != 0 ||
        F(i, UnitField::strength) < F(i, UnitField::full_strength) || F(i, UnitField::status) < 0 ||
        !ComputerPlayed(F(i, UnitField::nation)) || F(i, UnitField::ammo) <= 0)
      continue;
    cur_unit = i;
    if (F(i, UnitField::clss) == kGroundTransport && F(i, UnitField::mounted_on) == 1 && F(i, UnitField::moved) == 0)
      MountDismount(i);
    if (F(i, UnitField::clss) == kLevelBomber && ai_phase == 13) continue;
    if (ClassRange(F(i, UnitField::clss), F(target, UnitField::clss)) == 255) continue;
    ComputeRangeAndLos(F(i, UnitField::mapx), F(i, UnitField::mapy), F(target, UnitField::mapx),
                       F(target, UnitField::mapy));
    if (los_hindrance != 0) continue;
    int16_t f = i, t = target, mode = FireMode::assess;
    ResolveFire(f, t, mode);
    if (t > best) {
      firer = i;
      firer_value = f;
      result_value = t;
      best = 0;
    }
  }
  cur_unit = saved;
  if (firer > 0 && F(firer, UnitField::clss) != kLevelBomber &&
      ((UnitEquipmentWord(target, kTargetTypeWord) == kNaval && UnitEquipmentWord(firer, kTargetTypeWord) != kNaval) ||
       UnitEquipmentWord(firer, kTargetTypeWord) == kNaval))
    firer = 0;
  if (scenario_type != 0 && firer > 0 && F(firer, UnitField::strength) < F(firer, UnitField::full_strength) &&
      result_value < F(target, UnitField::strength))
    firer = 0;
  if (firer == 0) unit_table(target, UnitField::times_targeted) = 1;
}

// STAND-IN: the computer core brings its queries; meanwhile the nearest unit at war with current_nation
// with strength above 0 is found with the query's tie rule (the later of equals).
void FindNearestEnemyUnit(int16_t x, int16_t y, int16_t& distance, int16_t max_distance, int16_t& unit) {
  distance = -1;
  unit = 0;
  int best = max_distance;
  for (int16_t i = 1; i <= unit_count; ++i) {
    if (F(i, UnitField::strength) <= 0 || AtWar(F(i, UnitField::nation), current_nation) != 1) continue;
    const int d = HexDistance(x, y, F(i, UnitField::mapx), F(i, UnitField::mapy));
    if (d <= best) {
      best = d;
      unit = i;
      distance = static_cast<int16_t>(d);
    }
  }
}

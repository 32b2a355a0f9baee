#include "game/fire/shot_assessment.h"

#include <algorithm>

#include "game/data/tables.h"
#include "game/fire/gun_fire.h"
#include "game/movement/map_facts.h"

namespace {

constexpr int kLeaderClass = 20;
constexpr int kSoftAttackWord = 2, kHardAttackWord = 3, kTargetTypeWord = 9;
constexpr int kFirstMachineGunWord = 60, kLastMachineGunWord = 64;

int Word(int u, int w) { return UnitEquipmentWord(u, w); }

// What the firer has to fire with at all: small arms, the main gun's attack and the machine guns, the
// sum ResolveFire tests before it works a shot out.
int WeaponsOf(int16_t firer) {
  int sum = Word(firer, kSoftAttackWord) + (MainGunRow(firer) > 0 ? Word(firer, kHardAttackWord) : 0);
  for (int w = kFirstMachineGunWord; w <= kLastMachineGunWord; ++w) sum += Word(firer, w);
  return sum;
}

}  // namespace

bool HasFirePower(int16_t firer) { return IsUnit(firer) && WeaponsOf(firer) > 0; }

int ShotAssessmentScore(int16_t firer, int16_t target, int16_t) {
  if (!IsUnit(firer) || !IsUnit(target)) return 0;
  const int fx = unit_table(firer, UnitField::mapx), fy = unit_table(firer, UnitField::mapy);
  const int tx = unit_table(target, UnitField::mapx), ty = unit_table(target, UnitField::mapy);
  if (!OnMap(fx, fy) || !OnMap(tx, ty)) return 0;
  if (WeaponsOf(firer) <= 0) return 0;
  if (unit_table(firer, UnitField::clss) == kLeaderClass) return 0;
  if (unit_table(firer, UnitField::ammo) <= 0) return 0;
  // The attack word that answers the target's kind: soft, hard, air or naval (equipment words 2 to 5);
  // machine guns add against soft targets.
  const int target_type = std::clamp(Word(target, kTargetTypeWord), 0, 3);
  int attack = Word(firer, kSoftAttackWord + target_type);
  if (target_type == 0)
    for (int w = kFirstMachineGunWord; w <= kLastMachineGunWord; ++w) attack += Word(firer, w);
  const long long score = static_cast<long long>(std::max(0, attack)) * std::max(1, static_cast<int>(unit_table(firer, UnitField::strength)));
  return static_cast<int>(std::clamp<long long>(score, 1, 32000));
}

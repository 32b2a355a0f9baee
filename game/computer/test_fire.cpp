/*
 * The target only has to exist and stand on the map; whether the pair is cleared then rests on the
 * firer alone.
 */
#include "game/computer/test_fire.h"

#include "game/fire/shot_assessment.h"
#include "game/movement/map_facts.h"

void TestFire(int16_t& firer, int16_t& target) {
  if (!IsGameUnit(firer) || !IsGameUnit(target)) return;
  if (!OnMap(unit_table(firer, UnitField::mapx), unit_table(firer, UnitField::mapy)) ||
      !OnMap(unit_table(target, UnitField::mapx), unit_table(target, UnitField::mapy)))
    return;
  if (HasFirePower(firer)) return;
  firer = 0;
  target = 0;
}

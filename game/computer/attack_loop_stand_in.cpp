#include "game/computer/attack_loop.h"
#include "game/computer/unit_finders.h"
#include "game/movement/map_facts.h"

// STAND-IN: the computer's moves engage the enemy; until then the unit stays and only the distance to the
// nearest enemy within 16 hexes is told.
void AiEngageNearestEnemy(int16_t& x, int16_t& y, int16_t& flag) {
  flag = -1;
  if (IsGameUnit(cur_unit)) {
    int16_t distance = -1, unit = 0;
    FindNearestEnemyUnit(unit_table(cur_unit, UnitField::mapx), unit_table(cur_unit, UnitField::mapy), distance, 16,
                         unit);
    flag = distance;
  }
  x = 0;
  y = 0;
}

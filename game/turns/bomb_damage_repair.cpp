#include "game/turns/bomb_damage_repair.h"

#include "game/data/tables.h"

// STAND-IN: the turn sequence's issue brings bomb-damage repair with its pass over the map; the
// reopening of one hex's links, which the engineers use, is the rule it promises.
void RestoreHexLinks(int16_t x, int16_t y, int16_t& count) {
  count = 0;
  if (x < 0 || y < 0 || terrain_map.Dimensions() != 3 || original_terrain_map.Dimensions() != 3) return;
  if (x > terrain_map.Upper(1) || y > terrain_map.Upper(2) || x > original_terrain_map.Upper(1) ||
      y > original_terrain_map.Upper(2))
    return;
  for (int d = 1; d <= 6; ++d) {
    if (original_terrain_map(x, y, d) == 1 && terrain_map(x, y, d) == 0) {
      terrain_map(x, y, d) = 1;
      ++count;
    }
  }
}

// STAND-IN: the upkeep and supply issue heals bomb damage turn by turn; until then nothing heals.
void RepairBombDamage() {}

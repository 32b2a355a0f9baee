#include "game/movement/threat_assessment.h"

#include <algorithm>

#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "platform/runtime/numbers.h"

// STAND-IN: the threat assessment comes with the computer's hex searches. Until then a unit that must
// move into contact counts when its plain distance to the hex is within its fuel or move rate plus its
// weapon range and one hex, instead of asking its movement costs; the shelling classes count within
// their weapon range, as the whole rule will.
void AssessEnemyThreatAt(int16_t x, int16_t y, int16_t& soft, int16_t& hard, int16_t& air, int16_t& naval,
                         int16_t layer) {
  constexpr int kSoftAttackWord = 1;
  int totals[4] = {0, 0, 0, 0};
  for (int u = 1; u <= unit_count; ++u) {
    auto field = [u](int f) { return static_cast<int>(unit_table(u, f)); };
    if (AtWar(field(UnitField::nation), current_nation) != 1 || field(UnitField::strength) <= 0 ||
        field(UnitField::status) < 0 || field(UnitField::surface_or_air) == layer || field(UnitField::ammo) <= 0 ||
        field(UnitField::spotted) <= 0 || field(UnitField::clss) >= 16)
      continue;
    const int d = HexDistance(field(UnitField::mapx), field(UnitField::mapy), x, y);
    const int strength = field(UnitField::strength);
    const int unit_class = field(UnitField::clss);
    if (unit_class == 4 || unit_class == 6 || unit_class == 7) {
      if (d <= field(UnitField::weapon_range)) totals[0] += UnitEquipmentWord(u, kSoftAttackWord) * strength;
      continue;
    }
    const int reach = std::min(field(UnitField::fuel), field(UnitField::move_rate)) + field(UnitField::weapon_range);
    if (d > reach + 1) continue;
    totals[0] += field(UnitField::soft_attack) * strength;
    totals[1] += field(UnitField::soft_attack + 1) * strength;
    if (unit_class == 8 || unit_class == 5 || (unit_class == 9 && field(UnitField::bomb_load) == 0))
      totals[2] += field(UnitField::soft_attack + 2) * strength;
    totals[3] += field(UnitField::soft_attack + 3) * strength;
  }
  soft = ClampToInt16(totals[0]);
  hard = ClampToInt16(totals[1]);
  air = ClampToInt16(totals[2]);
  naval = ClampToInt16(totals[3]);
}

// STAND-IN: the threat assessment places the unit at the hex and has every enemy's fire at it assessed;
// until then no hex draws fire (0), so bombers fly without turning back and hexes are chosen by their
// other tests.
int EnemyFireAgainstUnitAt(int16_t, int16_t, int16_t, int16_t) { return 0; }

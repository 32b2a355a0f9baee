#include "game/computer/force_counts.h"

#include "game/data/hex_stacks.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kTargetTypeWord = 9;
constexpr int kAirTargetType = 2;
constexpr int kWarshipReach = 12;

int Field(int u, int field) { return unit_table(u, field); }

}  // namespace

// STAND-IN: the computer's orders bring this test with their air and sea plans; this body answers as the
// move's crossing by sea relies on.
void IsOutnumberedInAir(int16_t& flag) {
  flag = 0;
  const int c = cur_unit;
  if (!IsGameUnit(c)) return;
  const int cx = Field(c, UnitField::mapx), cy = Field(c, UnitField::mapy);
  auto live = [](int u) { return Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= 0; };
  bool warships = false;
  for (int u = 1; u <= unit_count && !warships; ++u) {
    const int k = Field(u, UnitField::clss);
    warships = live(u) && k >= 11 && k <= 13 && AtWar(Field(u, UnitField::nation), current_nation) == 1 &&
               HexDistance(Field(u, UnitField::mapx), Field(u, UnitField::mapy), cx, cy) <= kWarshipReach;
  }
  if (warships && Int(Rnd() * 6) + 1 != 1) {
    flag = 6;
    return;
  }
  int enemy = 0, own = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (!live(u) || UnitEquipmentWord(u, kTargetTypeWord) != kAirTargetType) continue;
    if (Field(u, UnitField::fuel) <= HexDistance(Field(u, UnitField::mapx), Field(u, UnitField::mapy), cx, cy)) continue;
    if (AtWar(Field(u, UnitField::nation), current_nation) == 1) ++enemy;
    else if (Field(u, UnitField::side) == current_side) ++own;
  }
  if (enemy > own) flag = 1;
}

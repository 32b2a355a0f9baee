#include "game/purchase/engineer_abilities.h"

#include "game/data/tables.h"

namespace {
// The engineer word of the equipment copy: the values 4 to 7 hold the assault-boat ability (4) with
// or without the lesser abilities 1 and 2.
constexpr int kEngineerWord = 35;
}  // namespace

int16_t HasAssaultBoats(int16_t unit) {
  if (unit < 0 || unit > unit_equipment.Upper(2) || unit_equipment.Upper(1) < kEngineerWord) return 0;
  const int abilities = unit_equipment(kEngineerWord, unit);
  return abilities >= 4 && abilities <= 7 ? 1 : 0;
}

// STAND-IN: the purchase lists' issue reads the engineer abilities; this is the test it promises.
bool IsConstructionEngineer(int16_t unit) {
  if (unit < 0 || unit > unit_equipment.Upper(2) || unit_equipment.Upper(1) < kEngineerWord) return false;
  const int abilities = unit_equipment(kEngineerWord, unit);
  return abilities == 1 || abilities == 3 || abilities == 5 || abilities == 7;
}

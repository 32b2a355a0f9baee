#include "game/purchase/engineer_abilities.h"

#include "game/data/tables.h"

namespace {

constexpr int kEngineerWord = 35;

// The unit's engineer flags when they are one of the values 1 to 7, else 0.
int EngineerFlags(int16_t unit) {
  if (unit < 0 || unit > unit_equipment.Upper(2) || unit_equipment.Upper(1) < kEngineerWord) return 0;
  const int flags = unit_equipment(kEngineerWord, unit);
  return flags >= 1 && flags <= 7 ? flags : 0;
}

}  // namespace

int16_t IsConstructionEngineer(int16_t unit) { return (EngineerFlags(unit) & 1) != 0 ? 1 : 0; }

int16_t IsCombatEngineer(int16_t unit) { return (EngineerFlags(unit) & 2) != 0 ? 1 : 0; }

int16_t HasAssaultBoats(int16_t unit) { return (EngineerFlags(unit) & 4) != 0 ? 1 : 0; }

#pragma once
// Gun fire: the to-hit numbers by range, the shots of a main gun at the units of the target hex, and
// the to-kill procedure of a hit on a hard target with its ammunition choice and range tables.

#include <cstdint>
#include <string>

// Columns of the weapons table read by fire (`WeaponColumn`).
namespace WeaponColumn {
enum : int {
  soft_calibre = 1,  // the calibre that sets the gun's fire power against soft targets
  calibre = 2,       // the calibre in mm
  mount = 4,         // 1 fast turret, 2 slow or one-man turret, 3 hull mount; above 0 a covered arc
  soft_fire = 5,     // fire power the gun adds to small-arms fire
  ap = 6,            // AP to-kill number
  he = 8,            // HE to-kill number
  heat = 10,         // HEAT to-kill number
  apcr = 12          // APCR to-kill number, which APDS reads too
};
}

// `AmmunitionKind`: the round a gun fires at a hard target.
namespace AmmunitionKind {
enum : int16_t { none = 0, ap = 1, he = 2, heat = 3, apcr = 4, apds = 5 };
}

// The to-hit numbers at one fire range.
struct ToHitNumbers {
  int16_t vehicle = 0;   // against classes 1, 2 and 15
  int16_t infantry = 0;  // against every other class
  int16_t area = 0;      // for area fire
};
// The to-hit numbers at `fire_range` (quarter-hex steps): each band of six lowers them.
ToHitNumbers ToHitNumbersAt(int fire_range);

// The weapons-table row of the unit's main gun; 0 when it has none or the table holds no such row
// (such a gun fires nothing).
int MainGunRow(int16_t unit);
// The value of `column` in weapons-table row `row`; 0 outside the table.
int WeaponValue(int row, int column);

// The AP calibre class of a gun of `calibre` mm: 0 up to 25 mm, 1 up to 64 mm, 2 above.
int ApCalibreClass(int calibre);
// The AP range bracket of a fire range: 0 at 0 and 1, 1 at 2, 2 from 3 to 6, then one more a band of
// six (7 to 12 give 3), at most 15.
int ApRangeBracket(int fire_range);
// The APCR range modifier at a fire range for a gun of `calibre` mm (ranges 49 to 59 give 0).
int ApcrRangeModifier(int fire_range, int calibre);
// The APDS range modifier at a fire range (49 gives 0).
int ApdsRangeModifier(int fire_range);

// The round a gun fires at armour and its to-kill number.
struct AmmunitionChoice {
  int16_t kind = AmmunitionKind::none;  // AmmunitionKind
  int16_t to_kill = 0;                  // to-kill number before range and armour
};
// The firer's round: AP when it carries AP, then each of HE, HEAT, APCR and APDS that it carries takes
// over only with a strictly higher number (APCR wins a tie with APDS, which reads the APCR number).
AmmunitionChoice ChooseAmmunition(int16_t firer);
// The range modifier of a round at a fire range, for a gun of `calibre` mm (HE, HEAT and none: 0).
int AmmunitionRangeModifier(int16_t kind, int fire_range, int calibre);
// The report text of a round ("AP ", "HE ", "HEAT ", "APCR ", "APDS "); "" for none.
std::string AmmunitionText(int16_t kind);

#pragma once
// One unit of the game as 66 signed 16-bit fields in the order the unit table and the files keep them.
// The unit table stores units as rows of field numbers; this record is the named view of one row.

#include <cstdint>

// Field numbers of a UnitRecord: the second index of `unit_table` (`unit_table(u, UnitField::strength)`).
namespace UnitField {
enum : int {
  next_unit = 0,
  mapx = 1,
  mapy = 2,
  strength = 3,
  side = 4,
  moved = 5,
  fired = 6,
  nation = 7,
  spotted = 8,
  uRec = 9,
  exp = 10,
  EnterTurn = 11,
  entrenchment = 12,
  mounted_on = 13,
  moves_used = 14,
  full_strength = 15,
  attack_dir1 = 16,
  attack_dir2 = 17,
  attack_dir3 = 18,
  attack_dir4 = 19,
  attack_dir5 = 20,
  attack_dir6 = 21,
  reserved22 = 22,
  order_target = 23,
  fuel = 24,
  ammo = 25,
  core = 26,
  status = 27,
  facing = 28,
  order = 29,
  trans1 = 30,
  clss = 31,
  soft_attack = 32,
  morale_state = 33,
  order_x = 34,
  order_y = 35,
  cmdr = 36,
  leadership = 37,
  close_def = 38,
  spotter = 39,
  bomb_load = 40,
  lt_supp_copy = 41,
  initiative = 42,
  weapon_range = 43,
  command_level = 44,
  surface_or_air = 45,
  move_mode = 46,
  move_rate = 47,
  max_fuel = 48,
  max_ammo = 49,
  times_targeted = 50,
  acquired_target = 51,
  acquisition = 52,
  vca = 53,
  mission = 54,
  trans2 = 55,
  carrier = 56,
  rel_month_copy = 57,
  rel_year_copy = 58,
  reserved59 = 59,
  passenger_type_copy = 60,
  reserved61 = 61,
  tech = 62,
  supply = 63,
  reserved64 = 64,
  reserved65 = 65,
};
}  // namespace UnitField

// Number of fields of a UnitRecord (0 to 65).
inline constexpr int kUnitFieldCount = 66;

// The unit field that carries equipment word w (1 to 30): fields 31 to 60 line up with words 1 to 30.
constexpr int UnitFieldOfEquipmentWord(int w) { return 30 + w; }

// One unit, field by field; the byte image is exactly the 132 bytes of a unit row in the files.
struct UnitRecord {
  int16_t next_unit = 0;  // 0: next unit of the chain the unit lies in (hex stack, load or carrier deck); 0 ends it
  int16_t mapx = 0;  // 1: hex column
  int16_t mapy = 0;  // 2: hex row
  int16_t strength = 0;  // 3: strength in factors; 0 or less = destroyed
  int16_t side = 0;  // 4: owning side, 1 to side_count
  int16_t moved = 0;  // 5: MoveState: 0 may move, 1 moved, 3 held, 7 reserved by the computer, 9 finished, 77 carrier strike, 99 moving
  int16_t fired = 0;  // 6: FireState: 0 not fired, 1 fired, 2 resupplied or reinforced, 6 special rules, 9 finished
  int16_t nation = 0;  // 7: owning nation, 1 to nation_count
  int16_t spotted = 0;  // 8: above 0 seen by the enemy (1, or spotter + 10), 0 not seen, below 0 not drawn
  int16_t uRec = 0;  // 9: number of the unit's equipment record
  int16_t exp = 0;  // 10: experience times 100
  int16_t EnterTurn = 0;  // 11: turn on which the unit arrives; -1 at once
  int16_t entrenchment = 0;  // 12: entrenchment in tenths of a level
  int16_t mounted_on = 0;  // 13: ground transport the unit rides, 0 none (1 also flags a tank rider with trans1)
  int16_t moves_used = 0;  // 14: movement points spent this turn
  int16_t full_strength = 0;  // 15: full strength in factors
  int16_t attack_dir1 = 0;  // 16: strength of attacks received this turn from direction 1
  int16_t attack_dir2 = 0;  // 17: strength of attacks received this turn from direction 2
  int16_t attack_dir3 = 0;  // 18: strength of attacks received this turn from direction 3
  int16_t attack_dir4 = 0;  // 19: strength of attacks received this turn from direction 4
  int16_t attack_dir5 = 0;  // 20: strength of attacks received this turn from direction 5
  int16_t attack_dir6 = 0;  // 21: strength of attacks received this turn from direction 6
  int16_t reserved22 = 0;  // 22: kept at 0
  int16_t order_target = 0;  // 23: target of a computer order: a unit or an objective index
  int16_t fuel = 0;  // 24: fuel points carried
  int16_t ammo = 0;  // 25: ammunition points carried
  int16_t core = 0;  // 26: not 0 a core unit, 0 an auxiliary unit
  int16_t status = 0;  // 27: UnitStatus: 0 on the map, -1 carried, -2 off the map, -3 held for deployment
  int16_t facing = 0;  // 28: 1 counter drawn mirrored, 0 as in the icon sheet
  int16_t order = 0;  // 29: UnitOrder: standing order or fire mission
  int16_t trans1 = 0;  // 30: partner of a vehicle and rider pair, or the carrier of an aircraft
  int16_t clss = 0;  // 31: UnitClass 0 to 20 (equipment word 1)
  int16_t soft_attack = 0;  // 32: copy of equipment word 2
  int16_t morale_state = 0;  // 33: MoraleState: 0 Good Order, 1 Pinned, 2 Broken, 3 Broken DM
  int16_t order_x = 0;  // 34: hex column of the order or fire-mission target
  int16_t order_y = 0;  // 35: hex row of the order or fire-mission target
  int16_t cmdr = 0;  // 36: commanding leader or headquarters, 0 none
  int16_t leadership = 0;  // 37: leader quality of a class-20 unit, -3 to +1 (lower is better)
  int16_t close_def = 0;  // 38: copy of equipment word 8
  int16_t spotter = 0;  // 39: observer unit of a battery's fire mission
  int16_t bomb_load = 0;  // 40: copy of equipment word 10
  int16_t lt_supp_copy = 0;  // 41: copy of equipment word 11
  int16_t initiative = 0;  // 42: equipment word 12
  int16_t weapon_range = 0;  // 43: weapon range in hexes, equipment word 13
  int16_t command_level = 0;  // 44: 0 none; 1 or more commands the units whose cmdr is this unit
  int16_t surface_or_air = 0;  // 45: UnitLayer: 0 surface, 1 air (equipment word 15)
  int16_t move_mode = 0;  // 46: MoveMode, equipment word 16; 9 while moving by rail
  int16_t move_rate = 0;  // 47: movement allowance per turn, equipment word 17
  int16_t max_fuel = 0;  // 48: fuel capacity, equipment word 18
  int16_t max_ammo = 0;  // 49: ammunition capacity, equipment word 19
  int16_t times_targeted = 0;  // 50: how often the computer chose the unit as a target this turn
  int16_t acquired_target = 0;  // 51: unit acquired as a target by this firer
  int16_t acquisition = 0;  // 52: acquisition level on that target; the purchase cost in the new_unit template
  int16_t vca = 0;  // 53: HexDirection 1 to 6 the vehicle faces
  int16_t mission = 0;  // 54: AirMission of an air unit; 200 Fanatic and 201 Heroic on ground units
  int16_t trans2 = 0;  // 55: head of the chain of units this unit carries
  int16_t carrier = 0;  // 56: carrier or naval transport the unit is aboard, 0 none
  int16_t rel_month_copy = 0;  // 57: copy of equipment word 27
  int16_t rel_year_copy = 0;  // 58: copy of equipment word 28
  int16_t reserved59 = 0;  // 59: kept at 0
  int16_t passenger_type_copy = 0;  // 60: copy of equipment word 30
  int16_t reserved61 = 0;  // 61: kept at 0; below 0 disables a button of the button bar
  int16_t tech = 0;  // 62: copy of equipment word 36
  int16_t supply = 0;  // 63: below 0 cannot be resupplied now; 0 or more can be (distance to the supply point)
  int16_t reserved64 = 0;  // 64: kept at 0
  int16_t reserved65 = 0;  // 65: kept at 0

  // Field f (0 to 65) by number; an out-of-range number throws std::out_of_range.
  int16_t& Field(int f);
  // Field f (0 to 65) by number, for reading.
  int16_t Field(int f) const;
};
static_assert(sizeof(UnitRecord) == 2 * kUnitFieldCount, "a UnitRecord is 66 packed 16-bit fields");


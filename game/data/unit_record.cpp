/*
 * Reaches any of a record's fields by its number, through a table of member pointers whose
 * position f holds the member numbered f in UnitField. Both Field overloads first check the
 * number, then apply the table's entry to the record they are called on. The struct, the UnitField
 * numbers and this table must therefore keep one order, and a change to one has to be made in all
 * three.
 */
#include "game/data/unit_record.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace {
// Each field by its number, so a field can be reached by number without casting the record.
constexpr std::array<int16_t UnitRecord::*, kUnitFieldCount> kFields = {
    &UnitRecord::next_unit,
    &UnitRecord::mapx,
    &UnitRecord::mapy,
    &UnitRecord::strength,
    &UnitRecord::side,
    &UnitRecord::moved,
    &UnitRecord::fired,
    &UnitRecord::nation,
    &UnitRecord::spotted,
    &UnitRecord::uRec,
    &UnitRecord::exp,
    &UnitRecord::EnterTurn,
    &UnitRecord::entrenchment,
    &UnitRecord::mounted_on,
    &UnitRecord::moves_used,
    &UnitRecord::full_strength,
    &UnitRecord::attack_dir1,
    &UnitRecord::attack_dir2,
    &UnitRecord::attack_dir3,
    &UnitRecord::attack_dir4,
    &UnitRecord::attack_dir5,
    &UnitRecord::attack_dir6,
    &UnitRecord::reserved22,
    &UnitRecord::order_target,
    &UnitRecord::fuel,
    &UnitRecord::ammo,
    &UnitRecord::core,
    &UnitRecord::status,
    &UnitRecord::facing,
    &UnitRecord::order,
    &UnitRecord::trans1,
    &UnitRecord::clss,
    &UnitRecord::soft_attack,
    &UnitRecord::morale_state,
    &UnitRecord::order_x,
    &UnitRecord::order_y,
    &UnitRecord::cmdr,
    &UnitRecord::leadership,
    &UnitRecord::close_def,
    &UnitRecord::spotter,
    &UnitRecord::bomb_load,
    &UnitRecord::lt_supp_copy,
    &UnitRecord::initiative,
    &UnitRecord::weapon_range,
    &UnitRecord::command_level,
    &UnitRecord::surface_or_air,
    &UnitRecord::move_mode,
    &UnitRecord::move_rate,
    &UnitRecord::max_fuel,
    &UnitRecord::max_ammo,
    &UnitRecord::times_targeted,
    &UnitRecord::acquired_target,
    &UnitRecord::acquisition,
    &UnitRecord::vca,
    &UnitRecord::mission,
    &UnitRecord::trans2,
    &UnitRecord::carrier,
    &UnitRecord::rel_month_copy,
    &UnitRecord::rel_year_copy,
    &UnitRecord::reserved59,
    &UnitRecord::passenger_type_copy,
    &UnitRecord::reserved61,
    &UnitRecord::tech,
    &UnitRecord::supply,
    &UnitRecord::reserved64,
    &UnitRecord::reserved65,
};

// The order of the members is the file order: member i lies at byte 2 i.
static_assert(offsetof(UnitRecord, next_unit) == 2 * UnitField::next_unit);
// EnterTurn is number 11, so it must lie at byte 22; a 16-bit member added or removed ahead of it
// shifts it and stops the build.
static_assert(offsetof(UnitRecord, EnterTurn) == 2 * UnitField::EnterTurn);
static_assert(offsetof(UnitRecord, reserved22) == 2 * UnitField::reserved22);
static_assert(offsetof(UnitRecord, morale_state) == 2 * UnitField::morale_state);
static_assert(offsetof(UnitRecord, command_level) == 2 * UnitField::command_level);
static_assert(offsetof(UnitRecord, trans2) == 2 * UnitField::trans2);
static_assert(offsetof(UnitRecord, reserved65) == 2 * UnitField::reserved65);

// Must run before kFields is indexed, because the array's operator[] does no range check of its
// own: 65 passes, while 66 and -1 throw.
void CheckFieldNumber(int f) {
  if (f < 0 || f >= kUnitFieldCount)
    throw std::out_of_range("unit field " + std::to_string(f) + " is outside 0 to 65");
}
}  // namespace

int16_t& UnitRecord::Field(int f) {
  CheckFieldNumber(f);
  // The index binds before ->*, so Field(3) picks &UnitRecord::strength and yields this record's
  // own strength; assigning through the reference changes the record.
  return this->*kFields[f];
}

// Returns a copy, so a const record cannot be changed through it.
int16_t UnitRecord::Field(int f) const {
  CheckFieldNumber(f);
  return this->*kFields[f];
}

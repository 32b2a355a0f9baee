#pragma once
// One unit type of the equipment file: 76 signed 16-bit fields in file order (152 bytes a record).
// Header-only so that the demo generator, which writes the demo equipment file, shares the layout.

#include <array>
#include <cstddef>
#include <cstdint>

// One record of the equipment file, its members in file order (field 0 first).
struct EquipmentRecord {
  int16_t reserved00;             // 0: not used
  int16_t class_;                 // 1: unit class (`class` is a reserved word in C++)
  int16_t soft_attack;            // 2: small-arms fire power
  int16_t hard_attack;            // 3: weapons-table row of the main gun
  int16_t air_attack;             // 4: weapons-table row of a second gun
  int16_t naval_attack;           // 5: weapons-table row of a third gun
  int16_t ground_def;             // 6: weapons-table row of a fourth gun
  int16_t air_def;                // 7: weapons-table row of a fifth gun
  int16_t close_def;              // 8: 1 = open-topped vehicle
  int16_t target_type;            // 9: 0 soft, 1 hard, 2 air, 3 naval
  int16_t bomb_load;              // 10: morale
  int16_t LT_Supp;                // 11: vehicular smoke dispenser
  int16_t initiative;             // 12: initiative
  int16_t weapon_range;           // 13: weapon range in hexes
  int16_t spotting;               // 14: spotting value
  int16_t surface_or_air;         // 15: 0 surface, 1 air
  int16_t move_mode;              // 16: row of the move-mode table
  int16_t move_rate;              // 17: movement points
  int16_t max_fuel;               // 18: fuel points
  int16_t max_ammo;               // 19: ammunition points
  int16_t ASW_value;              // 20: portage capacity of a transport
  int16_t Reserved01;             // 21: towing capacity (0 for a mount)
  int16_t cost;                   // 22: purchase price in points
  int16_t img1;                   // 23: cell of the icon sheet
  int16_t spare;                  // 24: non-zero = radio equipped
  int16_t animation;              // 25: animation and mount code (1501 = a mount)
  int16_t reserved02;             // 26: no fixed meaning
  int16_t rel_Month;              // 27: first month of availability
  int16_t rel_Year;               // 28: first year of availability
  int16_t last_Year;              // 29: last year of availability
  int16_t passenger_type;         // 30: kind of passenger
  int16_t mv_snd;                 // 31: movement sound number
  int16_t ga_snd;                 // 32: ground attack sound number
  int16_t aa_snd;                 // 33: air attack and defence sound number
  int16_t na_snd;                 // 34: naval attack and defence sound number
  int16_t eng_v;                  // 35: engineer flags (1 construction, 2 combat, 4 assault boats)
  int16_t Tech;                   // 36: portage cost
  int16_t sea_mines;              // 37: weight rating of a rider
  int16_t xAD;                    // 38: anti-aircraft value
  int16_t xTile;                  // 39: strength-tile row, 0 = the nation's normal row
  int16_t BigIcon;                // 40: number of the big icon picture
  int16_t cap;                    // 41: carrier deck capacity; the icon of a mounted rider
  int16_t nav_air;                // 42: big mounted icon
  int16_t size_mod;               // 43: target size rating
  int16_t N1;                     // 44: nation that fields the equipment, 0 = any
  int16_t N2;                     // 45: nation of origin, 0 = any
  int16_t hull_front_af;          // 46: armour factor
  int16_t hull_side_rear_af;      // 47: armour factor
  int16_t turret_front_af;        // 48: armour factor
  int16_t turret_side_rear_af;    // 49: armour factor
  int16_t rear_af;                // 50: armour factor
  int16_t ap_dnum;                // 51: armour-piercing rounds
  int16_t he_dnum;                // 52: high-explosive rounds
  int16_t heat_dnum;              // 53: HEAT rounds
  int16_t apcr_dnum;              // 54: APCR rounds
  int16_t apds_dnum;              // 55: APDS rounds
  int16_t canister_dnum;          // 56: canister rounds
  int16_t smoke_dnum;             // 57: smoke rounds
  int16_t wp_dnum;                // 58: white phosphorus rounds
  int16_t illum_rounds;           // 59: illuminating rounds
  int16_t bow_mg;                 // 60: machine-gun fire power
  int16_t hull_rear_mg;           // 61: machine-gun fire power
  int16_t coaxial_mg;             // 62: machine-gun fire power
  int16_t turret_rear_mg;         // 63: machine-gun fire power
  int16_t aa_mg;                  // 64: machine-gun fire power
  int16_t reserved65;             // 65: no fixed meaning
  int16_t reserved66;             // 66: no fixed meaning
  int16_t reserved67;             // 67: no fixed meaning
  int16_t reserved68;             // 68: no fixed meaning
  int16_t reserved69;             // 69: no fixed meaning
  int16_t reserved70;             // 70: no fixed meaning
  int16_t reserved71;             // 71: no fixed meaning
  int16_t reserved72;             // 72: no fixed meaning
  int16_t reserved73;             // 73: no fixed meaning
  int16_t reserved74;             // 74: no fixed meaning
  int16_t reserved75;             // 75: no fixed meaning

  // Number of fields of a record.
  static constexpr int kFieldCount = 76;
  // Bytes a record takes in the equipment file.
  static constexpr int kByteSize = 152;

  // Field k (0..75) by number.
  int16_t& Field(int k);
  // Field k (0..75) by number, read only.
  int16_t Field(int k) const;

  // The record as the file holds it: fields in order, signed 16-bit little-endian.
  std::array<unsigned char, kByteSize> ToBytes() const;
  // A record from its 152 file bytes.
  static EquipmentRecord FromBytes(const unsigned char* bytes);
};

static_assert(sizeof(EquipmentRecord) == EquipmentRecord::kByteSize,
              "an equipment record is exactly the 152 bytes the file holds");

namespace equipment_record_detail {
// The members in field order, so that a field number reaches its named member.
inline constexpr int16_t EquipmentRecord::* kFields[EquipmentRecord::kFieldCount] = {
    &EquipmentRecord::reserved00,     &EquipmentRecord::class_,
    &EquipmentRecord::soft_attack,    &EquipmentRecord::hard_attack,
    &EquipmentRecord::air_attack,     &EquipmentRecord::naval_attack,
    &EquipmentRecord::ground_def,     &EquipmentRecord::air_def,
    &EquipmentRecord::close_def,      &EquipmentRecord::target_type,
    &EquipmentRecord::bomb_load,      &EquipmentRecord::LT_Supp,
    &EquipmentRecord::initiative,     &EquipmentRecord::weapon_range,
    &EquipmentRecord::spotting,       &EquipmentRecord::surface_or_air,
    &EquipmentRecord::move_mode,      &EquipmentRecord::move_rate,
    &EquipmentRecord::max_fuel,       &EquipmentRecord::max_ammo,
    &EquipmentRecord::ASW_value,      &EquipmentRecord::Reserved01,
    &EquipmentRecord::cost,           &EquipmentRecord::img1,
    &EquipmentRecord::spare,          &EquipmentRecord::animation,
    &EquipmentRecord::reserved02,     &EquipmentRecord::rel_Month,
    &EquipmentRecord::rel_Year,       &EquipmentRecord::last_Year,
    &EquipmentRecord::passenger_type, &EquipmentRecord::mv_snd,
    &EquipmentRecord::ga_snd,         &EquipmentRecord::aa_snd,
    &EquipmentRecord::na_snd,         &EquipmentRecord::eng_v,
    &EquipmentRecord::Tech,           &EquipmentRecord::sea_mines,
    &EquipmentRecord::xAD,            &EquipmentRecord::xTile,
    &EquipmentRecord::BigIcon,        &EquipmentRecord::cap,
    &EquipmentRecord::nav_air,        &EquipmentRecord::size_mod,
    &EquipmentRecord::N1,             &EquipmentRecord::N2,
    &EquipmentRecord::hull_front_af,  &EquipmentRecord::hull_side_rear_af,
    &EquipmentRecord::turret_front_af, &EquipmentRecord::turret_side_rear_af,
    &EquipmentRecord::rear_af,        &EquipmentRecord::ap_dnum,
    &EquipmentRecord::he_dnum,        &EquipmentRecord::heat_dnum,
    &EquipmentRecord::apcr_dnum,      &EquipmentRecord::apds_dnum,
    &EquipmentRecord::canister_dnum,  &EquipmentRecord::smoke_dnum,
    &EquipmentRecord::wp_dnum,        &EquipmentRecord::illum_rounds,
    &EquipmentRecord::bow_mg,         &EquipmentRecord::hull_rear_mg,
    &EquipmentRecord::coaxial_mg,     &EquipmentRecord::turret_rear_mg,
    &EquipmentRecord::aa_mg,          &EquipmentRecord::reserved65,
    &EquipmentRecord::reserved66,     &EquipmentRecord::reserved67,
    &EquipmentRecord::reserved68,     &EquipmentRecord::reserved69,
    &EquipmentRecord::reserved70,     &EquipmentRecord::reserved71,
    &EquipmentRecord::reserved72,     &EquipmentRecord::reserved73,
    &EquipmentRecord::reserved74,     &EquipmentRecord::reserved75,
};
}  // namespace equipment_record_detail

// The fields' short names in field order, as the equipment file's own documents and exports write them.
inline constexpr const char* kEquipmentFieldNames[EquipmentRecord::kFieldCount] = {
    "reserved00", "class", "soft_attack", "hard_attack",
    "air_attack", "naval_attack", "ground_def", "air_def",
    "close_def", "target_type", "bomb_load", "LT_Supp",
    "initiative", "weapon_range", "spotting", "surface_or_air",
    "move_mode", "move_rate", "max_fuel", "max_ammo",
    "ASW_value", "Reserved01", "cost", "img1",
    "spare", "animation", "reserved02", "rel_Month",
    "rel_Year", "last_Year", "passenger_type", "mv_snd",
    "ga_snd", "aa_snd", "na_snd", "eng_v",
    "Tech", "sea_mines", "xAD", "xTile",
    "BigIcon", "cap", "nav_air", "size_mod",
    "N1", "N2", "hull_front_af", "hull_side_rear_af",
    "turret_front_af", "turret_side_rear_af", "rear_af", "ap_dnum",
    "he_dnum", "heat_dnum", "apcr_dnum", "apds_dnum",
    "canister_dnum", "smoke_dnum", "wp_dnum", "illum_rounds",
    "bow_mg", "hull_rear_mg", "coaxial_mg", "turret_rear_mg",
    "aa_mg", "reserved65", "reserved66", "reserved67",
    "reserved68", "reserved69", "reserved70", "reserved71",
    "reserved72", "reserved73", "reserved74", "reserved75",
};

inline int16_t& EquipmentRecord::Field(int k) {
  return this->*equipment_record_detail::kFields[static_cast<std::size_t>(k)];
}

inline int16_t EquipmentRecord::Field(int k) const {
  return this->*equipment_record_detail::kFields[static_cast<std::size_t>(k)];
}

inline std::array<unsigned char, EquipmentRecord::kByteSize> EquipmentRecord::ToBytes() const {
  std::array<unsigned char, kByteSize> bytes{};
  for (int k = 0; k < kFieldCount; ++k) {
    const auto value = static_cast<uint16_t>(Field(k));
    bytes[static_cast<std::size_t>(2 * k)] = static_cast<unsigned char>(value & 0xFF);
    bytes[static_cast<std::size_t>(2 * k + 1)] = static_cast<unsigned char>(value >> 8);
  }
  return bytes;
}

inline EquipmentRecord EquipmentRecord::FromBytes(const unsigned char* bytes) {
  EquipmentRecord record{};
  for (int k = 0; k < kFieldCount; ++k) {
    const auto value = static_cast<uint16_t>(bytes[2 * k] | (bytes[2 * k + 1] << 8));
    record.Field(k) = static_cast<int16_t>(value);
  }
  return record;
}

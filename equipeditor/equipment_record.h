#pragma once
// One unit type of the equipment file (the "e-file"): 76 signed 16-bit fields in file order, 152 bytes
// a record, and the field table with each field's short name and the caption beside its box.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One record of the e-file, its members in file order (field 0 first).
struct EquipmentRecord {
  int16_t reserved00;           // 0: not used; every save writes back what was read
  int16_t class_;               // 1: unit class = row of the class names file (`class` is a C++ word)
  int16_t soft_attack;          // 2: small-arms fire power
  int16_t hard_attack;          // 3: weapons-table row of the main gun
  int16_t air_attack;           // 4: weapons-table row of a second gun
  int16_t naval_attack;         // 5: weapons-table row of a third gun
  int16_t ground_def;           // 6: weapons-table row of a fourth gun
  int16_t air_def;              // 7: weapons-table row of a fifth gun
  int16_t close_def;            // 8: 1 = open-topped vehicle
  int16_t target_type;          // 9: 0 soft, 1 hard, 2 air, 3 naval
  int16_t bomb_load;            // 10: morale
  int16_t LT_Supp;              // 11: vehicular smoke dispenser
  int16_t initiative;           // 12: initiative
  int16_t weapon_range;         // 13: weapon range in hexes
  int16_t spotting;             // 14: spotting (recon) value
  int16_t surface_or_air;       // 15: 0 surface, 1 air
  int16_t move_mode;            // 16: row of the move-mode file
  int16_t move_rate;            // 17: movement points
  int16_t max_fuel;             // 18: fuel points
  int16_t max_ammo;             // 19: ammunition points
  int16_t ASW_value;            // 20: portage capacity
  int16_t Reserved01;           // 21: towing capacity
  int16_t cost;                 // 22: purchase price in points
  int16_t img1;                 // 23: cell of the icon sheet
  int16_t spare;                // 24: non-zero = radio equipped
  int16_t animation;            // 25: animation and mount code
  int16_t reserved02;           // 26: no fixed meaning
  int16_t rel_Month;            // 27: first month of availability, 1..12
  int16_t rel_Year;             // 28: first year of availability
  int16_t last_Year;            // 29: last year of availability
  int16_t passenger_type;       // 30: kind of passenger
  int16_t mv_snd;               // 31: movement sound number
  int16_t ga_snd;               // 32: ground attack sound number
  int16_t aa_snd;               // 33: air attack and defence sound number
  int16_t na_snd;               // 34: naval attack and defence sound number
  int16_t eng_v;                // 35: engineer flags: 1 construction, 2 combat, 4 assault boats
  int16_t Tech;                 // 36: portage cost
  int16_t sea_mines;            // 37: weight rating
  int16_t xAD;                  // 38: anti-aircraft value
  int16_t xTile;                // 39: strength-tile row, 0 = the nation's normal row
  int16_t BigIcon;              // 40: number of the big icon picture
  int16_t cap;                  // 41: aircraft capacity of a carrier; mounted icon of riders
  int16_t nav_air;              // 42: big mounted icon
  int16_t size_mod;             // 43: target size rating
  int16_t N1;                   // 44: nation that fields the equipment, 0 = any
  int16_t N2;                   // 45: nation of origin, 0 = any
  int16_t hull_front_af;        // 46: armour factor
  int16_t hull_side_rear_af;    // 47: armour factor
  int16_t turret_front_af;      // 48: armour factor
  int16_t turret_side_rear_af;  // 49: armour factor
  int16_t rear_af;              // 50: armour factor
  int16_t ap_dnum;              // 51: armour-piercing rounds, > 0 = present
  int16_t he_dnum;              // 52: HE rounds
  int16_t heat_dnum;            // 53: HEAT rounds
  int16_t apcr_dnum;            // 54: APCR rounds
  int16_t apds_dnum;            // 55: APDS rounds
  int16_t canister_dnum;        // 56: canister rounds
  int16_t smoke_dnum;           // 57: smoke rounds
  int16_t wp_dnum;              // 58: white phosphorus rounds
  int16_t illum_rounds;         // 59: illuminating rounds
  int16_t bow_mg;               // 60: machine-gun fire power
  int16_t hull_rear_mg;         // 61: machine-gun fire power
  int16_t coaxial_mg;           // 62: machine-gun fire power
  int16_t turret_rear_mg;       // 63: machine-gun fire power
  int16_t aa_mg;                // 64: machine-gun fire power
  int16_t reserved65;           // 65..75: no fixed meaning
  int16_t reserved66;
  int16_t reserved67;
  int16_t reserved68;
  int16_t reserved69;
  int16_t reserved70;
  int16_t reserved71;
  int16_t reserved72;
  int16_t reserved73;
  int16_t reserved74;
  int16_t reserved75;

  // Number of fields of a record.
  static constexpr int kFieldCount = 76;
  // Bytes a record takes in the e-file.
  static constexpr int kByteSize = 152;

  // Field k (0..75) by number.
  int16_t& Field(int k);
  // Field k (0..75) by number, read only.
  int16_t Field(int k) const;
  // The record as the e-file holds it: fields in order, signed 16-bit little-endian.
  std::string ToBytes() const;
  // A record from the first 152 bytes of `bytes` (missing bytes count as zeros).
  static EquipmentRecord FromBytes(const std::string& bytes);
  // True when every field is the same.
  bool operator==(const EquipmentRecord& other) const = default;
};

static_assert(sizeof(EquipmentRecord) == EquipmentRecord::kByteSize,
              "an equipment record is exactly the 152 bytes the e-file holds");

// What the field table says of one field.
struct EquipmentFieldInfo {
  int16_t EquipmentRecord::* member;  // the record's member that holds the field
  const char* name;   // the short name, as the CSV export's columns write fields 1..45
  const char* label;  // the caption beside the field's box in the record editor ("" for field 0)
};

// The field table, field 0 first.
extern const std::array<EquipmentFieldInfo, EquipmentRecord::kFieldCount> kEquipmentFields;

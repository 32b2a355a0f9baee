/*
 * Converts an equipment record between its named members and the 152-byte image kept in the
 * e-file. Both directions walk the field numbers and reach each member through the field table at
 * the end, so the order of that table decides which bytes belong to which member. Bytes are put
 * together by shifts instead of copying the struct's memory, which keeps the file little-endian on
 * every machine. A record read from a full image and written back unchanged gives the same bytes.
 */
#include "equipeditor/equipment_record.h"

// Looks up the member pointer in row k of the field table and applies it to this record. The
// reference lets FromBytes assign through it. k is not checked, so a caller must keep it within
// 0..75.
int16_t& EquipmentRecord::Field(int k) { return this->*kEquipmentFields[static_cast<size_t>(k)].member; }

// The same lookup for a const record, as ToBytes needs; it returns a copy, so the record cannot be
// changed through it.
int16_t EquipmentRecord::Field(int k) const { return this->*kEquipmentFields[static_cast<size_t>(k)].member; }

std::string EquipmentRecord::ToBytes() const {
  std::string bytes(kByteSize, '\0');
  for (int k = 0; k < kFieldCount; ++k) {
    // Made unsigned first so that the shift brings in zeros: -2 becomes 0xFFFE and is stored as
    // the bytes FE FF.
    const auto value = static_cast<uint16_t>(Field(k));
    bytes[static_cast<size_t>(2 * k)] = static_cast<char>(value & 0xFF);
    bytes[static_cast<size_t>(2 * k + 1)] = static_cast<char>(value >> 8);
  }
  return bytes;
}

EquipmentRecord EquipmentRecord::FromBytes(const std::string& bytes) {
  // Bytes past the first record are ignored, and an empty string is allowed, since a substring
  // from position 0 is valid even there.
  std::string image = bytes.substr(0, kByteSize);
  // Padding with zeros lets the loop read both bytes of every field without a length check. A
  // field cut in half keeps its low byte and gets 0 as its high byte.
  image.resize(kByteSize, '\0');
  EquipmentRecord record{};
  for (int k = 0; k < kFieldCount; ++k) {
    const auto low = static_cast<uint8_t>(image[static_cast<size_t>(2 * k)]);
    const auto high = static_cast<uint8_t>(image[static_cast<size_t>(2 * k + 1)]);
    // The bytes 2C 01 give 0x2C + 256 * 1 = 300, and FF FF gives 65535, which the signed cast
    // turns into -1.
    record.Field(k) = static_cast<int16_t>(static_cast<uint16_t>(low | high << 8));
  }
  return record;
}

// A row's position is its field number, and field k lies at bytes 2k and 2k + 1 of a record: row
// 16, move_mode, is at bytes 32 and 33. Swapping two rows would therefore exchange those fields in
// every file read or written. A missing row would still compile, but it would leave the last entry
// with a null member pointer, which Field must not follow.
const std::array<EquipmentFieldInfo, EquipmentRecord::kFieldCount> kEquipmentFields = {{
    {&EquipmentRecord::reserved00, "reserved00", ""},
    {&EquipmentRecord::class_, "class", "Class(1)"},
    {&EquipmentRecord::soft_attack, "soft_attack", "SA FP(2)"},
    {&EquipmentRecord::hard_attack, "hard_attack", "Main Gun type(3)"},
    {&EquipmentRecord::air_attack, "air_attack", "(4) Second gun"},
    {&EquipmentRecord::naval_attack, "naval_attack", "(5) third gun"},
    {&EquipmentRecord::ground_def, "ground_def", "(6) fourth gun"},
    {&EquipmentRecord::air_def, "air_def", "(7) fifth gun"},
    {&EquipmentRecord::close_def, "close_def", "(8) CD Open Top"},
    {&EquipmentRecord::target_type, "target_type", "(9) Target Type"},
    {&EquipmentRecord::bomb_load, "bomb_load", "(10) Morale"},
    {&EquipmentRecord::LT_Supp, "LT_Supp", "(11) V Smoke"},
    {&EquipmentRecord::initiative, "initiative", "Initiative (IR) (12)"},
    {&EquipmentRecord::weapon_range, "weapon_range", "Wpn Rng(13)"},
    {&EquipmentRecord::spotting, "spotting", "Spotting (14)"},
    {&EquipmentRecord::surface_or_air, "surface_or_air", "Surface/Air Unit"},
    {&EquipmentRecord::move_mode, "move_mode", "Move Mode"},
    {&EquipmentRecord::move_rate, "move_rate", "Move (17)"},
    {&EquipmentRecord::max_fuel, "max_fuel", "Max Fuel(18)"},
    {&EquipmentRecord::max_ammo, "max_ammo", "Max Ammo(19)"},
    {&EquipmentRecord::ASW_value, "ASW_value", "(20) Portage Capacity"},
    {&EquipmentRecord::Reserved01, "Reserved01", "Towing # (21)"},
    {&EquipmentRecord::cost, "cost", "Purchase(22)"},
    {&EquipmentRecord::img1, "img1", "Image(23)"},
    {&EquipmentRecord::spare, "spare", "(24) Radio ?"},
    {&EquipmentRecord::animation, "animation", "Animatiion(25)"},
    {&EquipmentRecord::reserved02, "reserved02", "X5 ?(26)"},
    {&EquipmentRecord::rel_Month, "rel_Month", "Release Month(27)"},
    {&EquipmentRecord::rel_Year, "rel_Year", "Release Year(28)"},
    {&EquipmentRecord::last_Year, "last_Year", "Last Year Avail(29)"},
    {&EquipmentRecord::passenger_type, "passenger_type", "Passenger Type(30)"},
    {&EquipmentRecord::mv_snd, "mv_snd", "Move Sound(31)"},
    {&EquipmentRecord::ga_snd, "ga_snd", "Grnd Att Sound(32)"},
    {&EquipmentRecord::aa_snd, "aa_snd", "Air Att / Def Snd(33)"},
    {&EquipmentRecord::na_snd, "na_snd", "Naval Att/Def (34)"},
    {&EquipmentRecord::eng_v, "eng_v", "Eng Total(35)"},
    {&EquipmentRecord::Tech, "Tech", "(36) Portage Cost"},
    {&EquipmentRecord::sea_mines, "sea_mines", "(37) Weight Rating"},
    {&EquipmentRecord::xAD, "xAD", "(38) AA Value"},
    {&EquipmentRecord::xTile, "xTile", "(39) Strength tile row"},
    {&EquipmentRecord::BigIcon, "BigIcon", "Big Icon Number (40)"},
    {&EquipmentRecord::cap, "cap", "(41) Cav Icon"},
    {&EquipmentRecord::nav_air, "nav_air", "(42) Big Cav Icon"},
    {&EquipmentRecord::size_mod, "size_mod", "Size Rating.(43)"},
    {&EquipmentRecord::N1, "N1", "(44) Nation"},
    {&EquipmentRecord::N2, "N2", "(45) Nation Origin"},
    {&EquipmentRecord::hull_front_af, "hull_front_af", "Hull Front (46)"},
    {&EquipmentRecord::hull_side_rear_af, "hull_side_rear_af", "Hull S/R (47)"},
    {&EquipmentRecord::turret_front_af, "turret_front_af", "Turret Front (48)"},
    {&EquipmentRecord::turret_side_rear_af, "turret_side_rear_af", "Turret S/R (49)"},
    {&EquipmentRecord::rear_af, "rear_af", "(50) Rear AF"},
    {&EquipmentRecord::ap_dnum, "ap_dnum", "(51) AP D#"},
    {&EquipmentRecord::he_dnum, "he_dnum", "(52) HE D#"},
    {&EquipmentRecord::heat_dnum, "heat_dnum", "(53) HEAT D#"},
    {&EquipmentRecord::apcr_dnum, "apcr_dnum", "(54) APCR D#"},
    {&EquipmentRecord::apds_dnum, "apds_dnum", "(55) APDS D#"},
    {&EquipmentRecord::canister_dnum, "canister_dnum", "(56) Cannister D#"},
    {&EquipmentRecord::smoke_dnum, "smoke_dnum", "(57) Smoke D#"},
    {&EquipmentRecord::wp_dnum, "wp_dnum", "58) WP D#"},
    {&EquipmentRecord::illum_rounds, "illum_rounds", "(59)  Illuminating Rnd"},
    {&EquipmentRecord::bow_mg, "bow_mg", "(60) Bow MG"},
    {&EquipmentRecord::hull_rear_mg, "hull_rear_mg", "(61) Hull RMG"},
    {&EquipmentRecord::coaxial_mg, "coaxial_mg", "(62) Coaxial MG"},
    {&EquipmentRecord::turret_rear_mg, "turret_rear_mg", "(63) Turret RMG"},
    {&EquipmentRecord::aa_mg, "aa_mg", "(64) AAMG"},
    {&EquipmentRecord::reserved65, "reserved65", "(65)"},
    {&EquipmentRecord::reserved66, "reserved66", "(66) "},
    {&EquipmentRecord::reserved67, "reserved67", "(67) "},
    {&EquipmentRecord::reserved68, "reserved68", "(68)"},
    {&EquipmentRecord::reserved69, "reserved69", "(69) "},
    {&EquipmentRecord::reserved70, "reserved70", "(70) "},
    {&EquipmentRecord::reserved71, "reserved71", "(71)"},
    {&EquipmentRecord::reserved72, "reserved72", "(72) "},
    {&EquipmentRecord::reserved73, "reserved73", "(73) "},
    {&EquipmentRecord::reserved74, "reserved74", "(74) "},
    {&EquipmentRecord::reserved75, "reserved75", "(75) "},
}};

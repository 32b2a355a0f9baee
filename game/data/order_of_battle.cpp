#include "game/data/order_of_battle.h"

#include <map>
#include <utility>

#include "game/computer/computer_nation_values.h"
#include "game/data/carrier_lists.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/options_file.h"
#include "game/turns/game_date.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kNameLength = 20;

// The edge hex where the units placed "?" arrive: one hex, drawn once for the whole order of battle, on
// one of the map's four edges.
void DrawEdgeHex(int& x, int& y) {
  const int edge = static_cast<int>(Int(Rnd() * 4)) + 1;
  switch (edge) {
    case 1: x = static_cast<int>(Int(Rnd() * map_max_x)) + 1; y = 0; break;
    case 2: x = map_max_x; y = static_cast<int>(Int(Rnd() * map_max_y)) + 1; break;
    case 3: x = static_cast<int>(Int(Rnd() * map_max_x)) + 1; y = map_max_y; break;
    default: x = 0; y = static_cast<int>(Int(Rnd() * map_max_y)) + 1; break;
  }
}

// The full strength a unit starts with, from its strength and equipment.
int16_t StartingFullStrength(int16_t strength, int16_t equipment) {
  int16_t full = 0;
  for (int16_t generic : {generic_build1, generic_build2, generic_build3, generic_build4, generic_id9})
    if (equipment == generic) full = 1;
  if (strength == 1) full = 1;
  if (strength == 2) full = 3;
  if (strength >= 3 && strength <= 9) full = 8;
  if (strength >= 10) full = 20;
  return full;
}

// The word of a unit's equipment copy that says whether its move mode uses fuel.
bool MoveModeUsesFuel(int mode) {
  return mode >= 0 && mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(mode) == 1;
}

}  // namespace

OrderOfBattleLimits CurrentOrderOfBattleLimits() {
  OrderOfBattleLimits limits;
  limits.nations = nation_count;
  limits.last_class = last_class_index;
  // A world game reads its units before any window of the world is loaded: they stand in world
  // coordinates, which no map of the tables holds.
  limits.check_map = scenario_type != 2;
  limits.max_x = map_max_x;
  limits.max_y = map_max_y;
  return limits;
}

void SetUpOrderOfBattleUnit(int16_t a, const OrderOfBattleUnit& item) {
  unit_table(a, UnitField::strength) = item.strength;
  unit_table(a, UnitField::entrenchment) = item.entrenchment;
  unit_table(a, UnitField::side) = item.side;
  unit_table(a, UnitField::moved) = 0;
  unit_table(a, UnitField::fired) = 0;
  unit_table(a, UnitField::nation) = item.nation;
  unit_table(a, UnitField::spotted) = 0;
  unit_table(a, UnitField::uRec) = item.uRec;
  for (int w = 1; w <= kEquipmentWordMax; ++w) unit_equipment(w, a) = equipment_record(w);
  if (unit_equipment(10, a) == 0) unit_equipment(10, a) = static_cast<int16_t>(Int(Rnd() * 5) + 6);
  unit_equipment(14, a) = 24;
  unit_table(a, UnitField::exp) = item.exp;
  unit_table(a, UnitField::EnterTurn) = item.EnterTurn;
  unit_table(a, UnitField::mounted_on) = 0;
  unit_table(a, UnitField::moves_used) = 0;
  unit_table(a, UnitField::full_strength) = StartingFullStrength(item.strength, item.uRec);
  unit_table(a, UnitField::reserved22) = 0;
  unit_table(a, UnitField::fuel) = MoveModeUsesFuel(equipment_record(16)) ? equipment_record(18) : int16_t{0};
  unit_table(a, UnitField::ammo) = equipment_record(19);
  unit_table(a, UnitField::core) = 1;
  unit_table(a, UnitField::status) = -2;
  unit_table(a, UnitField::facing) = item.side == 1 ? 1 : 0;
  unit_table(a, UnitField::order) = 0;
  unit_table(a, UnitField::trans1) = item.trans1;
  unit_table(a, UnitField::clss) = equipment_record(1);
  if (equipment_record(1) == 20) unit_table(a, UnitField::full_strength) = item.strength;
  for (int w : {12, 13, 15, 16, 17, 18, 19}) unit_table(a, UnitFieldOfEquipmentWord(w)) = equipment_record(w);
  if (unit_table(a, UnitField::surface_or_air) == 1 && unit_table(a, UnitField::trans1) >= 1)
    unit_table(a, UnitField::trans1) = 0;
  if (item.trans2 >= 1) unit_table(a, UnitField::trans2) = item.trans2;
  unit_table(a, UnitField::cmdr) = item.cmdr;
  unit_table(a, UnitField::clss) = item.class_of_equipment ? equipment_record(1) : item.clss;
  // A leader made from equipment of another class fires nothing and keeps in touch by radio.
  if (unit_table(a, UnitField::clss) == 20 && unit_equipment(1, a) != 20) {
    unit_equipment(3, a) = 0;
    unit_equipment(24, a) = 1;
  }
}

void ApplyOrderOfBattle(const OrderOfBattle& oob) {
  Randomize();
  // The computer's values left by an earlier game of this run (the peace turn's strategy switch) would
  // steer this one: a new game starts from the values of a fresh program.
  ResetComputerNationValues();
  if (equipment_set.empty()) equipment_set = "default";
  int edge_x = 0, edge_y = 0;
  DrawEdgeHex(edge_x, edge_y);
  if (!FileExists(EquipmentFilePath()) && FileExists(ForeignEquipmentPath())) ConvertForeignEquipmentFile();
  if (!FileExists(EquipmentFilePath()))
    WarnIfFileMissing(EquipmentFilePath().empty() ? "\\" + EquipmentSetName() + "\\equipment\\dvteqp.eqp"
                                                  : EquipmentFilePath());

  side_count = static_cast<int16_t>(oob.side_names.size());
  CreateSideArrays();
  OpenUnitNameFile();
  recon_map.Redim(1, map_max_x, map_max_y);
  SideRecord.computer(1) = 0;
  for (int s = 2; s <= side_count; ++s) SideRecord.computer(s) = 1;
  oob_loaded = -1;
  for (int s = 1; s <= side_count; ++s) {
    std::string name = oob.side_names[static_cast<size_t>(s - 1)];
    SideRecord.name(s) = TrimTrailingNullsAndSpaces(name);
  }

  CreateOrderOfBattleNationArrays();
  for (const OrderOfBattleNation& line : oob.nations) {
    NationRecord.name(line.nation) = line.name;
    NationRecord.production_factor(line.nation) = line.production;
    NationRecord.side(line.nation) = line.side;
    NationRecord.tile_id(line.nation) = static_cast<int16_t>(line.tile - 1);
  }

  unit_count = static_cast<int16_t>(oob.units.size());
  CreateUnitTables();
  // Many units share an equipment record: each record is read from the equipment file once, and the
  // later units of its type take the same words and name.
  std::map<int16_t, std::pair<VbTable<int16_t>, std::string>> records_read;
  auto LoadEquipment = [&records_read](int16_t record) {
    const auto found = records_read.find(record);
    if (found != records_read.end()) {
      equipment_record = found->second.first;
      equipment_name = found->second.second;
      return;
    }
    LoadEquipmentRecord(record);
    records_read.emplace(record, std::make_pair(equipment_record, equipment_name));
  };
  for (int16_t a = 1; a <= unit_count; ++a) {
    const OrderOfBattleUnit& item = oob.units[static_cast<size_t>(a - 1)];
    const std::string name = (item.name + std::string(kNameLength, ' ')).substr(0, kNameLength);
    WriteUnitName(a, name);
    unit_table(a, UnitField::mapx) = static_cast<int16_t>(item.random_x ? edge_x : item.mapx);
    unit_table(a, UnitField::mapy) = static_cast<int16_t>(item.random_y ? edge_y : item.mapy);
    LoadEquipment(item.uRec);
    SetUpOrderOfBattleUnit(a, item);
    if (name.find_first_not_of(' ') == std::string::npos) {
      std::string equipment = equipment_name;
      WriteUnitName(a, TrimTrailingNullsAndSpaces(equipment));
    }
  }
  UnitOrd.Redim(unit_count);
  for (int u = 1; u <= unit_count; ++u) UnitOrd(u) = static_cast<uint8_t>(unit_table(u, UnitField::attack_dir5) & 0xFF);

  last_turn = oob.last_turn;
  start_day = oob.start_day;
  start_month = oob.start_month;
  start_year = oob.start_year;
  turn_length = oob.turn_length;
  turn_length_reset = false;
  ComputeEndYear();
  NationRecord.production_factor(0) = oob.first_turn_multiplier;
  day = start_day;
  month = start_month;
  year = start_year;
  current_datetime = DateFromNumbers(start_year, start_month, start_day, 6);
  day = static_cast<int16_t>(current_datetime.Day());

  LoadScenarioHcdFile();
  NationRecord.production.Redim(nation_count);
  for (int n = 1; n <= nation_count; ++n) NationRecord.ai_posture(n) = NationRecord.side(n) == 1 ? 0 : 1;
  for (int j = 1; j <= nation_count; ++j)
    for (int k = 1; k <= nation_count; ++k) {
      if (NationRecord.side(j) == 0 || NationRecord.side(k) == 0) continue;
      if (NationRecord.side(j) == NationRecord.side(k)) alliance_matrix(j, k) = 1;
      else if (politics == 0) war_matrix(j, k) = 1;
    }

  // The national stocks start with half of every unit's fuel and all of its ammunition: by side with
  // side pools of points, by nation with national production.
  for (int u = 1; u <= unit_count; ++u) {
    const int max_fuel = unit_table(u, UnitField::max_fuel);
    const int half = max_fuel < 1 ? 0 : max_fuel / 2;
    int owner = -1;
    if (Prestige_Production == 0) owner = unit_table(u, UnitField::side);
    if (Prestige_Production == 1) owner = unit_table(u, UnitField::nation);
    if (owner < 0 || owner > NationRecord.fuel_stock.Upper() || owner > NationRecord.ammo_stock.Upper()) continue;
    NationRecord.fuel_stock(owner) = ClampToInt32(int64_t{NationRecord.fuel_stock(owner)} + half);
    NationRecord.ammo_stock(owner) = ClampToInt32(int64_t{NationRecord.ammo_stock(owner)} + unit_table(u, UnitField::max_ammo));
  }

  cur_unit = 0;
  BuildAirNavTranArrays();
  for (int s = 0; s <= side_count; ++s) {
    SideRecord.air_transport_used(s) = 0;
    SideRecord.naval_transport_used(s) = 0;
  }
  BuildCarrierList();
  LoadNationTiles();
  LoadWeaponsTable();
}

void StartWindow::load_ob() {
  const std::string path = CheckedGamePath(scenario_folder + oob_file, GamePath(scenario_folder + scenario_file));
  if (!FileExists(path)) throw DataFileError(path + " not found.");
  ApplyOrderOfBattle(ReadOrderOfBattleFile(path, CurrentOrderOfBattleLimits()));
}

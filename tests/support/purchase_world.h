#pragma once
// A small world for the purchase tests: an equipment set of the test's own (records and lists written
// into a program folder of its own), four nations on two sides with nation 1 buying, the date March
// 1948, a map of clear hexes, and every word the purchase rules read set to a known value and given back
// afterwards, so that each test starts from the same state whichever test ran before it.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/computer/computer_nation_values.h"
#include "game/computer/purchase_weights.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/dialogs/debug_switches.h"
#include "game/data/options_file.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/human_move.h"
#include "game/movement/route_field.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/purchase_strength_box.h"
#include "game/turns/game_date.h"
#include "game/commands/orders_menu.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "tests/support/equipment_pair.h"
#include "tests/support/move_world.h"
#include "tests/support/temp_game_folder.h"

// Equipment words a purchase test sets by name.
namespace Eq {
enum : int {
  clss = 1, bomb_load = 10, weapon_range = 13, surface_or_air = 15, move_mode = 16, move_rate = 17, max_fuel = 18,
  max_ammo = 19, cost = 22, rel_month = 27, rel_year = 28, last_year = 29, passenger_type = 30, eng_v = 35, tech = 36,
  cap = 41, n1 = 44, n2 = 45,
};
}

// A record of the test's equipment set: a type of `clss` costing `cost`, released in `rel_month` /
// `rel_year` and offered until `last_year`, of nations n1 / n2, with further words.
inline PairRecord Equipment(const std::string& name, int clss, int cost, int rel_month = 1, int rel_year = 1940,
                            std::map<int, int> more = {}) {
  PairRecord record{name, {{Eq::clss, clss}, {Eq::cost, cost}, {Eq::rel_month, rel_month}, {Eq::rel_year, rel_year},
                           {Eq::last_year, 1950}, {Eq::move_mode, 3}, {Eq::move_rate, 3}}};
  for (const auto& [word, value] : more) record.fields[word] = value;
  return record;
}

// A list file's text: its title, then each class heading with its numbers and "-1", CR LF after each.
inline std::string ListText(const std::vector<std::pair<std::string, std::vector<int>>>& classes, const std::string& title = "List") {
  std::string text = title + "\r\n";
  for (const auto& [heading, numbers] : classes) {
    text += heading + "\r\n";
    for (int n : numbers) text += std::to_string(n) + "\r\n";
    text += "-1\r\n";
  }
  return text;
}

// Leaves no purchase behind for the next test: the list, the selection, the template's name, the
// transport chosen and the placement field's tag.
inline void ForgetPurchase() {
  ClearPurchaseEquipmentList();
  purchase_count = 0;
  class_allowance_copy.Erase();
  captured_equipment_nations.Erase();
  chosen_equipment.Redim(kPurchaseColumnMax);
  chosen_transport.Redim(kPurchaseColumnMax);
  new_unit_name.clear();
  new_transport_equipment = 0;
  new_unit_pending = 0;
  purchase_strength_text = "10";
  maze_kind = MazeKind::none;
}

class PurchaseWorld : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    SetInstantWaits(true);
    Keep(Prestige_Production, 1);
    Keep(Allied_Equipment_Purchase, 0);
    Keep(New_Unit_Placement, 0);
    Keep(New_Unit_Training, 0);
    Keep(Supply_Rules, 0);
    Keep(unused_option, 0);
    Keep(Naval_Transport, uint8_t{1});
    Keep(Weather_Rules, uint8_t{0});
    Keep(ai_experience_bonus, 0);
    Keep(ai_submode, uint8_t{0});
    Keep(year, 1948);
    Keep(month, 3);
    Keep(year_cap, 1950);
    Keep(turn_length, 1.0);
    Keep(turn, 3);
    Keep(scenario_type, 1);
    Keep(computer_busy, 0);
    Keep(free_purchase, 0);
    Keep(debug_mode, 0);
    Keep(map_click_mode, 0);
    Keep(purchase_base_unit, 0);
    Keep(dialog_kind, 0);
    Keep(command_state, 0);
    Keep(new_unit_pending, 0);
    Keep(new_transport_equipment, 0);
    Keep(hex_scale, 1);
    Keep(ground_condition, 0);
    Keep(generic_partisan, 0);
    Keep(last_class_index, uint8_t{20});
    Keep(maze_kind, int{MazeKind::none});
    Keep(purchase_strength_text, std::string("10"));
    Keep(history_file, std::string());
    Keep(message_text, std::string());
    Keep(equipment_set, std::string());
    research_table.Redim(20, 14);
    OpenUnitNameFile();
    MakeWorld({});
  }

  void TearDown() override {
    for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
    ResetTestHooks();
    CloseAllFiles();
    EraseAllGameTables();
    ForgetPurchase();
    for (VbTable<int16_t>* table : {&research_table, &purchase_weights, &hangar_table}) table->Erase();
    move_costs.Erase();
    move_mode_uses_fuel.Erase();
    equipment_record.Redim(45);
    unit_count = side_count = objective_count = 0;
    current_side = current_nation = 0;
    cur_unit = 0;
    SetInstantWaits(false);
  }

  // A world of 8 x 8 clear hexes held by nation 1 with the given units (standing off the map): nations
  // 1 and 2 allied on side 1, nations 3 and 4 on side 2 at war with them; nation 1 and side 1 to move,
  // played by a person.
  void MakeWorld(const std::vector<WorldUnit>& units, int nations = 4) {
    MakeMoveWorld(8, 8, units);
    nation_count = static_cast<uint8_t>(nations);
    CreateNationsFileArrays();
    CreateOrderOfBattleNationArrays();
    CreateSideArrays();
    const char* names[] = {"", "Alvora", "Belmark", "Corvenia", "Drusia"};
    for (int n = 1; n <= nations; ++n) {
      NationRecord.name(n) = n < 5 ? names[n] : "Nation" + std::to_string(n);
      NationRecord.side(n) = static_cast<uint8_t>(n <= 2 ? 1 : 2);
      NationRecord.home_code(n) = static_cast<int16_t>(n);
    }
    for (int a = 1; a <= nations; ++a)
      for (int b = 1; b <= nations; ++b) {
        const bool same_side = NationRecord.side(a) == NationRecord.side(b);
        alliance_matrix(a, b) = same_side ? 1 : 0;
        war_matrix(a, b) = same_side ? 0 : 1;
      }
    SideRecord.name(1) = "North";
    SideRecord.name(2) = "South";
    SideRecord.computer(1) = 0;
    SideRecord.computer(2) = 1;
    weather_map.Redim(map_max_x, map_max_y);
    current_side = 1;
    current_nation = 1;
  }

  // Writes the equipment set's e-file and names file.
  void WriteEquipment(const std::vector<PairRecord>& records) {
    folder_.Write("default/equipment/dvteqp.eqp", EfileBytes(records));
    folder_.Write("default/equipment/dvteqp.txt", NamesBytes(records));
  }
  // Writes a list file of the set.
  void WriteList(const std::string& file, const std::string& text) { folder_.Write("default/equipment/" + file, text); }
  // Deletes a list file of the set.
  void RemoveList(const std::string& file) { std::filesystem::remove(folder_.Path() + "/default/equipment/" + file); }

  // Clears the list and loads `nation`'s own list as current_nation; the record numbers of the rows.
  static std::vector<int> OwnRows(int nation = 1) {
    current_nation = static_cast<int16_t>(nation);
    ClearPurchaseEquipmentList();
    LoadPurchaseEquipmentList(PurchaseListMode::own, static_cast<int16_t>(nation));
    return Rows();
  }
  // The record numbers of the rows, in order.
  static std::vector<int> Rows() {
    std::vector<int> rows;
    for (int r = 1; r <= purchase_count; ++r) rows.push_back(purchase_list(kPurchaseColumnMax, r));
    return rows;
  }
  // Column `column` of the first row of record n (-1 when the list lacks it).
  static int Column(int n, int column) {
    for (int r = 1; r <= purchase_count; ++r)
      if (purchase_list(kPurchaseColumnMax, r) == n) return purchase_list(column, r);
    return -1;
  }
  // The name of the first row of record n ("" when the list lacks it).
  static std::string RowName(int n) {
    for (int r = 1; r <= purchase_count; ++r)
      if (purchase_list(kPurchaseColumnMax, r) == n) return purchase_names(r);
    return "";
  }

  // Sets `value` for the test and gives back the value it had afterwards.
  template <class T, class V>
  void Keep(T& global, V value) {
    restore_.push_back([&global, kept = global] { global = kept; });
    global = static_cast<T>(value);
  }

  TempGameFolder folder_;

 private:
  std::vector<std::function<void()>> restore_;
};

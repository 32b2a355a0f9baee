#pragma once
// A small two-side world for the turn cycle's tests: an 8 x 6 map of clear hexes (the sight and reach
// world), nations 1 and 2 ("Alvora", "Estrava") on side 1 "North" against nation 3 ("Belmark") on side
// 2 "South", a scenario title and start date, and the main map window loaded over it with plain
// picture sheets. Instant mode is on; every modal window that shows is recorded and closed (the
// confirmation window answers from a script), so a test can play turns as a table of steps.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/computer_sides.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/order_of_battle.h"
#include "game/data/reference_files.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/dialogs/casualties_window.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/player_control_window.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/movement/carrier_decks.h"
#include "game/movement/supply_flood.h"
#include "game/turns/game_date.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"
#include "tests/support/drawing_sheets.h"
#include "tests/support/equipment_pair.h"
#include "tests/support/sight_and_reach_world.h"
#include "tests/support/temp_game_folder.h"

// What a modal window showed: its kind and the text a player read in it.
struct ShownWindow {
  std::string window;  // "message", "confirmation", "player control", "casualties" or "other"
  std::string text;    // the message window's text, or the confirmation's question
  int16_t kind = 0;    // the message window's kind (200 victory, 201 defeat), the confirmation's kind
};

class TurnWorld : public testing::Test {
 protected:
  void SetUp() override {
    ResetTestHooks();
    // The world's rules are the plain ones (no supply phase, no autosave ...) and its tables its own,
    // whatever options and reference files an earlier test's game read.
    ClearGameOptions();
    ForgetReferenceData();
    SetInstantMode(true);
    SeedRandom(7);
    folder.Write("dvtlabel.txt", "");
    CreateFolder(GamePath("\\sav"));
    drawing_sheets::LoadDrawingSheets();
    OnModalShown([this](Form& form) { Record(form); });
  }
  void TearDown() override {
    ResetTestHooks();
    CloseAllFiles();
    DeleteBackBuffers();
    EraseAllGameTables();
    SetInstantMode(false);
    unit_count = side_count = 0;
    objective_count = airfield_count = 0;
    current_side = current_nation = 0;
    turn = last_turn = 0;
    scenario_type = 0;
    dialog_kind = dialog_answer = 0;
    computer_busy = 0;
    AutoSave = 0;
    Supply_Rules = 0;
    Leader_Command_Control = 0;
    politics = 0;
    pbem_mode = 0;
    deployment_pending = 0;
    return_to_start = 0;
    objective_selection = objectives_to_select = 0;
    display_filter = 0;
    scenario_file.clear();
    scenario_title.clear();
    turn_length = 0;
    // A test that went back to the start window leaves what it read there behind.
    ClearGameOptions();
    ForgetReferenceData();
  }
  // No reference tables and no generic equipment numbers, as before a start window reads them.
  static void ForgetReferenceData() {
    FreeReferenceTables();
    generic_depot = generic_id2 = generic_partisan = generic_rail = 0;
    generic_build1 = generic_build2 = generic_build3 = generic_build4 = generic_id9 = 0;
  }

  // Makes the world with `units` (unit 1 first, each standing where listed or off the map with x -1),
  // sides 1 and 2 played by a person (`north_computer` / `south_computer` hand them to the computer),
  // turn 0 before the first side, 14 turns of one day from 12 March 1948, and the main map window.
  struct Placed {
    WorldUnit unit;
    int x = -1, y = -1;
  };
  void Make(const std::vector<Placed>& placed, bool north_computer = false, bool south_computer = false) {
    std::vector<WorldUnit> units;
    for (const Placed& p : placed) units.push_back(p.unit);
    MakeSightAndReachWorld(8, 6, units);
    for (auto* grid : {&tile_map, &supply_map}) grid->Redim(map_max_x, map_max_y);
    contour_map.Redim(map_max_x, map_max_y);
    original_terrain_map.Redim(map_max_x, map_max_y, kTerrainLayerMax);
    NationRecord.name(1) = "Alvora";
    NationRecord.name(2) = "Estrava";
    NationRecord.name(3) = "Belmark";
    NationRecord.display_order.Redim(nation_count);
    for (int n = 1; n <= nation_count; ++n) NationRecord.display_order(n) = static_cast<int16_t>(n);
    SideRecord.name(1) = "North";
    SideRecord.name(2) = "South";
    SideRecord.computer(0) = 1;
    SideRecord.computer(1) = north_computer ? 1 : 0;
    SideRecord.computer(2) = south_computer ? 1 : 0;
    for (int n = 1; n <= nation_count; ++n) {
      const uint8_t computer = SideRecord.computer(NationRecord.side(n)) > 0 ? 1 : 0;
      NationRecord.ai_posture(n) = computer;
      NationRecord.political_leader(n) = NationRecord.strategic_commander(n) = NationRecord.tactical_command(n) = computer;
    }
    NationRecord.rail_moves_used.Redim(nation_count);
    NationRecord.turn_countdown.Redim(nation_count);
    for (int u = 1; u <= unit_count; ++u) {
      unit_table(u, UnitField::side) = NationRecord.side(unit_table(u, UnitField::nation));
      const Placed& p = placed[static_cast<size_t>(u - 1)];
      if (p.x >= 0) PlaceUnitInHex(static_cast<int16_t>(p.x), static_cast<int16_t>(p.y), static_cast<int16_t>(u));
    }
    month_names.Redim(12);
    const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) month_names(m) = names[m - 1];
    scenario_title = "Test Shore";
    scenario_file = "test_shore.scn";
    scenario_home_folder.clear();
    scenario_folder = "\\scenario\\";
    turn = 0;
    last_turn = 14;
    start_day = 12;
    start_month = 3;
    start_year = 1948;
    turn_length = 1;
    day = 12;
    month = 3;
    year = 1948;
    current_datetime = DateFromNumbers(1948, 3, 12, 6);
    current_side = 0;
    current_nation = 0;
    objective_count = 0;
    objectives.Redim(0, 5);
    airfield_count = 0;
    airfields.Redim(0, 3);
    BuildHexPixelTable();
    Form1->Show();
    shown.clear();
  }

  // The world's own equipment set in its folder: the records (record 0 first), their names, and the list
  // "basic.eqs" every nation buys from.
  void WriteEquipmentSet(const std::vector<PairRecord>& records, const std::string& list) {
    folder.Write("default/equipment/dvteqp.eqp", EfileBytes(records));
    folder.Write("default/equipment/dvteqp.txt", NamesBytes(records));
    folder.Write("default/equipment/basic.eqs", list);
  }
  // Unit u as a scenario's order of battle sets it up from equipment record r, its class the record's:
  // the unit's strength, side, nation, links and experience as they stand, its own equipment copy and
  // the words the unit table carries, ammunition and fuel at their most, in Good Order. Unlike a unit of
  // the order of battle it stays where Make placed it, is at full strength, arrived and seen.
  static void Equip(int u, int r) {
    auto field = [u](int f) { return unit_table(u, f); };
    LoadEquipmentRecord(static_cast<int16_t>(r));
    OrderOfBattleUnit line;
    line.strength = field(UnitField::strength);
    line.entrenchment = field(UnitField::entrenchment);
    line.side = field(UnitField::side);
    line.nation = field(UnitField::nation);
    line.uRec = static_cast<int16_t>(r);
    line.exp = field(UnitField::exp);
    line.trans1 = field(UnitField::trans1);
    line.trans2 = field(UnitField::trans2);
    line.cmdr = field(UnitField::cmdr);
    line.clss = equipment_record(1);
    const int16_t status = field(UnitField::status);
    SetUpOrderOfBattleUnit(static_cast<int16_t>(u), line);
    unit_table(u, UnitField::status) = status;
    unit_table(u, UnitField::full_strength) = unit_table(u, UnitField::strength);
    unit_table(u, UnitField::spotted) = 1;
  }
  // Adds objective row objective_count + 1 at (x, y): terrain `terrain`, held by `owner` (its home
  // nation too) for 5 turns, of objective kind `kind` (above 1 important).
  static void AddObjective(int x, int y, int owner, uint8_t terrain, uint8_t kind = 2) {
    const int k = objective_count + 1;
    objectives.RedimPreserve(k, 5);
    objective_count = static_cast<int16_t>(k);
    objectives(k, ObjectiveField::x) = static_cast<int16_t>(x);
    objectives(k, ObjectiveField::y) = static_cast<int16_t>(y);
    objectives(k, ObjectiveField::owner) = static_cast<int16_t>(owner);
    objectives(k, ObjectiveField::owner_side) = NationRecord.side(owner);
    objectives(k, ObjectiveField::home_nation) = static_cast<int16_t>(owner);
    objectives(k, ObjectiveField::turns_held) = 5;
    terrain_map.Cell(x, y, 0) = terrain;
    control_map.Cell(x, y, 0) = static_cast<uint8_t>(owner);
    control_map.Cell(x, y, 1) = kind;
  }

  // The texts of the modal windows of one kind that showed, in order.
  std::vector<std::string> Texts(const std::string& window) const {
    std::vector<std::string> texts;
    for (const ShownWindow& w : shown)
      if (w.window == window) texts.push_back(w.text);
    return texts;
  }
  // How many modal windows of one kind showed.
  int Count(const std::string& window) const { return static_cast<int>(Texts(window).size()); }

  TempGameFolder folder;
  std::vector<ShownWindow> shown;         // every modal window that showed, in order
  std::vector<bool> confirmation_answers;  // the answers of the next confirmation windows (true yes)
  std::function<void(Form&)> on_window;    // run first on each modal window, when set

 private:
  void Record(Form& form) {
    if (on_window) on_window(form);
    if (!form.Loaded()) return;
    if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
      shown.push_back({"confirmation", question->Label1->Caption(), question->Kind()});
      const bool yes = !confirmation_answers.empty() && confirmation_answers.front();
      if (!confirmation_answers.empty()) confirmation_answers.erase(confirmation_answers.begin());
      Label& button = yes ? *question->Label3 : *question->Label2;
      MouseDownOn(button, vbLeftButton, 4, 4);
      MouseUpOn(button, vbLeftButton, 4, 4);
      return;
    }
    if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
      shown.push_back({"message", message->Label2->Caption(), message->Kind()});
    } else if (dynamic_cast<PlayerControlWindow*>(&form)) {
      shown.push_back({"player control", "", 0});
    } else if (dynamic_cast<CasualtiesWindow*>(&form)) {
      shown.push_back({"casualties", "", 0});
    } else {
      shown.push_back({"other", form.Caption(), 0});
    }
    form.Unload();
  }
};

// Builders that grow the turn world for the computer's air and sea steps. They work on the world that
// TurnWorld::Make built; the units themselves are listed to Make and fitted here.

// Turns the hexes of columns x0..x1, rows y0..y1 into sea: water body `water` (a land mass of its own),
// held by nobody.
inline void AddTurnWorldSea(int x0, int x1, int y0, int y1, int16_t water) {
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      terrain_map.Cell(x, y, 0) = Terrain::sea;
      land_mass(x, y) = water;
      control_map.Cell(x, y, 0) = 0;
    }
}

// Puts an objective of `owner` on (x, y): terrain `terrain`, the hex held by the owner and an objective
// row held for 5 turns. Returns the objective's row.
inline int AddTurnWorldObjective(int x, int y, int owner, uint8_t terrain) {
  terrain_map.Cell(x, y, 0) = terrain;
  control_map.Cell(x, y, 0) = static_cast<uint8_t>(owner);
  control_map.Cell(x, y, 1) = 1;
  return AppendObjectiveRow(x, y, owner);
}

// Puts an airfield objective of `owner` on (x, y): the airfield terrain, the hex held by the owner, an
// objective row held for 5 turns and a row of the airfield table for the owner's side. Returns the
// objective's row.
inline int AddTurnWorldAirfield(int x, int y, int owner) {
  const int o = AddTurnWorldObjective(x, y, owner, Terrain::airfield);
  const int a = ++airfield_count;
  airfields.RedimPreserve(a, 3);
  airfields(a, AirfieldField::side) = NationRecord.side(owner);
  airfields(a, AirfieldField::x) = static_cast<int16_t>(x);
  airfields(a, AirfieldField::y) = static_cast<int16_t>(y);
  airfields(a, AirfieldField::turns_held) = 5;
  return o;
}

// What a unit of the turn world needs to move and fight: its move mode and rate, fuel and weapon range,
// and the target type and the soft, hard, air and naval attack words of its equipment.
struct TurnWorldKit {
  int16_t mode = 0;
  int move_rate = 0, fuel = 0, range = 1;
  int target_type = 0;
  int soft = 0, hard = 0, air = 0, naval = 0;
};
// Fits unit u with `kit`: full fuel and 5 rounds of ammunition, at full strength, arrived on turn 1 and
// seen.
inline void FitTurnWorldUnit(int u, const TurnWorldKit& kit) {
  SetUnitFields(u, {{UnitField::move_mode, kit.mode}, {UnitField::move_rate, kit.move_rate}, {UnitField::fuel, kit.fuel},
                    {UnitField::max_fuel, kit.fuel}, {UnitField::weapon_range, kit.range}, {UnitField::ammo, 5},
                    {UnitField::max_ammo, 5}, {UnitField::full_strength, unit_table(u, UnitField::strength)},
                    {UnitField::EnterTurn, 1}, {UnitField::spotted, 1}, {UnitField::soft_attack, kit.soft}});
  SetEquipmentWords(u, {{2, kit.soft}, {3, kit.hard}, {4, kit.air}, {5, kit.naval}, {9, kit.target_type}, {16, kit.mode}});
}

// Gives carrier c a deck of `capacity` strength points (its own row of the carrier table) and makes it
// the commander of its air group, as a carrier names itself.
inline void AddTurnWorldDeck(int c, int capacity) {
  const int row = hangar_table.empty() ? 1 : hangar_table(0, 0) + 1;
  if (hangar_table.empty())
    hangar_table.Redim(row, 2);
  else
    hangar_table.RedimPreserve(row, 2);
  hangar_table(0, 0) = static_cast<int16_t>(row);
  hangar_table(row, 0) = static_cast<int16_t>(c);
  hangar_table(row, 1) = 0;
  hangar_table(row, 2) = static_cast<int16_t>(capacity);
  unit_table(c, UnitField::cmdr) = static_cast<int16_t>(c);
}

// Puts a port objective of `owner` on (x, y): the port terrain, the hex held by the owner and an
// objective row held for 5 turns. Returns the objective's row.
inline int AddTurnWorldPort(int x, int y, int owner) { return AddTurnWorldObjective(x, y, owner, Terrain::port); }

// Spreads the supply field of the side to move from a source on (x, y) over `radius` rings, with
// `depot_reach` as the farthest value a depot serves.
inline void AddTurnWorldSupplyField(int x, int y, int16_t radius, int16_t depot_reach) {
  depot_fuel_max = depot_reach;
  int16_t sx = static_cast<int16_t>(x), sy = static_cast<int16_t>(y);
  FloodSupplyMap(sx, sy, radius);
}

// Plays the computer's sides of turn 3 from seed 2026, with the instant mode `instant`, then leaves the
// instant mode on: the seeded turns are played with it on and off and must come out alike.
inline void PlaySeededComputerTurn(bool instant) {
  turn = 3;
  SetInstantMode(instant);
  SeedRandom(2026);
  RunComputerSides();
  SetInstantMode(true);
}

// The given fields of every unit from `first` on, as "unit:field,field, ".
inline std::string DescribeUnitsFrom(int first, std::initializer_list<int> fields) {
  std::string state;
  for (int u = first; u <= unit_count; ++u) {
    state += std::to_string(u) + ":";
    for (int field : fields) state += std::to_string(unit_table(u, field)) + ",";
    state += " ";
  }
  return state;
}

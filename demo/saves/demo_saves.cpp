// demo_saves GAME_FOLDER: writes the demo folder's saved game and e-mail turn of the Salt Coast with the
// game's own save code, so that the start window's " Saved" and " Email Moves" lists are not empty; then
// moves the first units of the landing inland and exports the game as the scenario "Salt Coast Beachhead"
// with the game's own scenario export (its description comes from sources/start/descriptions.txt).

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/data/common_services.h"
#include "game/data/game_state.h"
#include "game/data/side_files.h"
#include "game/data/hex_stacks.h"
#include "game/data/scenario_export.h"
#include "game/data/save_names.h"
#include "game/data/save_window.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/purchase_strength_box.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

namespace {

// Saves the running game as `name` with `extension` under "\sav\", with its description beside it.
bool SaveAs(const std::string& name, const std::string& extension) {
  const std::string path = SavedGamePath(name, extension);
  if (!SaveRunningGame(path)) return false;
  WriteSavedGameDescription(path);
  return true;
}

// True when unit u stands on the map of the landing's side, on the ground and aboard nothing, and may
// be moved inland.
bool StandsOnTheBeach(int16_t u, int side) {
  auto field = [u](int f) { return unit_table(u, f); };
  return field(UnitField::side) == side && field(UnitField::status) == 0 && field(UnitField::surface_or_air) == 0 &&
         field(UnitField::carrier) == 0 && field(UnitField::strength) >= 1;
}

// The first moves of the landing: up to four of the side's ground units on the beach go one column
// inland, where the hex there is land with room for them. A unit goes with its partner of the same hex
// (the riflemen with the trucks they ride, which name each other), as one move: a unit of the exported
// scenario names a partner that stands beside it, so that it can mount and ride it.
void MoveTheLandingInland(int side) {
  int moves = 0;
  std::vector<bool> inland(static_cast<size_t>(unit_count) + 1, false);
  for (int16_t u = 1; u <= unit_count && moves < 4; ++u) {
    const int16_t x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    if (inland[static_cast<size_t>(u)] || !StandsOnTheBeach(u, side) || x >= map_max_x || terrain_map(x + 1, y, 0) == 0)
      continue;
    std::vector<int16_t> group = {u};
    for (int16_t v = 1; v <= unit_count; ++v)
      if (v != u && (unit_table(u, UnitField::trans1) == v || unit_table(v, UnitField::trans1) == u) && StandsOnTheBeach(v, side) &&
          unit_table(v, UnitField::mapx) == x && unit_table(v, UnitField::mapy) == y)
        group.push_back(v);
    const int16_t to_x = static_cast<int16_t>(x + 1), to_y = y;
    // The stacking limit counts the units below class 18 (no depots, trains, leaders or headquarters).
    int strength = 0;
    auto count = [&strength](int v) {
      if (unit_table(v, UnitField::clss) < 18) strength += unit_table(v, UnitField::strength);
      return false;
    };
    AnyUnitInChain(ground_stack(to_x, to_y), count);
    for (const int16_t v : group) count(v);
    if (strength > stack_limit) continue;
    for (const int16_t v : group) {
      UnlinkUnitFromHex(v);
      PlaceUnitInHex(to_x, to_y, v);
      unit_table(v, UnitField::moved) = 1;
      inland[static_cast<size_t>(v)] = true;
    }
    ++moves;
  }
}

// The bombed hexes of the coast road west of Velm and of the spur to Kestrel Field, and their damage:
// the first keeps its roads cut for a few turns, the second reopens them at the next repairs.
struct BombedHex {
  int16_t x, y;
  uint8_t damage;
};
constexpr BombedHex kBombedHexes[] = {{9, 9, 210}, {10, 11, 40}};
constexpr int kTankClass = 1, kFighterClass = 8, kCarrierClass = 14;
constexpr uint8_t kRoadLink = 1;

// True when a unit of class `clss` with strength stands on hex (x, y).
bool ClassInHex(int clss, int16_t x, int16_t y) {
  for (int v = 1; v <= unit_count; ++v)
    if (unit_table(v, UnitField::clss) == clss && unit_table(v, UnitField::strength) > 0 &&
        unit_table(v, UnitField::status) >= 0 && unit_table(v, UnitField::mapx) == x && unit_table(v, UnitField::mapy) == y)
      return true;
  return false;
}

// The wear of the first days of the landing.
void WearTheBattle() {
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::strength) <= 0 || unit_table(u, UnitField::status) < 0) continue;
    const int clss = unit_table(u, UnitField::clss);
    if (clss == kTankClass) unit_table(u, UnitField::fuel) = static_cast<int16_t>(unit_table(u, UnitField::max_fuel) / 2);
    if (clss == kFighterClass && ClassInHex(kCarrierClass, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)))
      unit_table(u, UnitField::fuel) = static_cast<int16_t>(unit_table(u, UnitField::move_rate) / 2);
  }
  for (const BombedHex& hex : kBombedHexes) {
    WriteBombDamage(hex.x, hex.y, hex.damage);
    for (int d = 1; d <= kTerrainLayerMax; ++d)
      if (terrain_map(hex.x, hex.y, d) == kRoadLink) terrain_map.Cell(hex.x, hex.y, d) = 0;
  }
}

// The unit named `name` (its 20-character name without the trailing blanks); 0 when none.
int16_t UnitCalled(const std::string& name) {
  for (int16_t u = 1; u <= unit_count; ++u) {
    std::string unit_name = ReadUnitName(u);
    if (TrimTrailingNullsAndSpaces(unit_name) == name) return u;
  }
  return 0;
}

// A fighter squadron crated aboard the freighter Transport Vess, a copy of the Meridian's fighters at
// full strength: carried (status -1) at the freighter's hex, in no hex chain and no part of the
// freighter's load chain, linked both ways as a naval transport and what it carries are (its
// carrier and transport the freighter, the freighter's transport link the squadron). A scenario cannot
// start a unit aboard, so the squadron is the save's own. Returns false when the freighter or the
// fighters are missing.
bool CrateAFighterAboardTheFreighter() {
  constexpr int16_t kSwiftFighter = 15, kFullStrength = 8;
  const int16_t vess = UnitCalled("Transport Vess"), fighters = UnitCalled("Meridian Air Group");
  if (vess == 0 || fighters == 0) return false;
  const int16_t x = unit_table(vess, UnitField::mapx), y = unit_table(vess, UnitField::mapy);
  CreateUnitForRules(fighters, kSwiftFighter, x, y, kFullStrength);
  const int16_t crate = cur_unit;
  cur_unit = 0;
  if (crate == 0) return false;
  WriteUnitName(crate, "Crated Fighters");
  UnlinkUnitFromHex(crate);
  for (const auto& [field, value] : {std::pair{UnitField::status, int16_t{-1}}, {UnitField::carrier, vess},
                                     {UnitField::trans1, vess}, {UnitField::cmdr, int16_t{0}}, {UnitField::moved, int16_t{0}},
                                     {UnitField::fired, int16_t{0}}, {UnitField::mapx, x}, {UnitField::mapy, y}})
    unit_table(crate, field) = value;
  // Copied from fighters that have flown, the crate takes the full tanks and magazines of new aircraft.
  unit_table(crate, UnitField::fuel) = unit_table(crate, UnitField::max_fuel);
  unit_table(crate, UnitField::ammo) = unit_table(crate, UnitField::max_ammo);
  unit_table(vess, UnitField::trans1) = crate;
  return true;
}

// Estrava's first tanks: a squadron of its Warden Tank, still bearing the equipment's name, in the first
// empty city that Estrava or an ally holds (where the upgrade button works), and one research point of
// the tank class on the hard attack, so that the upgrade window shows a refit with an improved row, its
// price and the rename to the improved mark.
bool AddWardenTankSquadron(int16_t estrava) {
  constexpr int16_t kWardenTank = 34;
  constexpr int kHardAttackWord = 3;
  constexpr int kCity = 5;
  int16_t x = -1, y = -1;
  for (int16_t cx = 0; cx <= map_max_x && x < 0; ++cx)
    for (int16_t cy = 0; cy <= map_max_y && x < 0; ++cy) {
      const int holder = control_map(cx, cy, 0);
      if (terrain_map(cx, cy, 0) == kCity && ground_stack(cx, cy) == 0 && holder >= 1 && holder <= nation_count &&
          (holder == estrava || alliance_matrix(estrava, holder) == 1)) {
        x = cx;
        y = cy;
      }
    }
  if (x < 0) return false;
  // Bought as a person buys it, from Estrava's own list, and given to it: the points stay.
  current_nation = estrava;
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, estrava);
  int16_t row = 1;
  while (row <= purchase_count && purchase_list(kPurchaseColumnMax, row) != kWardenTank) ++row;
  if (row > purchase_count) return false;
  SelectEquipmentType(row);
  purchase_strength_text = "10";
  BuildPurchasedUnit();
  const int32_t points = NationRecord.production_points(estrava);
  PlaceNewUnit(x, y);
  NationRecord.production_points(estrava) = points;
  const int16_t tank = cur_unit;
  if (tank == 0 || unit_table(tank, UnitField::uRec) != kWardenTank) return false;
  unit_table(tank, UnitField::moved) = 0;
  unit_table(tank, UnitField::moves_used) = 0;
  unit_table(tank, UnitField::fired) = 0;
  cur_unit = 0;
  ClearPurchaseEquipmentList();
  NationRecord.rd_points(estrava, kTankClass, kHardAttackWord) = 1;
  return true;
}

// The Estravan campaign in its second turn, Estrava to buy: the deployment over, production points in
// hand, and the nearest city and port to its rifles held three turns, so that the purchase window has
// hexes to light. Returns false when the game could not be started or saved.
bool SaveEstravaSecondTurn() {
  scenario_folder = "\\scenario\\dvqx\\";
  campaign_flag = -1;
  if (!Form4->Start_Scenario("estrava_campaign1.scn")) return false;
  PlaceWaitingUnits(2);
  int16_t estrava = 1;
  while (estrava <= nation_count && NationRecord.name(estrava) != "Estrava") ++estrava;
  if (estrava > nation_count) return false;
  turn = 2;
  current_nation = estrava;
  current_side = NationRecord.side(estrava);
  NationRecord.production_points(estrava) = 1200;
  bool city = false, port = false;
  for (int k = 1; k <= objective_count; ++k) {
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    const int terrain = terrain_map(x, y, 0);
    bool take = false;
    if (terrain == 5 && !city) take = city = true;
    else if (terrain == 14 && !port) take = port = true;
    if (!take) continue;
    objectives(k, ObjectiveField::owner) = estrava;
    objectives(k, ObjectiveField::owner_side) = current_side;
    objectives(k, ObjectiveField::turns_held) = 3;
    control_map.Cell(x, y, 0) = estrava;
  }
  return city && port && AddWardenTankSquadron(estrava) && SaveAs("estrava_turn2", ".sav");
}

// Crossing at Velm at its last turn, Belmark to move and both sides played by persons: Belmark holds the
// primary objectives, the oil wells and every objective its units stand on, Alvora the other secondary
// ones, so that ending the turn shows "Alvoran Armour Force: Loss" and "Belmark River Command: Minor
// Victory". Returns false when the game could not be started or saved.
bool SaveVelmLastTurn() {
  scenario_folder = "\\scenario\\";
  campaign_flag = 0;
  if (!Form4->Start_Scenario("velm_crossing.scn")) return false;
  PlaceWaitingUnits(2);
  // Every reinforcement due by the last turn has come on as in play: each side's at its turn, by the
  // arrival rule (round an enemy that holds its entry hex, on to the nearest hex with room).
  for (turn = 2; turn <= last_turn; ++turn)
    for (current_side = 1; current_side <= side_count; ++current_side) ArriveReinforcements();
  turn = last_turn;
  current_side = 2;
  current_nation = 2;
  for (int s = 1; s <= side_count; ++s) SideRecord.computer(s) = 0;
  auto belmark_stands_on = [](int x, int y) {
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::side) == 2 && unit_table(u, UnitField::status) == 0 &&
          unit_table(u, UnitField::strength) > 0 && unit_table(u, UnitField::mapx) == x && unit_table(u, UnitField::mapy) == y)
        return true;
    return false;
  };
  for (int k = 1; k <= objective_count; ++k) {
    const int x = objectives(k, ObjectiveField::x), y = objectives(k, ObjectiveField::y);
    const int16_t holder = control_map(x, y, 1) >= 2 || belmark_stands_on(x, y) ? 2 : 1;
    objectives(k, ObjectiveField::owner) = holder;
    objectives(k, ObjectiveField::owner_side) = holder;
    objectives(k, ObjectiveField::turns_held) = 3;
    control_map.Cell(x, y, 0) = static_cast<uint8_t>(holder);
  }
  return SaveAs("velm_last_turn", ".sav");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[2] : "";
  if (argc != 2 && !(argc == 3 && (mode == "estrava" || mode == "velm"))) {
    std::fprintf(stderr, "usage: demo_saves GAME_FOLDER [estrava | velm]\n");
    return 2;
  }
  StartHeadlessApplication(argc, argv);
  SetProgramFolder(argv[1]);
  // Every build writes the same saves and exported scenario: the openings draw from a fixed seed, not
  // from the clock.
  PinRandomizeClock(true);
  Form4->Show();
  if (argc == 3) {
    // The arrivals of the battle's turns are told, as in play; any other message is a fault.
    const bool saved = (mode == "velm" ? SaveVelmLastTurn() : SaveEstravaSecondTurn()) &&
                       std::all_of(ShownBoxes().begin(), ShownBoxes().end(),
                                   [](const ShownBox& box) { return box.prompt == "Re-inforcements have arrived."; });
    CloseAllFiles();
    for (const char* scratch : {"\\bomb.dat", "\\unitnames.dat", "\\weather.dat"}) DeleteFile(GamePath(scratch));
    if (!saved) {
      for (const ShownBox& box : ShownBoxes()) std::fprintf(stderr, "demo_saves: %s\n", box.prompt.c_str());
      std::fprintf(stderr, "demo_saves: the %s save was not written\n", mode.c_str());
      return 1;
    }
    return 0;
  }
  bool saved = Form4->Start_Scenario("salt_coast.scn");
  if (saved) {
    // The first turn after both sides deployed: every unit that arrives at once is on the map.
    PlaceWaitingUnits(2);
    turn = 1;
    current_side = 1;
    campaign_flag = 0;
    WearTheBattle();
    saved = CrateAFighterAboardTheFreighter() && SaveAs("salt_coast_turn1", ".sav");
    pbem_mode = -1;
    saved = saved && SaveAs(DefaultEmailName(), ".eml");
    pbem_mode = 0;
  }
  // The export says what it wrote in two messages; any other message is a fault.
  bool exported = false;
  if (saved && ShownBoxes().empty()) {
    MoveTheLandingInland(1);
    exported = CreateScn("salt_coast_beachhead") && ShownBoxes().size() == 2;
  }
  // The game's scratch files of the scenario start are not part of the folder.
  CloseAllFiles();
  for (const char* scratch : {"\\bomb.dat", "\\unitnames.dat", "\\weather.dat"}) DeleteFile(GamePath(scratch));
  if (!saved || !exported) {
    for (const ShownBox& box : ShownBoxes()) std::fprintf(stderr, "demo_saves: %s\n", box.prompt.c_str());
    std::fprintf(stderr, "demo_saves: the demo saves and the exported scenario were not written\n");
    return 1;
  }
  return 0;
}

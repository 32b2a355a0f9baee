#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "bench/large_scenario.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/pictures.h"
#include "game/data/scenario_file.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/dialogs/options_file.h"
#include "game/turns/game_date.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/sound/sound.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/game_world.h"
#include "tests/support/temp_game_folder.h"

namespace {

// A copy of the demo folder's battles with the start window loaded on it, as a player starts the game.
class DemoBattle : public testing::Test {
 protected:
  void SetUp() override {
    CopyDemoBattleFiles(folder_.Path());
    ResetTestHooks();
    SetInstantWaits(true);
    SetSoundSilentForTests(true);
    DeleteInterfaceBitmaps();
    equipment_set = "";
    Form4->Show();
    for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "message at start-up: " << box.prompt;
  }
  void TearDown() override {
    ResetTestHooks();
    CloseAllFiles();
    DeleteInterfaceBitmaps();
    EraseAllGameTables();
    SetInstantWaits(false);
    scenario_folder = "\\scenario\\";
    scenario_home_folder.clear();
  }
  // Starts a scenario; every message it shows fails the test.
  void Start(const std::string& name) {
    const size_t before = ShownBoxes().size();
    ASSERT_TRUE(Form4->Start_Scenario(name)) << name;
    for (size_t i = before; i < ShownBoxes().size(); ++i) ADD_FAILURE() << name << ": " << ShownBoxes()[i].prompt;
  }
  // The unit whose name begins with `name`.
  static int Unit(const std::string& name) {
    for (int16_t u = 1; u <= unit_count; ++u)
      if (ReadUnitName(u).rfind(name, 0) == 0) return u;
    ADD_FAILURE() << "no unit " << name;
    return 0;
  }
  // The objective row at hex (x, y).
  static int ObjectiveAt(int x, int y) {
    for (int k = 1; k <= objective_count; ++k)
      if (objectives(k, ObjectiveField::x) == x && objectives(k, ObjectiveField::y) == y) return k;
    ADD_FAILURE() << "no objective at " << x << "," << y;
    return 0;
  }
  TempGameFolder folder_;
};

TEST_F(DemoBattle, TheSaltCoastOpensWithItsSidesNationsUnitsAndMap) {
  Start("salt_coast.scn");
  const int marines = Unit("3rd Marine Rifles"), freighter = Unit("Transport Vess"), lancers = Unit("Alvoran Lancer");
  const int staff = Unit("Expedition Staff"), marr = Unit("Colonel Ilse Marr"), rifles = Unit("1st Estravan");
  const int trucks = Unit("Expedition Trucks"), riders = Unit("2nd Estravan"), fighters = Unit("Meridian Air");
  const int reserve = Unit("Estravan Reserve"), depot = Unit("Beachhead Depot"), guns = Unit("Alvoran Field Guns");
  const int korrin = ObjectiveAt(6, 9);
  struct Fact {
    const char* what;
    long long actual, expected;
  };
  const Fact facts[] = {
      {"units", unit_count, 33},
      {"sides", side_count, 2},
      {"nations of the set", nation_count, 5},
      {"the marines' column", unit_table(marines, UnitField::mapx), 3},
      {"the marines' row", unit_table(marines, UnitField::mapy), 9},
      {"the marines wait off the map", unit_table(marines, UnitField::status), -2},
      {"the freighter's load", unit_table(freighter, UnitField::trans2), marines},
      {"the trucks' rider", unit_table(trucks, UnitField::trans1), riders},
      {"the riders' trucks", unit_table(riders, UnitField::trans1), trucks},
      {"the chain: rifles under Marr", unit_table(rifles, UnitField::cmdr), marr},
      {"the chain: Marr under the staff", unit_table(marr, UnitField::cmdr), staff},
      {"the lancers' equipment", unit_table(lancers, UnitField::uRec), 7},
      {"their copy's soft attack", unit_equipment(2, lancers), 4},
      {"their copy's spotting, set for every unit", unit_equipment(14, lancers), 24},
      {"their class", unit_table(lancers, UnitField::clss), 1},
      {"their fuel: tracked units carry it", unit_table(lancers, UnitField::fuel), 45},
      {"their facing on side 1", unit_table(lancers, UnitField::facing), 1},
      {"a side-2 unit's facing", unit_table(Unit("Korrin Grenadiers"), UnitField::facing), 0},
      {"a headquarters' full strength is its strength", unit_table(staff, UnitField::full_strength), 4},
      {"strength 10 gives full strength 20", unit_table(rifles, UnitField::full_strength), 20},
      {"strength 6 gives 8", unit_table(guns, UnitField::full_strength), 8},
      {"strength 1 gives 1", unit_table(depot, UnitField::full_strength), 1},
      {"the fighters fly", unit_table(fighters, UnitField::surface_or_air), 1},
      {"the reserve arrives on turn 3", unit_table(reserve, UnitField::EnterTurn), 3},
      {"Corvenia stands aside", NationRecord.side(3), 0},
      {"Estrava at war with Belmark", war_matrix(5, 2), 1},
      {"Alvora at war with Drusia", war_matrix(1, 4), 1},
      {"Estrava allied with Alvora", alliance_matrix(5, 1), 1},
      {"Belmark allied with Drusia", alliance_matrix(2, 4), 1},
      {"Corvenia at war with nobody", war_matrix(3, 2), 0},
      {"Estrava's home code is Alvora's", NationRecord.home_code(5), 1},
      {"objectives", objective_count, 10},
      {"Korrin's owner", objectives(korrin, ObjectiveField::owner), 2},
      {"Korrin's owner's side", objectives(korrin, ObjectiveField::owner_side), 2},
      {"objectives held by side 1", SideRecord.objectives_held(1), 2},
      {"objectives held by side 2", SideRecord.objectives_held(2), 7},
      {"airfields", airfield_count, 2},
      {"an Estravan deployment hex", control_map(1, 7, 0), 5},
      {"marked for deployment", control_map(1, 7, 1), 9},
      {"the map's last column", map_max_x, 23},
      {"the map's last row", map_max_y, 17},
      {"last turn", last_turn, 14},
      {"start day", day, 12},
      {"start hour", current_datetime.Hour(), 6},
      {"start month", current_datetime.Month(), 3},
      {"stocks by side in a battle", NationRecord.fuel_stock.Upper(), 2},
      {"politics off in a battle", politics, 0},
      {"side pools in a battle", Prestige_Production, 0},
      {"the side to move", current_side, 1},
  };
  for (const Fact& fact : facts) EXPECT_EQ(fact.actual, fact.expected) << fact.what;
  EXPECT_EQ(SideRecord.name(0), "N-A");
  EXPECT_EQ(SideRecord.name(2), "Belmark Coast Command");
  EXPECT_EQ(ReadUnitName(31), "Scout Car           ") << "a unit without a name takes its equipment's";
  EXPECT_EQ(LookUpHexName(6, 9), "Korrin              ");
  const int x = unit_table(reserve, UnitField::mapx), y = unit_table(reserve, UnitField::mapy);
  EXPECT_TRUE(x == 0 || y == 0 || x == map_max_x || y == map_max_y) << x << "," << y << " is no edge hex";
  EXPECT_TRUE(IsFileNumberOpen(kBombDamageFileNumber) && IsFileNumberOpen(kUnitNameFileNumber));
  EXPECT_TRUE(IsFileNumberOpen(kHexNameIndexFileNumber) && IsFileNumberOpen(kHexNameFileNumber));
  EXPECT_EQ(folder_.Read("bomb.dat"), "");

  // The arrivals put every unit whose turn has come into its hex: ground and air apart, the unit placed
  // last on top.
  PlaceWaitingUnits(2);
  EXPECT_EQ(ChainFrom(ground_stack(9, 12)), (std::vector<int>{Unit("Kestrel Field Flak")}));
  EXPECT_EQ(ChainFrom(air_stack(9, 12)), (std::vector<int>{Unit("Harrier Squadron"), Unit("Belmark Fighters")}));
  EXPECT_EQ(ChainFrom(ground_stack(6, 9)), (std::vector<int>{Unit("Korrin Grenadiers"), Unit("Coast Command")}));
  EXPECT_EQ(ChainFrom(air_stack(1, 10)), (std::vector<int>{fighters})) << "the air group above its carrier";
  EXPECT_EQ(unit_table(reserve, UnitField::status), -2) << "not arrived yet";
}

TEST_F(DemoBattle, TheCampaignCopyTakesItsCompanionsFromItsOwnFolder) {
  ClickControl(*Form4->Label6);
  SelectListItem(*Form4->List1, 0);
  ASSERT_EQ(start_list_file, "estrava_campaign1.scn");
  Start("estrava_campaign1.scn");
  EXPECT_EQ(scenario_home_folder, "\\scenario\\dvqx\\");
  EXPECT_EQ(scenario_folder, "\\scenario\\") << "its map set lies beside the battles";
  EXPECT_EQ(unit_count, 33) << "the Salt Coast's order of battle, found with the map";
  EXPECT_EQ(scenario_type, 1);
  EXPECT_EQ(Prestige_Production, 1);
  EXPECT_EQ(politics, -1);
  EXPECT_EQ(NationRecord.fuel_stock.Upper(), 5) << "stocks by nation";
  EXPECT_EQ(relations(3, 2), 20) << "the relations file beside the campaign scenario";
  EXPECT_EQ(war_matrix(2, 5), 1) << "a relation of -100 is war";
  EXPECT_EQ(war_matrix(4, 1), 1);
  EXPECT_EQ(war_matrix(3, 2), 0) << "20 is neither war nor alliance";
  EXPECT_EQ(alliance_matrix(1, 5), 1);
  EXPECT_EQ(scenario_title, "Estrava Rising");
  // The special rules beside it keep side 2 from firing in the first turn.
  ApplyScenarioSprFile();
  EXPECT_EQ(unit_table(Unit("Korrin Grenadiers"), UnitField::fired), 6);
  EXPECT_EQ(unit_table(Unit("1st Estravan"), UnitField::fired), 0);
}

TEST_F(DemoBattle, EveryDemoBattleOpensAndTheNextReplacesIt) {
  Start("velm_crossing.scn");
  EXPECT_EQ(unit_count, 14);
  EXPECT_EQ(side_count, 2);
  Start("harrow_ridge.scn");
  EXPECT_EQ(unit_count, 11);
  EXPECT_EQ(weather, 2) << "rain";
  EXPECT_EQ(ground_condition, 1) << "mud";
  EXPECT_EQ(unit_table(Unit("Drusian Second Wave"), UnitField::mapy), 17) << "a \"?\" column keeps its own row";
  Start("salt_coast.scn");
  EXPECT_EQ(unit_count, 33);
}

TEST_F(DemoBattle, SpecialRulesStopAtMinusOne) {
  Start("salt_coast.scn");
  folder_.Write("scenario/salt_coast.spr", "2,1,-1,1\r\n");
  ApplyScenarioSprFile();
  int held = 0;
  for (int u = 1; u <= unit_count; ++u) {
    const int expected = unit_table(u, UnitField::side) != 1 ? 6 : 0;
    EXPECT_EQ(unit_table(u, UnitField::fired), expected) << u;
    held += expected == 6;
  }
  EXPECT_EQ(held, 16);
}

TEST_F(DemoBattle, TheLargeBenchmarkScenarioOpens) {
  ASSERT_EQ(WriteLargeScenario(folder_.Path()), "");
  Start("large.scn");
  EXPECT_EQ(unit_count, 3000);
  EXPECT_EQ(map_max_x, 299);
  for (int kind = 0; kind < 20; ++kind) {
    bool found = false;
    for (int x = 0; x <= map_max_x && !found; ++x)
      for (int y = 0; y <= map_max_y && !found; ++y) found = terrain_map(x, y, 0) == kind;
    EXPECT_TRUE(found) << "terrain kind " << kind;
  }
}

}  // namespace

/*
 * Opens battles from a throwaway copy of the demo folder through the start window and checks what
 * ends up in the game's global tables: units, sides, nations, objectives, map, rules and dates.
 * The fixture copies the files and shows the window; a test then edits the copy or the options,
 * calls Start, and reads the tables. Edits to scenario files have to come before the start that
 * reads them. ShownBoxes keeps the messages shown so far, so tests compare its size before and
 * after a step. The damage cases at the end check the opposite path: a refused start, one message,
 * and the previous game untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/large_scenario.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/commands/main_map_window.h"
#include "game/data/pictures.h"
#include "game/data/save_window.h"
#include "game/data/scenario_file.h"
#include "game/data/scenario_start.h"
#include "game/data/side_files.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/data/options_file.h"
#include "game/dialogs/player_control_window.h"
#include "game/turns/history_log.h"
#include "game/turns/game_date.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/file_numbers.h"
#include "platform/runtime/file_system.h"
#include "platform/sound/sound.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/demo_file_damages.h"
#include "tests/support/game_world.h"
#include "tests/support/smallest_faulty_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

// A copy of the demo folder's battles with the start window loaded on it, as a player starts the game.
class DemoBattle : public testing::Test {
 protected:
  // The files are copied before the start window is shown, so whatever the window reads at its
  // first showing is already in the folder.
  void SetUp() override {
    CopyDemoBattleFiles(folder_.Path());
    ShowStartWindowAtFirstStart();
  }
  // Runs before folder_ is destroyed, so the game is ended while the files it has open still have
  // their folder.
  void TearDown() override { EndDemoGame(); }
  // Starts a scenario; every message it shows fails the test.
  void Start(const std::string& name) {
    // The box list grows through the whole run, so the count taken here separates the messages of
    // this start from earlier ones.
    const size_t before = ShownBoxes().size();
    // A fatal assertion returns from this helper alone; the test that called it goes on with its
    // next line.
    ASSERT_TRUE(Form4->Start_Scenario(name)) << name;
    for (size_t i = before; i < ShownBoxes().size(); ++i) ADD_FAILURE() << name << ": " << ShownBoxes()[i].prompt;
  }
  // The objective row at hex (x, y).
  static int ObjectiveAt(int x, int y) {
    // Objective rows count from 1, which leaves 0 free to mean that no row matched.
    for (int k = 1; k <= objective_count; ++k)
      if (objectives(k, ObjectiveField::x) == x && objectives(k, ObjectiveField::y) == y) return k;
    // ADD_FAILURE records the failure without leaving the function, so a row still has to be
    // returned after it.
    ADD_FAILURE() << "no objective at " << x << "," << y;
    return 0;
  }
  // GoogleTest builds a new fixture object for each test, so each one has its own copy and a file
  // changed in one test cannot reach the next.
  TempGameFolder folder_;
};

// Reads the tables twice: once straight after the start, when the units still wait off the map,
// and once after the arrivals have stacked them in their hexes. A fact that depends on waiting,
// such as status -2, belongs to the first part.
TEST_F(DemoBattle, TheSaltCoastOpensWithItsSidesNationsUnitsAndMap) {
  Start("salt_coast.scn");
  const int marines = UnitNamed("3rd Marine Rifles"), freighter = UnitNamed("Transport Vess"), lancers = UnitNamed("Alvoran Lancer");
  const int staff = UnitNamed("Expedition Staff"), marr = UnitNamed("Colonel Ilse Marr"), rifles = UnitNamed("1st Estravan");
  const int trucks = UnitNamed("Expedition Trucks"), riders = UnitNamed("2nd Estravan"), fighters = UnitNamed("Meridian Air");
  const int reserve = UnitNamed("Estravan Reserve"), depot = UnitNamed("Beachhead Depot"), guns = UnitNamed("Alvoran Field Guns");
  // The row is looked up by its hex, so the checks on Korrin's owner do not depend on the order of
  // the objectives in the map file.
  const int korrin = ObjectiveAt(6, 9);
  struct Fact {
    const char* what;
    // long long takes the int16_t table cells, the plain counts and the bool comparison alike, so
    // one loop can check them together.
    long long actual, expected;
  };
  // The actual values are read while this array is built, before PlaceWaitingUnits runs further
  // down. Moving the array below that call would change what the status facts see.
  const Fact facts[] = {
      {"units", unit_count, 41},
      {"sides", side_count, 2},
      {"nations of the set", nation_count, 5},
      {"the marines' column, ashore", unit_table(marines, UnitField::mapx), 5},
      {"the marines' row, ashore", unit_table(marines, UnitField::mapy), 15},
      {"the marines wait off the map", unit_table(marines, UnitField::status), -2},
      {"the freighter that landed them carries nobody", unit_table(freighter, UnitField::trans2), 0},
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
      {"a side-2 unit's facing", unit_table(UnitNamed("Korrin Grenadiers"), UnitField::facing), 0},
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
      {"objectives", objective_count, 15},
      {"Korrin's owner", objectives(korrin, ObjectiveField::owner), 2},
      {"Korrin's owner's side", objectives(korrin, ObjectiveField::owner_side), 2},
      {"objectives held by side 1", SideRecord.objectives_held(1), 5},
      {"objectives held by side 2", SideRecord.objectives_held(2), 9},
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
      // What the computer's steps look for: a naval depot (a depot of naval target type), a submarine
      // strong enough to hunt, a minelayer with magazines of more than 10 and a thin stack, a flagship,
      // a battery at full strength, bridging engineers (flags 7) on the Velm.
      {"the tender is a depot", unit_table(UnitNamed("ESS Orsa"), UnitField::clss), 18},
      {"a naval one", unit_equipment(9, UnitNamed("ESS Orsa")), 3},
      {"the Pike's full strength", unit_table(UnitNamed("BS Pike"), UnitField::full_strength), 20},
      {"the Moray's full strength", unit_table(UnitNamed("BS Moray"), UnitField::full_strength), 8},
      {"the Moray's magazines", unit_table(UnitNamed("BS Moray"), UnitField::ammo), 12},
      {"the Sabre's flagship", unit_table(UnitNamed("ESS Sabre"), UnitField::cmdr), UnitNamed("ESS Bulwark")},
      {"the Korrin Battery at full strength", unit_table(UnitNamed("Korrin Battery"), UnitField::strength),
       unit_table(UnitNamed("Korrin Battery"), UnitField::full_strength)},
      {"the bridging engineers' flags", unit_equipment(35, UnitNamed("Velm Bridging Coy")), 7},
      {"on the Velm", terrain_map(unit_table(UnitNamed("Velm Bridging Coy"), UnitField::mapx),
                                  unit_table(UnitNamed("Velm Bridging Coy"), UnitField::mapy), 0), 2},
      {"the reserve's trucks", unit_table(UnitNamed("Velm Reserve Rifles"), UnitField::trans1), UnitNamed("Coast Command Trucks")},
      {"the dive bombers under the carrier", unit_table(UnitNamed("Meridian Dive Wing"), UnitField::cmdr), UnitNamed("ESS Meridian")},
      {"Wendholm, a port", terrain_map(22, 7, 0), 14},
      {"on a water body of its own", land_mass(22, 6) != land_mass(3, 9), 1},
  };
  // EXPECT_EQ does not stop the loop, so one wrong fact does not hide the others.
  for (const Fact& fact : facts) EXPECT_EQ(fact.actual, fact.expected) << fact.what;
  // Row 0 of the side table stands for no side, the same 0 that Corvenia's side holds in this
  // battle.
  EXPECT_EQ(SideRecord.name(0), "N-A");
  EXPECT_EQ(SideRecord.name(2), "Belmark Coast Command");
  // Names come back padded with blanks to 20 characters, here 9 letters and blanks plus 11 more,
  // so an expected name has to carry its padding.
  EXPECT_EQ(ReadUnitName(31), "Scout Car           ") << "a unit without a name takes its equipment's";
  EXPECT_EQ(LookUpHexName(6, 9), "Korrin              ");
  // The reserve has its hex from the start although it arrives later; being off the map shows in
  // its status, not in its coordinates.
  EXPECT_EQ(unit_table(reserve, UnitField::mapx), 5) << "the reserve comes ashore at Gull Landing";
  EXPECT_EQ(unit_table(reserve, UnitField::mapy), 12);
  // The start has returned by now, so this checks that it leaves these files open for the game
  // that follows instead of closing them once read.
  EXPECT_TRUE(IsFileNumberOpen(kBombDamageFileNumber) && IsFileNumberOpen(kUnitNameFileNumber));
  EXPECT_TRUE(IsFileNumberOpen(kHexNameIndexFileNumber) && IsFileNumberOpen(kHexNameFileNumber));
  // No bomb damage is on record when a battle opens.
  EXPECT_EQ(folder_.Read("bomb.dat"), "");

  // The arrivals put every unit whose turn has come into its hex: ground and air apart, the unit placed
  // last on top.
  PlaceWaitingUnits(2);
  // Hex (9, 12) receives two ground and two air units. Comparing whole chains catches a unit on
  // the wrong stack, a lost one and a wrong order in one check.
  EXPECT_EQ(ChainFrom(ground_stack(9, 12)), (std::vector<int>{UnitNamed("Kestrel Heavy Flak"), UnitNamed("Kestrel Field Flak")}));
  EXPECT_EQ(ChainFrom(air_stack(9, 12)), (std::vector<int>{UnitNamed("Harrier Squadron"), UnitNamed("Belmark Fighters")}));
  // Coast Command lies under the Grenadiers, so by the rule above it was placed first.
  EXPECT_EQ(ChainFrom(ground_stack(6, 9)), (std::vector<int>{UnitNamed("Korrin Grenadiers"), UnitNamed("Coast Command")}));
  EXPECT_EQ(ChainFrom(air_stack(1, 10)), (std::vector<int>{UnitNamed("Meridian Dive Wing"), fighters}))
      << "the air group and the dive bombers above their carrier";
  // The reserve's EnterTurn is 3, so these arrivals pass over it and its status keeps the waiting
  // value.
  EXPECT_EQ(unit_table(reserve, UnitField::status), -2) << "not arrived yet";
}

// Opens the campaign scenario, which lies in a subfolder, and checks which files come from there
// and which from the folder of the battles. The rest are the settings that a campaign has
// differently from a battle.
TEST_F(DemoBattle, TheCampaignCopyTakesItsCompanionsFromItsOwnFolder) {
  // The click on Label6 makes List1 show the campaigns; row 0 must then be this scenario, which
  // the assertion on start_list_file confirms before anything is started.
  ClickControl(*Form4->Label6);
  SelectListItem(*Form4->List1, 0);
  ASSERT_EQ(start_list_file, "estrava_campaign1.scn");
  Start("estrava_campaign1.scn");
  // The two folders differ on purpose: the home folder leads to the companions such as the
  // relations file, the other to the map set shared with the battles.
  EXPECT_EQ(scenario_home_folder, "\\scenario\\dvqx\\");
  EXPECT_EQ(scenario_folder, "\\scenario\\") << "its map set lies beside the battles";
  // The Salt Coast's order of battle and Corvenia's troops after it, found with the map.
  EXPECT_EQ(unit_table(UnitNamed("Korrin Grenadiers"), UnitField::side), 2);
  // rfind with position 0 tests for a prefix, which leaves the padding of the name out of the
  // comparison. The unit checked is the third from the end.
  EXPECT_EQ(ReadUnitName(static_cast<int16_t>(unit_count - 2)).rfind("Ridge Battery", 0), 0u);
  // The battle's 2 sides plus one for each of the 5 nations make 7. A nation's own side follows
  // the first two, so nation 3 gets side 2 + 3 = 5.
  EXPECT_EQ(side_count, 7) << "the two sides of the battle and each nation's own";
  EXPECT_EQ(NationRecord.side(3), 5) << "Corvenia on its own side";
  EXPECT_EQ(scenario_type, 1);
  // A battle leaves this at 0, politics at 0 and the stocks with an upper bound of 2 for its
  // sides; here the stocks run to 5, one for each nation.
  EXPECT_EQ(Prestige_Production, 1);
  EXPECT_EQ(politics, -1);
  EXPECT_EQ(NationRecord.fuel_stock.Upper(), 5) << "stocks by nation";
  // Relations are plain numbers from which the war and alliance tables follow. The 20 between
  // nations 3 and 2 is checked here because the war check below depends on it being a middling
  // value.
  EXPECT_EQ(relations(3, 2), 20) << "the relations file beside the campaign scenario";
  EXPECT_EQ(war_matrix(2, 5), 1) << "a relation of -100 is war";
  EXPECT_EQ(war_matrix(4, 1), 1);
  EXPECT_EQ(war_matrix(3, 2), 0) << "20 is neither war nor alliance";
  EXPECT_EQ(alliance_matrix(1, 5), 1);
  EXPECT_EQ(scenario_title, "Estrava Rising");
  // The special rules beside it keep side 2 from firing in the first turn.
  ApplyScenarioSprFile();
  // The first-turn ban works through the fired count: units of side 2 start at 6, those of side 1
  // at 0.
  EXPECT_EQ(unit_table(UnitNamed("Korrin Grenadiers"), UnitField::fired), 6);
  EXPECT_EQ(unit_table(UnitNamed("1st Estravan"), UnitField::fired), 0);
}

// Starts three battles in a row without ending the game between them. The exact unit counts would
// be too high if units of the battle before were left in the tables.
TEST_F(DemoBattle, EveryDemoBattleOpensAndTheNextReplacesIt) {
  Start("velm_crossing.scn");
  EXPECT_EQ(unit_count, 19);
  EXPECT_EQ(side_count, 2);
  Start("harrow_ridge.scn");
  EXPECT_EQ(unit_count, 12);
  EXPECT_EQ(weather, 2) << "rain";
  EXPECT_EQ(ground_condition, 1) << "mud";
  // The row is given in the file and the column drawn, so the row alone has a value that can be
  // checked.
  EXPECT_EQ(unit_table(UnitNamed("Drusian Second Wave"), UnitField::mapy), 17) << "a \"?\" column keeps its own row";
  Start("salt_coast.scn");
  EXPECT_EQ(unit_count, 41);
}

// Two games one after the other: the first player names a history log in the player control window
// and leaves for the start window; the next game, whose player names none, writes its events to the
// scratch log and adds nothing to the first game's history.
TEST_F(DemoBattle, TheNextGameKeepsNoHistoryLogOfTheLastOne) {
  // Plays a whole start by clicks: picks the scenario in the list, answers the windows that come
  // up and, if a history name is given, enters it in the save window. An empty name leaves the
  // game without a history log.
  auto open = [](const std::string& scenario, const std::string& history) {
    ClickControl(*Form4->Label5);
    for (int i = 0; i < Form4->List1->ListCount(); ++i)
      if (Form4->List1->List(i) == scenario) SelectListItem(*Form4->List1, i);
    // The handler is set before the click that starts the game because the windows come up during
    // that click. It holds its own copy of the name.
    OnModalShown([history](Form& window) {
      // The same handler serves each modal window, so it tells them apart by type. The save window
      // is closed by its own button, Label4, after the name is typed; the others are simply
      // unloaded.
      if (auto* save = dynamic_cast<SaveWindow*>(&window)) {
        ClickControl(*save->Label3);
        save->Text1->SetText(history);
        ClickControl(*save->Label4);
      } else {
        // The click brings up the save window, which the handler answers in a nested call; the
        // player control window is unloaded after that call is done.
        if (!history.empty() && dynamic_cast<PlayerControlWindow*>(&window)) ClickControl(*Form2->Label6);
        window.Unload();
      }
    });
    // By the time this returns, the windows of the start have been answered and the handler is no
    // longer needed.
    ClickControl(*Form4->Label8);
    OnModalShown(nullptr);
  };
  open("velm_crossing.scn", "first");
  // Fatal, because the steps after it call into the main map window of a running game.
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_EQ(history_file, "first");
  AppendEventLog("The first game's event.");
  // The log is read while the first game still runs, as the text to compare with after the second
  // game has written its event.
  const std::string first_history = folder_.Read("history/first.log");
  // Without this check, an event that never reached the log would leave the later comparison true
  // for the wrong reason.
  ASSERT_NE(first_history.find("The first game's event."), std::string::npos);

  // The second game is reached the way a player does it, in the same run, so settings left over
  // from the first game would still be in memory.
  Form1->LeaveForStartWindow();
  ASSERT_TRUE(Form4.Loaded());
  open("harrow_ridge.scn", "");
  ASSERT_TRUE(Form1.Loaded());
  // The name must be empty again before the next event is written, as it decides which log the
  // event goes to.
  EXPECT_EQ(history_file, "");
  AppendEventLog("The next game's event.");
  // Compares the whole text, so a single added line would show. The next check finds the event in
  // the scratch log, which proves it was written at all.
  EXPECT_EQ(folder_.Read("history/first.log"), first_history);
  EXPECT_NE(ReadWholeFile(TempLogPath()).find("The next game's event."), std::string::npos);
}

// Each option is first given a value other than the one a battle uses, for instance 3 against 2
// for Supply_Rules, so a start that left it alone would be noticed.
TEST_F(DemoBattle, ABattleIsFoughtWithItsOwnRulesWhateverTheOptionsSay) {
  Supply_Rules = 3;
  Weather_Rules = 1;
  aiWar = 1;
  Partisans = 1;
  Prestige_Production = 1;
  Start("salt_coast.scn");
  EXPECT_EQ(Supply_Rules, 2);
  EXPECT_EQ(Weather_Rules, 2);
  EXPECT_EQ(aiWar, 0);
  EXPECT_EQ(Partisans, 0);
  EXPECT_EQ(Prestige_Production, 0);
  // The bound equals the map's last column, 23, so the grid has the size of this map.
  EXPECT_EQ(weather_map.Upper(1), 23) << "a battle keeps a weather grid all the same";
}

// A unit placed "?" in the order of battle waits at the edge hex drawn for the scenario.
TEST_F(DemoBattle, AUnitPlacedAtTheQuestionMarkWaitsAtAnEdgeHex) {
  std::string oob = folder_.Read("scenario/salt_coast.oob");
  // The name with the column and row after it picks out one unit's line; just the two numbers are
  // exchanged for question marks and the rest of the line stays.
  const std::string fixed = "\"Estravan Reserve\",5,12,";
  const size_t at = oob.find(fixed);
  // Stops here if the demo line was changed, since replace cannot work from a position that was
  // not found.
  ASSERT_NE(at, std::string::npos);
  oob.replace(at, fixed.size(), "\"Estravan Reserve\",?,?,");
  folder_.Write("scenario/salt_coast.oob", oob);
  Start("salt_coast.scn");
  const int reserve = UnitNamed("Estravan Reserve");
  const int x = unit_table(reserve, UnitField::mapx), y = unit_table(reserve, UnitField::mapy);
  // The hex is drawn, so no fixed one can be expected. An edge hex has column 0 or 23, or row 0 or
  // 17, on this map.
  EXPECT_TRUE(x == 0 || y == 0 || x == map_max_x || y == map_max_y) << x << "," << y << " is no edge hex";
  EXPECT_EQ(unit_table(reserve, UnitField::status), -2);
}

// Calls AssignTransportsOnOpen twice on a changed table: first with no naval transport type on
// record, then with type 25 for side 1. For a ground unit trans2 holds a transport type, for the
// freighter the number of the unit aboard, so the two must be treated differently.
TEST_F(DemoBattle, GroundUnitsAtSeaTakeTheirSidesTransportTypeWhenABattleOpens) {
  Start("salt_coast.scn");
  const int marines = UnitNamed("3rd Marine Rifles"), freighter = UnitNamed("Transport Vess"), rifles = UnitNamed("1st Estravan");
  // The demo's marines stand ashore: here they are put at sea by the freighter, as its load.
  unit_table(marines, UnitField::mapx) = unit_table(freighter, UnitField::mapx);
  unit_table(marines, UnitField::mapy) = unit_table(freighter, UnitField::mapy);
  // Terrain 0 is sea. The test means nothing if the freighter lies elsewhere, hence the fatal
  // check.
  ASSERT_EQ(terrain_map(unit_table(marines, UnitField::mapx), unit_table(marines, UnitField::mapy), 0), 0) << "sea";
  unit_table(freighter, UnitField::trans2) = static_cast<int16_t>(marines);
  // The transport records are empty when a battle opens: a ground unit at sea takes none.
  unit_table(marines, UnitField::trans2) = 4;
  const size_t shown = ShownBoxes().size();
  AssignTransportsOnOpen();
  // The 4 put there by hand is gone: with no type on record the field is set to 0, not left as
  // found.
  EXPECT_EQ(unit_table(marines, UnitField::trans2), 0);
  EXPECT_EQ(unit_table(freighter, UnitField::trans2), marines) << "a ship is no ground unit";
  EXPECT_EQ(ShownBoxes().size(), shown);
  // With a naval transport type for side 1 the marines take it, on land the rifles do not.
  SideRecord.naval_transport_record(1, 0) = 25;
  // Set to 1 so that the reset to 0, checked below, can be seen.
  unit_table(marines, UnitField::moved) = 1;
  const size_t before = ShownBoxes().size();
  // Side 2 is to move although the marines belong to side 1. This shows both that a side is served
  // when it is not its move and that current_side is restored afterwards.
  current_side = 2;
  AssignTransportsOnOpen();
  EXPECT_EQ(unit_table(marines, UnitField::trans2), 25);
  EXPECT_EQ(unit_table(marines, UnitField::moved), 0);
  // The rifles belong to the same side as the marines but stand on land, so it is the hex that
  // decides.
  EXPECT_EQ(unit_table(rifles, UnitField::trans2), 0);
  ASSERT_EQ(ShownBoxes().size(), before + 1);
  EXPECT_EQ(ShownBoxes().back().prompt, "code not written");
  EXPECT_EQ(current_side, 2) << "the side to move is given back";
}

// The file ends with a value after the -1. If reading went on past the -1, that value could still
// take effect; the units of side 1 must therefore keep a fired count of 0.
TEST_F(DemoBattle, SpecialRulesStopAtMinusOne) {
  Start("salt_coast.scn");
  folder_.Write("scenario/salt_coast.spr", "2,1,-1,1\r\n");
  ApplyScenarioSprFile();
  // The expected value in the loop follows from each unit's side, so the loop would also pass if
  // no unit were held. The count rules that out: 22 of the 41 units are held and 19 are free.
  int held = 0;
  for (int u = 1; u <= unit_count; ++u) {
    const int expected = unit_table(u, UnitField::side) != 1 ? 6 : 0;
    EXPECT_EQ(unit_table(u, UnitField::fired), expected) << u;
    held += expected == 6;
  }
  EXPECT_EQ(held, 22);
}

// Writes a generated scenario into the copy and opens it like any battle: 3000 units on a map
// whose columns run from 0 to 299.
TEST_F(DemoBattle, TheLargeBenchmarkScenarioOpens) {
  // The writer returns an empty text on success, otherwise the reason, which the failed assertion
  // prints.
  ASSERT_EQ(WriteLargeScenario(folder_.Path()), "");
  Start("large.scn");
  EXPECT_EQ(unit_count, 3000);
  EXPECT_EQ(map_max_x, 299);
  // Looks for one hex of each terrain kind from 0 to 19. Both loops test found, so the search ends
  // at the first hex that matches.
  for (int kind = 0; kind < 20; ++kind) {
    bool found = false;
    for (int x = 0; x <= map_max_x && !found; ++x)
      for (int y = 0; y <= map_max_y && !found; ++y) found = terrain_map(x, y, 0) == kind;
    EXPECT_TRUE(found) << "terrain kind " << kind;
  }
}

// Builds a small battle whose units each show one rule of the start, so a wrong value points to
// its rule. The units are numbered from 1 in the order listed, and the facts below use those
// numbers; a new unit belongs at the end.
TEST_F(DemoBattle, EachUnitStartsWithTheValuesItsLineAndEquipmentGive) {
  // Column and row are texts so that a unit can be given "?" as well as a number. The nation is
  // set to the side's number, and a unit has no transport unless one is named.
  auto unit = [](const std::string& name, const std::string& x, const std::string& y, int strength, int side,
                 int equipment, int clss, int trans1 = 0) {
    DemoScenarioUnit u;
    u.name = name;
    u.mapx = x;
    u.mapy = y;
    u.strength = strength;
    u.side = side;
    u.nation = side;
    u.equipment = equipment;
    u.clss = clss;
    u.trans1 = trans1;
    return u;
  };
  // Equipment: 1 rifles, 30 the first engineering build, 29 a commander, 6 light tanks, 15 fighters,
  // 9 scout cars (50 fuel, 6 ammunition), 22 trucks (60 fuel, none).
  DemoScenario battle = SmallBattle(folder_.Path(), "edge", "velmarch.map",
                                    {unit("Strength 3", "8", "8", 3, 1, 1, 0), unit("Strength 2", "8", "8", 2, 1, 1, 0),
                                     unit("Bridge 1", "8", "8", 1, 1, 30, 7), unit("Bridge 5", "8", "8", 5, 1, 30, 7),
                                     unit("Commander", "8", "8", 4, 1, 29, 20), unit("Made leader", "8", "8", 4, 1, 1, 20),
                                     unit("", "8", "8", 6, 1, 6, 1), unit("Fighters", "8", "8", 6, 1, 15, 8, 7),
                                     unit("Edge A", "?", "?", 5, 1, 1, 0), unit("Edge B", "?", "?", 5, 1, 1, 0),
                                     unit("Edge column", "?", "5", 5, 1, 1, 0), unit("Scouts", "15", "9", 5, 2, 9, 2),
                                     unit("Trucks", "15", "9", 5, 2, 22, 15), unit("Recruits", "8", "8", 10, 1, 1, 0)});
  // Experience below 0 is the rules' own: a unit still in training, which gains 50 a turn.
  battle.units.back().exp = -100;
  // Day and month differ, so a start that swapped them would fail the date checks.
  battle.day = 5;
  battle.month = 4;
  battle.year = 1944;
  ASSERT_EQ(WriteDemoScenario(battle), "");
  Start("edge.scn");
  struct Fact {
    const char* what;
    long long actual, expected;
  };
  // Strength 1 gives full strength 1, 2 gives 3, and 3, 4 and 5 give 8. Units 5 and 6 both have
  // strength 4 and class 20 on their lines, yet keep 4 and get 8: the equipment decides, not the
  // line's class. Side 2's fuel is 50 / 2 + 60 / 2 = 55, and its ammunition comes from the scouts
  // alone.
  const Fact facts[] = {
      {"strength 3 gives full strength 8", unit_table(1, UnitField::full_strength), 8},
      {"strength 2 gives 3", unit_table(2, UnitField::full_strength), 3},
      {"a build of strength 1 gives 1", unit_table(3, UnitField::full_strength), 1},
      {"a build of strength 5 gives 8", unit_table(4, UnitField::full_strength), 8},
      {"a commander's full strength is its strength", unit_table(5, UnitField::full_strength), 4},
      {"a leader made from rifles keeps the strength rule", unit_table(6, UnitField::full_strength), 8},
      {"its class is the line's", unit_table(6, UnitField::clss), 20},
      {"it fires nothing", unit_equipment(3, 6), 0},
      {"it has a radio", unit_equipment(24, 6), 1},
      {"its copy keeps the rifles' class", unit_equipment(1, 6), 0},
      {"an aircraft rides on nothing", unit_table(8, UnitField::trans1), 0},
      {"the two \"?\" units share a column", unit_table(9, UnitField::mapx), unit_table(10, UnitField::mapx)},
      {"and a row", unit_table(9, UnitField::mapy), unit_table(10, UnitField::mapy)},
      {"a \"?\" column keeps its row", unit_table(11, UnitField::mapy), 5},
      {"side 2's fuel: half of 50 and of 60", NationRecord.fuel_stock(2), 55},
      {"side 2's ammunition", NationRecord.ammo_stock(2), 6},
      {"start day", current_datetime.Day(), 5},
      {"start month", current_datetime.Month(), 4},
      {"start year", current_datetime.Year(), 1944},
      {"at six in the morning", current_datetime.Hour(), 6},
      {"every unit waits off the map", unit_table(13, UnitField::status), -2},
      {"a unit in training keeps its experience below 0", unit_table(14, UnitField::exp), -100},
  };
  for (const Fact& fact : facts) EXPECT_EQ(fact.actual, fact.expected) << fact.what;
  // Unit 7 has an empty name on its line and equipment 6, so it shows that equipment's name,
  // padded to 20 characters.
  EXPECT_EQ(ReadUnitName(7), "Ranger Light Tank   ");
}

// A damage done to the copy of the demo battles, and what the message must say of it.
struct Damage {
  const char* what;
  const char* scenario;                           // the scenario started
  // Runs on a freshly restored copy just before the start, so a case need not undo what it does.
  std::function<void(TempGameFolder&)> damage;     // changes the copy
  // Each text is searched for on its own, so their order and the words between them are left open.
  std::vector<std::string> message;                // texts the message must hold
};

// Replaces the first `from` of a file of the copy by `to`.
void Replace(TempGameFolder& folder, const std::string& file, const std::string& from, const std::string& to) {
  // Changes the first occurrence alone, so the text searched for must be long enough to hit the
  // intended place.
  std::string text = folder.Read(file);
  const size_t at = text.find(from);
  // A text that no longer occurs in the demo file is reported here; otherwise the case would go on
  // with an undamaged file and fail for an unclear reason.
  ASSERT_NE(at, std::string::npos) << from << " in " << file;
  folder.Write(file, text.replace(at, from.size(), to));
}
// Sets one byte of a file of the copy.
void SetByte(TempGameFolder& folder, const std::string& file, size_t offset, int value) {
  // The length of the file stays the same, so a case built on this tests a wrong value, not a
  // short file. The offset must lie inside the file, as the index is not checked.
  std::string bytes = folder.Read(file);
  bytes[offset] = static_cast<char>(value);
  folder.Write(file, bytes);
}
// A length beyond the end leaves the file whole, since substr stops at the last byte.
void Truncate(TempGameFolder& folder, const std::string& file, size_t length) {
  folder.Write(file, folder.Read(file).substr(0, length));
}

// The Velmarch map: 24 x 18 hexes, 15 objectives (each objective field holds rows 0 to 15); where its
// items lie.
constexpr size_t kHexes = 24 * 18;
// Row 0 is stored too though the objectives count from 1, so 15 objectives take 16 rows in each
// field.
constexpr size_t kObjectiveRows = 15 + 1;
// The hexes begin at byte 14 and 9 bytes for each of the 432 hexes come first: 14 + 3888 = 3902.
// The controllers lie row after row, one byte a hex, so hex (10, 10) is at 3902 + 10 * 24 + 10 =
// 4152.
constexpr size_t kControl = 14 + 9 * kHexes;
// Comes to 14 + 6480 + 2 = 6496. The table holds one whole field after another in two-byte items,
// so field 4 of objective 1 is at 6496 + 2 * (4 * 16 + 1) = 6626.
constexpr size_t kObjectiveTable = 14 + 15 * kHexes + 2;

// Starts one good battle, then tries each damaged copy against it. A case passes if the start is
// refused with exactly one message that holds the expected texts, and the tables still show the
// good battle. A new case needs just a row with its damage and those texts.
TEST_F(DemoBattle, ADamagedFileIsNamedAndLeavesTheLastGameAsItWas) {
  // The damages refer to these paths by reference and run in the loop further down, so the three
  // must live until the test ends.
  const std::string map = "scenario/velmarch.map", oob = "scenario/salt_coast.oob", scn = "scenario/salt_coast.scn";
  std::vector<Damage> damages = {
      {"a scenario file of five items", "salt_coast.scn",
       [&](TempGameFolder& f) { Truncate(f, scn, 60); }, {"salt_coast.scn", "ends before item"}},
      {"a map name that climbs out", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, scn, "\"velmarch.map\"", "\"..\\..\\velmarch.map\""); },
       {"salt_coast.scn", "leads outside the game folder"}},
      {"an absolute map path", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, scn, "\"velmarch.map\"", "\"/etc/velmarch.map\""); },
       {"salt_coast.scn", "leads outside the game folder"}},
      {"an order of battle on a drive", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, scn, "\"salt_coast.oob\"", "\"C:\\salt_coast.oob\""); },
       {"salt_coast.scn", "leads outside the game folder"}},
      {"an equipment set that climbs out", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, scn, "\"default\"", "\"..\\default\""); },
       {"salt_coast.scn", "leads outside the game folder"}},
      {"an equipment set that is not there", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, scn, "\"default\"", "\"nowhere\""); }, {"nations.txt not found."}},
      {"a missing order of battle", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, scn, "\"salt_coast.oob\"", "\"gone.oob\""); }, {"gone.oob not found."}},
      {"a missing hex-name index", "salt_coast.scn",
       [&](TempGameFolder& f) { std::filesystem::remove(f / "scenario/velmarch.ndx"); }, {"velmarch.ndx not found."}},
      {"a short map file", "salt_coast.scn", [&](TempGameFolder& f) { Truncate(f, map, 3000); },
       {"velmarch.map", "ends at byte 3000"}},
      {"a controller beyond the nations", "salt_coast.scn",
       [&](TempGameFolder& f) { SetByte(f, map, kControl + 10 * 24 + 10, 9); },
       {"velmarch.map", "controller of hex (10, 10) is nation 9", "5 nations"}},
      {"an objective's home nation beyond the nations", "salt_coast.scn",
       [&](TempGameFolder& f) { SetByte(f, map, kObjectiveTable + 2 * (4 * kObjectiveRows + 1), 12); },
       {"velmarch.map", "home nation of objective 1 is nation 12"}},
      {"a terrain kind the terrain table lacks", "salt_coast.scn", [&](TempGameFolder& f) { SetByte(f, map, 14, 40); },
       {"velmarch.map", "terrain kind 40"}},
      {"a short elevation file", "salt_coast.scn", [&](TempGameFolder& f) { Truncate(f, "scenario/velmarch.lev", 100); },
       {"velmarch.lev", "ends at byte 100"}},
      {"a short order of battle", "salt_coast.scn",
       [&](TempGameFolder& f) { Truncate(f, oob, f.Read(oob).find("Transport Vess")); }, {"salt_coast.oob: line ", "'s line "}},
      // The heading after the units is read as a 42nd unit's line, and refused as one.
      {"more units counted than listed", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, oob, "\r\n41\r\n", "\r\n42\r\n"); },
       {"salt_coast.oob: line ", ": unit 42's line holds 1 item, not 15"}},
      {"a nation line beyond the nations", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, oob, "5,\"Estrava\"", "7,\"Estrava\""); },
       {"salt_coast.oob", "a nation number is 7, outside 1 to 5"}},
      {"a unit of a nation beyond the nations", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, oob, "4,0,1,5,28,", "4,0,1,9,28,"); },
       {"salt_coast.oob", "a unit's nation is 9, outside 1 to 5"}},
      {"a unit of a side beyond the sides", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, oob, "4,0,1,5,28,", "4,0,3,5,28,"); },
       {"salt_coast.oob", "a unit's side is 3, outside 0 to 2"}},
      {"a unit off the map", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, oob, "\"Expedition Staff\",5,13", "\"Expedition Staff\",40,13"); },
       {"salt_coast.oob", "the column of unit 1 is 40"}},
      {"a commander that is no unit", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, oob, "110,0,0,0,1,20", "110,0,0,0,99,20"); },
       {"salt_coast.oob", "a unit's commander is 99"}},
      {"a thirteenth month", "salt_coast.scn", [&](TempGameFolder& f) { Replace(f, oob, "12,3,1948", "12,13,1948"); },
       {"salt_coast.oob", "the start month is 13"}},
      {"words where a number belongs", "salt_coast.scn",
       [&](TempGameFolder& f) { Replace(f, oob, "Turns\r\n14", "Turns\r\nfourteen"); },
       {"salt_coast.oob", "\"fourteen\" where a number belongs"}},
      {"a home code of a nation beyond the nations", "salt_coast.scn",
       [&](TempGameFolder& f) { f.Write("scenario/salt_coast.hcd", "1,\"codes\"\r\n9,\"x\",1\r\n"); },
       {"salt_coast.hcd", "a nation number is 9"}},
      {"a short relations file", "estrava_campaign1.scn",
       [&](TempGameFolder& f) { Truncate(f, "scenario/dvqx/estrava_campaign1.pol", 20); },
       {"estrava_campaign1.pol", "20 bytes"}},
      {"no scenario file at all", "nothing.scn", [](TempGameFolder&) {}, {"File Not found"}},
  };
  // Numbers out of their meaning, and names that are paths.
  for (const TextDamage& text : DemoOrderOfBattleDamages())
    damages.push_back({text.what, "salt_coast.scn",
                       [&text](TempGameFolder& f) { Replace(f, text.file, text.from, text.to); },
                       [&text] {
                         // The file's name goes first, since a message must say which file is at
                         // fault as well as what is wrong in it.
                         std::vector<std::string> message = {"salt_coast.oob"};
                         message.insert(message.end(), text.message.begin(), text.message.end());
                         return message;
                       }()});
  // Values out of their meaning, each in the smallest order of battle that shows it.
  for (const SmallestFaultyFile& file : SmallestOrderOfBattleFaults())
    damages.push_back({file.what, "salt_coast.scn", [&file, &oob](TempGameFolder& f) { f.Write(oob, file.bytes); },
                       [&file] {
                         // The colon is part of the expected text: the name must be followed by it
                         // directly.
                         std::vector<std::string> message = {"salt_coast.oob: "};
                         message.insert(message.end(), file.message.begin(), file.message.end());
                         return message;
                       }()});
  // Only the scenario folders are damaged; each case starts from a fresh copy of them.
  auto restore = [&] {
    // The folder is emptied first because a case may have added or removed files, and because the
    // copy below does not overwrite files that are there.
    std::filesystem::remove_all(folder_ / "scenario");
    // Recursive, so that the campaign's subfolder comes back too.
    std::filesystem::copy(std::filesystem::path(DemoFolder()) / "scenario", folder_ / "scenario",
                          std::filesystem::copy_options::recursive);
  };
  // The battle the cases must leave alone. It has 19 units where the Salt Coast has 41, so tables
  // filled halfway from a damaged file would show.
  Start("velm_crossing.scn");
  for (const Damage& d : damages) {
    restore();
    d.damage(folder_);
    const size_t before = ShownBoxes().size();
    EXPECT_FALSE(Form4->Start_Scenario(d.scenario)) << d.what;
    // Fatal, because the check after it reads the last box, which would belong to an earlier case
    // if this one had shown none.
    ASSERT_EQ(ShownBoxes().size(), before + 1) << d.what;
    for (const std::string& text : d.message)
      EXPECT_NE(ShownBoxes().back().prompt.find(text), std::string::npos)
          << d.what << ": \"" << text << "\" not in: " << ShownBoxes().back().prompt;
    // The game read last is still whole.
    EXPECT_EQ(unit_count, 19) << d.what;
    EXPECT_EQ(SideRecord.name(1), "Alvoran Armour Force") << d.what;
    EXPECT_EQ(map_max_x, 23) << d.what;
    // The name is looked up anew, so this also shows that the hex names still answer for the
    // earlier battle.
    EXPECT_EQ(LookUpHexName(11, 9), "Velm                ") << d.what;
    // This matters for the damaged campaign, whose own type is 1: a start that set the type before
    // reading the relations file would be caught here.
    EXPECT_EQ(scenario_type, 0) << d.what;
  }
  // Once the files are whole again the next start works.
  restore();
  // Shows that the refused starts left nothing behind that keeps a sound battle from opening.
  Start("salt_coast.scn");
  EXPECT_EQ(unit_count, 41);
}

}  // namespace

// The demo battles played as a person plays them: the Salt Coast from its deployment (the first move of
// the mouse over the map, a unit moved, the end of the turn with E, the computer's side, turn 2 with
// its reinforcements and bonus points, turn 3); Velm Crossing's relief going round the raiders at its
// entry hex; Harrow Ridge's hour-long turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/commands/deployment.h"
#include "game/commands/deployment_window.h"
#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/commands/organization_window.h"
#include "game/commands/stack_panel.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/data/unit_validation.h"
#include "game/dialogs/objectives_window.h"
#include "game/dialogs/player_control_window.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/purchase/purchase_window.h"
#include "game/turns/game_date.h"
#include "game/turns/history_log.h"
#include "game/turns/turn_cycle.h"
#include "game/turns/entry_hexes.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/random.h"
#include "platform/sound/sound.h"
#include "tests/game/data/demo_games.h"
#include "tests/support/temp_game_folder.h"
#include "tests/support/world_folder.h"

#include "game/computer/ai_step_log.h"
#include "game/computer/city_lists.h"
#include "game/computer/unit_orders.h"
#include "game/data/common_services.h"
#include "game/data/reference_files.h"
#include "game/data/world_map.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"

namespace {

class DemoTurns : public DemoGame {
 protected:
  // The banner of the side to move as the date label and the banner window show it.
  static std::string Banner(const std::string& side, int turn_number) {
    return scenario_title + "\rMarch  12,  1948\r" + side + "\r Turn #  " + std::to_string(turn_number);
  }
};

TEST_F(DemoTurns, TheSaltCoastFromTheDeploymentToTurnThree) {
  Open("salt_coast.scn");
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_TRUE(Form6.Loaded());
  EXPECT_EQ(turn, 0);
  const int lancers = UnitNamed("Alvoran Lancer Tanks"), bombers = UnitNamed("Estravan Bombers");
  const int reserve = UnitNamed("Estravan Reserve"), heavies = UnitNamed("Drusian Heavy Tanks");

  // The deployment closes, and the first move of the mouse over the map starts turn 1: the banner waits
  // for the player.
  Sound_Effects = 1;
  ClearSoundLog();
  StartTurnOne();
  EXPECT_EQ(turn, 1);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(Form1->Label7->Caption(), Banner("Estravan Expedition", 1));
  EXPECT_EQ(messages_, std::vector<std::string>{Banner("Estravan Expedition", 1)});
  ASSERT_FALSE(SoundLog().empty());
  EXPECT_NE(SoundLog().back().path.find("yourturn.wav"), std::string::npos);
  // The map shows what side 1 sees: its own tanks' hex, not the far east of the map.
  EXPECT_EQ(recon_map(1, 7, 14), 1);
  EXPECT_EQ(recon_map(1, 22, 2), 0);
  // More moves of the mouse start nothing more.
  MouseMoveOn(*Form1->Picture1, 310, 210);
  EXPECT_EQ(messages_.size(), 1u);

  // The tanks are picked up and moved two hexes east.
  ClickHex(7, 14);
  ASSERT_EQ(cur_unit, lancers);
  ClickHex(9, 14);
  EXPECT_EQ(unit_table(lancers, UnitField::mapx), 9);

  // E, and yes: the final phase, the computer's side (it ends at once), the new turn's date and time,
  // and side 1's turn 2 with the bombers that arrive and Estrava's bonus points.
  int estrava = 0;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.name(n) == "Estrava") estrava = n;
  ASSERT_GT(estrava, 0);
  const int32_t estrava_points = NationRecord.production_points(estrava);
  messages_.clear();
  SendKey(*Form1, 'E');
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], "Are you sure you want to end your turn ?");
  EXPECT_EQ(turn, 2);
  EXPECT_EQ(current_side, 1);
  EXPECT_EQ(messages_, std::vector<std::string>{Banner("Estravan Expedition", 2)});
  EXPECT_EQ(unit_table(bombers, UnitField::status), 0) << "Estrava's bombers, though Alvora acts for the side";
  EXPECT_EQ(unit_table(heavies, UnitField::status), -2) << "the Drusian tanks come in the South's turn 2";
  EXPECT_EQ(unit_table(reserve, UnitField::status), -2) << "the reserve comes in turn 3";
  // The bonus, and the income of Estrava's port, Gull Landing.
  EXPECT_EQ(NationRecord.production_points(estrava), estrava_points + 150 + 1);
  auto arrivals = [] {
    int count = 0;
    for (const ShownBox& box : ShownBoxes()) count += box.prompt == "Re-inforcements have arrived.";
    return count;
  };
  EXPECT_EQ(arrivals(), 1);
  EXPECT_EQ(unit_table(lancers, UnitField::moved), 0) << "the tanks may move again";
  EXPECT_TRUE(others_.empty());

  // Turn 3: the reserve comes ashore at Gull Landing, Estrava's port, which the expedition holds.
  SendKey(*Form1, 'E');
  EXPECT_EQ(turn, 3);
  EXPECT_EQ(unit_table(heavies, UnitField::status), 0);
  EXPECT_EQ(unit_table(reserve, UnitField::status), 0);
  EXPECT_EQ(arrivals(), 3);
  EXPECT_EQ(unit_table(ground_stack(5, 12), UnitField::side), 1);
  EXPECT_TRUE(IsUnitInHexStack(reserve, 0, 5, 12));
}

// Every battle of the start window's Battles list played hot-seat, as two people play it at one
// computer with the demo folder's own options: each side deploys and clicks "Finished", the last
// "Finished" starts turn 1, and three turns go by with E and a yes. Where a rifle company rides its
// trucks (the Salt Coast's), the trucks are picked up and driven a hex with a click. Nobody fires, so no
// unit may lose strength, the riders stay aboard, and no "Error" or "error" box shows.
TEST_F(DemoTurns, EveryBattlePlaysHotSeat) {
  namespace fs = std::filesystem;
  CopyDemoBattleFiles(folder_.Path());
  ShowStartWindowAtFirstStart();
  ClickControl(*Form4->Label5);
  std::vector<std::string> battles;
  for (int i = 0; i < Form4->List1->ListCount(); ++i) battles.push_back(Form4->List1->List(i));
  Form4.Unload();
  ASSERT_GE(battles.size(), 5u);
  for (const std::string& battle : battles) {
    SCOPED_TRACE(battle);
    TempGameFolder folder;
    CopyDemoFiles(folder.Path(), {"opt_set.txt"});
    for (const char* tree : {"world", "worldsectors"})
      fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder.Path()) / tree,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    OpenDemoBattle(folder.Path(), battle, false, [](Form& window) { HandEverySide(window, false); });
    ASSERT_TRUE(Form1.Loaded());
    AnswerAsAPlayer();
    // Every side with a nation of its own is a person's (a side whose nations joined a coalition has none).
    int playing = 0;
    for (int s = 1; s <= side_count; ++s) {
      if (FirstNationOfSide(s) == 0) continue;
      EXPECT_EQ(SideRecord.computer(s), 0) << "side " << s;
      ++playing;
    }
    for (int sides = 0; Form6.Loaded() && sides <= side_count; ++sides) ClickControl(*Form6->Label4);
    EXPECT_FALSE(Form6.Loaded());
    std::vector<int16_t> strengths;
    for (int u = 0; u <= unit_count; ++u) strengths.push_back(unit_table(u, UnitField::strength));
    // A rifle company of the first side riding its trucks.
    int trucks = 0, riders = 0;
    for (int u = 1; u <= unit_count && trucks == 0; ++u) {
      const int load = unit_table(u, UnitField::trans2);
      if (unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::clss) == 15 && IsUnit(load) &&
          unit_table(load, UnitField::status) == -1 && unit_table(load, UnitField::clss) == 0) {
        trucks = u;
        riders = load;
      }
    }
    MouseMoveOn(*Form1->Picture1, 300, 200);
    EXPECT_EQ(turn, 1);
    EXPECT_EQ(current_side, 1);
    if (trucks != 0) {
      const int x = unit_table(trucks, UnitField::mapx), y = unit_table(trucks, UnitField::mapy);
      Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
      ClickHex(x, y);
      ASSERT_EQ(cur_unit, trucks);
      int to_x = -1, to_y = -1;
      for (int d = 1; d <= 6 && to_x < 0; ++d) {
        int16_t nx = static_cast<int16_t>(x), ny = static_cast<int16_t>(y);
        StepToNeighbourHex(nx, ny, static_cast<int16_t>(d));
        if (nx < 0 || ny < 0 || nx > map_max_x || ny > map_max_y || ground_stack(nx, ny) != 0) continue;
        if (maze(nx, ny) >= 2 && maze(nx, ny) <= unit_table(trucks, UnitField::move_rate)) {
          to_x = nx;
          to_y = ny;
        }
      }
      ASSERT_GE(to_x, 0) << "the trucks can go somewhere";
      ClickHex(to_x, to_y);
      EXPECT_EQ(unit_table(trucks, UnitField::mapx), to_x);
      EXPECT_EQ(unit_table(trucks, UnitField::mapy), to_y);
    }
    for (int turns = 0; turns < 3 * playing && Form1.Loaded(); ++turns) SendKey(*Form1, 'E');
    ASSERT_TRUE(Form1.Loaded());
    EXPECT_EQ(turn, 4);
    EXPECT_EQ(current_side, 1);

    if (trucks != 0) {
      EXPECT_EQ(unit_table(riders, UnitField::status), -1) << "the riflemen ride on";
      EXPECT_EQ(unit_table(riders, UnitField::mounted_on), trucks);
    }
    // A partisan band goes home when its nation is at war with nobody: that is the partisans' rule.
    for (int u = 1; u < static_cast<int>(strengths.size()); ++u) {
      if (unit_table(u, UnitField::uRec) == generic_partisan) continue;
      EXPECT_GE(unit_table(u, UnitField::strength), strengths[static_cast<size_t>(u)])
          << "unit " << u << " " << ReadUnitName(static_cast<int16_t>(u));
    }
    for (const ShownBox& box : ShownBoxes())
      EXPECT_TRUE(box.prompt != "Error" && box.prompt != "error" && box.prompt.find("wrong hex") == std::string::npos)
          << box.prompt;
    for (const std::string& question : questions_) EXPECT_EQ(question.find("Neutral territory"), std::string::npos) << question;
    EndDemoGame();
    questions_.clear();
    messages_.clear();
    others_.clear();
  }
}

// The Occupation: Estrava holds Velm, a home city of Belmark that hates it; Drusia, led by the
// computer and at peace with Corvenia, holds two of Corvenia's three hill towns with Estrava's depots in
// Harrow; a Corvenian partisan band roams while Corvenia is at war with nobody, and goes at the first
// new turn. F6 shows Alvora's organization.
TEST_F(DemoTurns, TheOccupationsPartisanBandGoesAtTheFirstNewTurn) {
  Open("velmarch_occupation.scn");
  ASSERT_TRUE(Form1.Loaded());
  EXPECT_EQ(scenario_type, 1);
  EXPECT_EQ(politics, -1);
  EXPECT_NE(Partisans, 0);
  auto nation = [](const std::string& name) {
    for (int n = 1; n <= nation_count; ++n)
      if (NationRecord.name(n) == name) return n;
    ADD_FAILURE() << name;
    return 0;
  };
  const int belmark = nation("Belmark"), corvenia = nation("Corvenia"), drusia = nation("Drusia"), estrava = nation("Estrava");
  int velm = 0, corvenian = 0, held_by_drusia = 0;
  for (int k = 1; k <= objective_count; ++k) {
    const int home = objectives(k, ObjectiveField::home_nation), owner = objectives(k, ObjectiveField::owner);
    if (home == belmark && owner == estrava) ++velm;
    if (home == corvenia) ++corvenian;
    if (home == corvenia && owner == drusia) ++held_by_drusia;
  }
  EXPECT_EQ(velm, 1);
  EXPECT_EQ(corvenian, 3);
  EXPECT_EQ(held_by_drusia, 2);
  EXPECT_EQ(relations(estrava, belmark), -100);
  EXPECT_NE(NationRecord.political_leader(drusia), 0);
  EXPECT_NE(NationRecord.political_leader(corvenia), 0);
  const int band = UnitNamed("Partisan Band");
  EXPECT_EQ(unit_table(band, UnitField::nation), corvenia);

  StartTurnOne();
  for (int n = 1; n <= nation_count; ++n) EXPECT_EQ(war_matrix(corvenia, n), 0) << NationRecord.name(n);
  SendKey(*Form1, vbKeyF1 + 5);
  ASSERT_TRUE(Form25.Loaded());
  EXPECT_GT(Form25->mTroops[0], 8);
  SendKey(*Form1, 'E');
  EXPECT_EQ(turn, 2);
  EXPECT_FALSE(Form25.Loaded()) << "the end of the turn closes the organization window";
  EXPECT_EQ(unit_table(band, UnitField::strength), 0);
}

// After the last turn the victory step judges the sides; a further E leads back to the start window.
TEST_F(DemoTurns, AfterTheLastTurnEGoesBackToTheStartWindow) {
  Open("salt_coast.scn");
  StartTurnOne();
  turn = last_turn;
  messages_.clear();
  SendKey(*Form1, 'E');
  EXPECT_EQ(turn, last_turn + 1);
  EXPECT_EQ(current_side, 1);
  ASSERT_GE(messages_.size(), 2u);
  EXPECT_EQ(messages_[messages_.size() - 2].rfind("Estravan Expedition: ", 0), 0u) << messages_[messages_.size() - 2];
  EXPECT_EQ(messages_.back().rfind("Belmark Coast Command: ", 0), 0u) << messages_.back();
  EXPECT_TRUE(Form1.Loaded());
  SendKey(*Form1, 'E');
  EXPECT_FALSE(Form1.Loaded());
  EXPECT_TRUE(Form4.Loaded() && Form4->Visible());
}

// Belmark's Coast Command is the computer's: when Estrava ends its turn, its fighters, at full
// strength, have Estrava's aircraft in striking reach and stay on their field. Given its targets as the
// city lists name them (the Estravan and Alvoran objectives), the submarine's orders send it for Gull
// Landing, the Estravan port facing Korrin, which becomes its order.
TEST_F(DemoTurns, TheSaltCoastsComputerUnitsActByTheirClass) {
  Open("salt_coast.scn");
  const int eel = UnitNamed("BS Eel"), fighters = UnitNamed("Belmark Fighters");
  StartTurnOne();
  EXPECT_EQ(unit_table(fighters, UnitField::strength), 20);
  EXPECT_EQ(unit_table(fighters, UnitField::full_strength), 20);
  // The orders hold the fighters on their field; the air steps after them may send them out, so their
  // hex is read as the step after the orders begins.
  int after_orders_x = -1, after_orders_y = -1;
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string& step) {
    if (step != "AiLeaders" || after_orders_x >= 0) return;
    after_orders_x = unit_table(fighters, UnitField::mapx);
    after_orders_y = unit_table(fighters, UnitField::mapy);
  });
  SendKey(*Form1, 'E');
  RecordAiSteps(false);
  ASSERT_EQ(turn, 2);
  EXPECT_EQ(after_orders_x, 9);
  EXPECT_EQ(after_orders_y, 12);

  const int16_t port = FindObjectiveAt(5, 12);
  ASSERT_GT(port, 0);
  EXPECT_EQ(NationRecord.name(objectives(port, ObjectiveField::owner)), "Estrava");
  current_side = 2;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.name(n) == "Belmark") current_nation = static_cast<int16_t>(n);
  hostile_objectives.Redim(objective_count);
  hostile_objective_count = 0;
  for (int k = 1; k <= objective_count; ++k)
    if (objectives(k, ObjectiveField::owner_side) == 1) hostile_objectives(++hostile_objective_count) = static_cast<int16_t>(k);
  unit_table(eel, UnitField::moved) = 0;
  const int before = HexDistance(unit_table(eel, UnitField::mapx), unit_table(eel, UnitField::mapy), 5, 12);
  computer_busy = -1;
  cur_unit = static_cast<int16_t>(eel);
  AiUnitOrders();
  computer_busy = 0;
  EXPECT_EQ(unit_table(eel, UnitField::order), 1);
  EXPECT_EQ(unit_table(eel, UnitField::order_target), port);
  EXPECT_LT(HexDistance(unit_table(eel, UnitField::mapx), unit_table(eel, UnitField::mapy), 5, 12), before);
  hostile_objectives.Erase();
  hostile_objective_count = 0;
}

// Belmark's bridging company stands on the Velm between the Velm and North bridges. After Estrava's
// first turn the computer, playing Belmark, has it bridge the river where it stands: a Pontoon Bridge
// lies under the engineers there, and the engineers are done for the turn.
TEST_F(DemoTurns, TheSaltCoastsBridgingEngineersBridgeTheVelm) {
  Open("salt_coast.scn");
  const int engineers = UnitNamed("Velm Bridging Coy");
  StartTurnOne();
  const int x = unit_table(engineers, UnitField::mapx), y = unit_table(engineers, UnitField::mapy);
  ASSERT_EQ(terrain_map(x, y, 0), 2) << "river";
  // The bridge objects on the engineers' hex.
  auto bridges = [&] {
    std::vector<int> found;
    for (int u = 1; u <= unit_count; ++u)
      if (unit_table(u, UnitField::uRec) == generic_build1 && unit_table(u, UnitField::strength) > 0 &&
          unit_table(u, UnitField::mapx) == x && unit_table(u, UnitField::mapy) == y)
        found.push_back(u);
    return found;
  };
  ASSERT_TRUE(bridges().empty());
  // The engineers' step is watched as it begins: nothing of Belmark's turn before it moved them (their
  // commander's group marks them finished, which is no move).
  bool unmoved_at_their_step = false;
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string& step) {
    if (step == "RunAiEngineers" && current_side == 2)
      unmoved_at_their_step = unit_table(engineers, UnitField::moved) != 1 && unit_table(engineers, UnitField::mapx) == x &&
                              unit_table(engineers, UnitField::mapy) == y;
  });
  SendKey(*Form1, 'E');
  RecordAiSteps(false);
  ASSERT_EQ(turn, 2);
  EXPECT_TRUE(unmoved_at_their_step);
  const std::vector<int> built = bridges();
  ASSERT_EQ(built.size(), 1u);
  std::string name = ReadUnitName(static_cast<int16_t>(built[0]));
  EXPECT_EQ(TrimTrailingNullsAndSpaces(name), "Pontoon Bridge");
  EXPECT_EQ(unit_table(engineers, UnitField::mapx), x);
  EXPECT_EQ(unit_table(engineers, UnitField::mapy), y);
}

// Belmark's raiders hold the east-edge hex where the Alvoran relief comes on in turn 2: the relief
// goes round them along the edge, a hex north or south. Belmark is a person's here, who keeps the
// raiders where they stand (the computer would send them toward Velm).
TEST_F(DemoTurns, VelmCrossingsReliefGoesRoundTheRaiders) {
  Open("velm_crossing.scn");
  const int relief = UnitNamed("Dunmoor Relief Tanks"), raiders = UnitNamed("Velm Raiders");
  SideRecord.computer(2) = 0;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 2) NationRecord.ai_posture(n) = 0;
  StartTurnOne();
  ASSERT_EQ(ground_stack(23, 12), raiders);
  // The raiders dig in: left free, the computer would send them on to take Dunmoor.
  unit_table(raiders, UnitField::move_rate) = 0;
  SendKey(*Form1, 'E');
  ASSERT_EQ(current_side, 2);
  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 2);
  EXPECT_EQ(unit_table(relief, UnitField::status), 0);
  EXPECT_EQ(unit_table(relief, UnitField::mapx), 23);
  const int y = unit_table(relief, UnitField::mapy);
  EXPECT_TRUE(y == 11 || y == 13) << y;
  // Belmark's first leader may have joined them there: the raiders are still in the hex.
  EXPECT_TRUE(IsUnitInHexStack(raiders, 0, 23, 12));
  EXPECT_EQ(unit_table(ground_stack(23, 12), UnitField::side), 2);
}

// Harrow Ridge's turns last an hour: the clock counts minutes.
TEST_F(DemoTurns, HarrowRidgesTurnsLastAnHour) {
  Open("harrow_ridge.scn");
  StartTurnOne();
  const DateTime start = current_datetime;
  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 2);
  EXPECT_EQ(current_datetime, AddMinutes(start, 60));
}

// Harrow Ridge in the autumn rain: the right click's read-out names the scenario's weather, and in
// turn 1 P opens the purchase window with Drusia's war chest and free unit slots, ready to buy.
TEST_F(DemoTurns, HarrowRidgeReadsRainAndGivesDrusiaAUnitToBuy) {
  Open("harrow_ridge.scn");
  StartTurnOne();
  ASSERT_EQ(turn, 1);
  MouseDownOn(*Form1->Picture1, vbRightButton, 300, 200);
  EXPECT_EQ(Form1->Label1->Caption(), "Current: Rain(Muddy)\rForecast: Clear (Dry)\rTurn: 1 of 10");
  bool shown = false;
  OnModalShown([&](Form& window) {
    auto* purchase = dynamic_cast<PurchaseWindow*>(&window);
    if (purchase == nullptr) return;
    shown = true;
    EXPECT_EQ(purchase->Label26->Caption(), "Drusia");
    EXPECT_EQ(purchase->Label22->Caption(), " 300");
    EXPECT_EQ(purchase->Label6->Caption(), "Core  5/ 6");
    EXPECT_EQ(purchase->Label7->Caption(), "Aux  0/ 2");
    EXPECT_EQ(purchase->Label10->Caption(), "PURCHASE");
    EXPECT_TRUE(purchase->Label10->Enabled());
    ClickControl(*purchase->Label11);
  });
  SendKey(*Form1, 'P');
  EXPECT_TRUE(shown);
}

// Harrow Ridge hot-seat, the Corvenian turn 1: the Lancers, chosen in the stack panel, mount their draft
// horses with M. The horses become the active unit with the Lancers aboard, drawn with the mounted
// picture; a click on their hex keeps them in hand, and a click on the hex to the south takes horses and
// Lancers there together. M sets the Lancers down there and gives the horses their own picture back;
// the button bar's mount button puts them up again, on the horses that carry them. After each mount and
// dismount the labels beside the stack panel describe the horses as they stand: the active unit, the
// riders its combat information names, the passenger panel's caption.
TEST_F(DemoTurns, HarrowRidgesLancersRideTheirHorses) {
  constexpr int kIconWord = 23, kMountedIconWord = 41, kMountButton = 2;
  auto names_rider = [] { return Form1->CmbtInfoLabel->Caption().find("(prc)") != std::string::npos; };
  auto describes_horses = [](int horses) {
    const std::string active = Form1->Label1->Caption();
    EXPECT_EQ(active.rfind("[ " + std::to_string(horses) + "] Lancer Draft Horses", 0), 0u) << active;
  };
  OpenHotSeat("harrow_ridge.scn");
  ASSERT_EQ(turn, 1);
  SendKey(*Form1, 'E');
  ASSERT_EQ(current_side, 2);
  const int lancers = UnitNamed("Corvenian Lancers"), horses = UnitNamed("Lancer Draft Horses");
  auto at = [](int u) { return std::make_pair<int, int>(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)); };
  const auto [x, y] = at(lancers);
  ASSERT_EQ(at(horses), at(lancers));
  const int16_t own_icon = unit_equipment(kIconWord, horses);
  Form1->Center_Hex(static_cast<int16_t>(x), static_cast<int16_t>(y));
  ClickHex(x, y);
  ClickUnitInPanel(lancers);
  ASSERT_EQ(cur_unit, lancers);

  SendKey(*Form1, 'M');
  EXPECT_EQ(cur_unit, horses) << "the horses carry the Lancers";
  describes_horses(horses);
  EXPECT_EQ(Form1->CmbtInfoLabel->Caption(), ReadUnitName(static_cast<int16_t>(lancers)) + " (prc)\r");
  EXPECT_EQ(Form1->Label6->Caption(), "Passengers/Riders");
  EXPECT_EQ(unit_table(horses, UnitField::trans2), lancers);
  EXPECT_EQ(unit_table(lancers, UnitField::mounted_on), horses);
  EXPECT_EQ(unit_table(lancers, UnitField::status), -1);
  EXPECT_EQ(unit_equipment(kIconWord, horses), unit_equipment(kMountedIconWord, lancers));
  const std::vector<int> here = ChainFrom(ground_stack(x, y));
  EXPECT_EQ(std::count(here.begin(), here.end(), lancers), 0) << "the rider is out of the hex";

  ClickHex(x, y);
  EXPECT_EQ(cur_unit, horses);
  ASSERT_GE(maze(x, y + 1), 1) << "the hex to the south is in the horses' reach";
  ClickHex(x, y + 1);
  EXPECT_EQ(at(horses), std::make_pair(x, y + 1));
  EXPECT_EQ(cur_unit, horses);
  EXPECT_EQ(unit_table(horses, UnitField::trans2), lancers) << "the Lancers ride on";
  EXPECT_EQ(unit_table(lancers, UnitField::status), -1);
  EXPECT_EQ(ChainFrom(unit_table(horses, UnitField::trans2)), std::vector<int>{lancers});
  const std::vector<int> left = ChainFrom(ground_stack(x, y));
  EXPECT_EQ(std::count(left.begin(), left.end(), horses) + std::count(left.begin(), left.end(), lancers), 0)
      << "nobody is left behind";
  const std::vector<int> there = ChainFrom(ground_stack(x, y + 1));
  EXPECT_EQ(std::count(there.begin(), there.end(), lancers), 0) << "the rider is carried, not walking";

  ASSERT_NE(unit_table(horses, UnitField::moved), 0) << "the horses have moved: M does not pick them up again";
  SendKey(*Form1, 'M');
  describes_horses(horses);
  EXPECT_FALSE(names_rider()) << "the horses carry nobody: " << Form1->CmbtInfoLabel->Caption();
  EXPECT_EQ(Form1->Label6->Caption(), "Empty");
  EXPECT_EQ(at(lancers), std::make_pair(x, y + 1));
  EXPECT_EQ(unit_table(lancers, UnitField::status), 0);
  EXPECT_EQ(unit_table(lancers, UnitField::mounted_on), 0);
  EXPECT_EQ(unit_table(lancers, UnitField::trans1), horses);
  EXPECT_EQ(unit_table(horses, UnitField::trans2), 0);
  EXPECT_EQ(unit_equipment(kIconWord, horses), own_icon);
  const std::vector<int> down = ChainFrom(ground_stack(x, y + 1));
  EXPECT_EQ(std::count(down.begin(), down.end(), lancers), 1);
  EXPECT_EQ(std::count(down.begin(), down.end(), horses), 1);
  auto in_panel = [](int u) {
    for (int slot = 1; slot <= stack_slot_units(0); ++slot)
      if (stack_slot_units(slot) == u) return true;
    return false;
  };
  EXPECT_TRUE(in_panel(lancers) && in_panel(horses)) << "the stack panel shows the Lancers back in the hex";

  ClickHex(x, y + 1);
  ClickUnitInPanel(lancers);
  ASSERT_EQ(cur_unit, lancers);
  ClickButton(kMountButton);
  EXPECT_EQ(cur_unit, horses);
  EXPECT_EQ(unit_table(horses, UnitField::trans2), lancers);
  EXPECT_EQ(unit_table(lancers, UnitField::status), -1);
  describes_horses(horses);
  EXPECT_TRUE(names_rider()) << Form1->CmbtInfoLabel->Caption();
  EXPECT_EQ(Form1->Label6->Caption(), "Passengers/Riders");
}

// Harrow Ridge hot-seat, the Corvenian side broken at turn 5 (its losses above seven tenths of what it
// has left): it runs away, the Drusian Corps is told at each side's end from then on that it has won the
// battle, and the results of the last turn agree: the Drusians have not lost, the Corvenians have,
// though Harrow is still theirs.
TEST_F(DemoTurns, HarrowRidgesBrokenSideLosesTheBattle) {
  OpenHotSeat("harrow_ridge.scn");
  ASSERT_EQ(turn, 1);
  int corvenia = 0, harrow = 0;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.name(n) == "Corvenia") corvenia = n;
  for (int k = 1; k <= objective_count; ++k)
    if (objectives(k, ObjectiveField::owner) == corvenia && control_map(objectives(k, ObjectiveField::x), objectives(k, ObjectiveField::y), 1) >= 2)
      harrow = k;
  ASSERT_GT(harrow, 0) << "a primary objective of Corvenia's";
  turn = 5;
  NationRecord.factors_lost(corvenia, 0) = 1000;
  messages_.clear();
  for (int presses = 0; turn <= last_turn && presses < 4 * last_turn; ++presses) SendKey(*Form1, 'E');
  ASSERT_GT(turn, last_turn);
  EXPECT_EQ(objectives(harrow, ObjectiveField::owner), corvenia);
  int breaks = 0, won = 0;
  std::vector<std::string> results;
  for (const std::string& text : messages_) {
    breaks += text == "The Corvenian Mountain Army side has broken, and is running away !";
    won += text == "The Drusian Corps has won the Battle !";
    if (text.rfind("Drusian Corps: ", 0) == 0 || text.rfind("Corvenian Mountain Army: ", 0) == 0) results.push_back(text);
  }
  EXPECT_EQ(breaks, 1);
  EXPECT_GE(won, 1);
  EXPECT_EQ(results, (std::vector<std::string>{"Drusian Corps: Minor Victory", "Corvenian Mountain Army: Loss"}));
}

// Velm Crossing under the demo's command control: the 2nd Lancer Tanks stand seven hexes from General
// Varo, whose command reaches five; at the start of Alvora's turn they are out of command and stay put.
TEST_F(DemoTurns, VelmCrossingsNorthernTanksAreOutOfCommand) {
  Open("velm_crossing.scn");
  ASSERT_EQ(Leader_Command_Control, 1);
  const int far = UnitNamed("2nd Lancer Tanks"), near = UnitNamed("1st Lancer Tanks");
  ClearRecentGameMessages();
  StartTurnOne();
  ASSERT_EQ(turn, 1);
  const std::string held = "Unit # " + std::to_string(far) + " is out of command.";
  std::vector<std::string> out_of_command;
  for (const std::string& text : RecentGameMessages())
    if (text.find("out of command") != std::string::npos) out_of_command.push_back(text);
  EXPECT_EQ(out_of_command, std::vector<std::string>{held});
  EXPECT_EQ(unit_table(far, UnitField::moved), 7);
  EXPECT_EQ(unit_table(near, UnitField::moved), 0);
  const int x = unit_table(far, UnitField::mapx), y = unit_table(far, UnitField::mapy);
  ClickHex(x, y);
  ClickHex(x, y + 1);
  EXPECT_EQ(unit_table(far, UnitField::mapx), x);
  EXPECT_EQ(unit_table(far, UnitField::mapy), y) << "the tanks cannot move this turn";
}

// Estrava Rising, a campaign scenario with production and per-hex weather: every new turn has its
// weather phase, and the cities and ports held three turns fill the nations' production and points,
// which the objectives window (F4) shows with the stocks.
TEST_F(DemoTurns, EstravaRisingProducesAndHasWeather) {
  Open("estrava_campaign1.scn", true);
  ASSERT_TRUE(Form1.Loaded());
  ASSERT_EQ(scenario_type, 1);
  ASSERT_EQ(Weather_Rules, 1);
  StartTurnOne();
  ASSERT_EQ(turn, 1);
  const int belmark = 2;
  ASSERT_EQ(NationRecord.name(belmark), "Belmark");
  // No diplomacy: a war declared at random on Corvenia can break the expedition and end the game before
  // the turns whose production this test counts.
  politics = 0;
  // The computer, playing Belmark, spends in its first turn; from the second turn on the points only grow
  // with what the objectives produce.
  int32_t points = 0;
  int weathered = 0;
  for (int pass = 0; pass < 8 && turn < 5; ++pass) {
    // The expedition, whose player only ends turns, is not to break and hand its turns over: its losses
    // are forgotten before each end of turn (the Estravan reserve comes ashore in turn 3, into the fight).
    for (int n = 1; n <= nation_count; ++n)
      if (NationRecord.side(n) == 1)
        for (int c = 0; c <= NationRecord.factors_lost.Upper(2); ++c) NationRecord.factors_lost(n, c) = 0;
    SendKey(*Form1, 'E');
    if (turn == 2 && pass == 0) points = NationRecord.production_points(belmark);
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) weathered += weather_map(x, y) != 0;
  }
  ASSERT_EQ(turn, 5);
  EXPECT_GT(weathered, 0) << "the weather moved on from clear somewhere";
  // Korrin (a port), primary, and Velm (a city), secondary: 2 and 1 at Belmark's factor, which the map's
  // loading made a third (one over the value of its home cities).
  EXPECT_FLOAT_EQ(NationRecord.production_factor(belmark), 1.0f / 3);
  // The computer's garrisons may add a conquered objective to the home cities' value.
  EXPECT_GE(NationRecord.production(belmark), 1);
  EXPECT_GT(NationRecord.production_points(belmark), points);

  current_nation = static_cast<int16_t>(belmark);
  SendKey(*Form1, vbKeyF1 + 3);  // F4
  ASSERT_TRUE(Form17.Loaded());
  EXPECT_EQ(Form17->Label6[4]->Caption(), " " + std::to_string(NationRecord.production(belmark)));
  EXPECT_EQ(Form17->Label6[5]->Caption(), std::to_string(NationRecord.fuel_stock(belmark)));
}

TEST_F(DemoTurns, OneSeedPlaysOneGame) {
  // Estrava Rising from its start, seeded as every demo game of the tests is before it opens (the
  // opening randomizes, then draws the edge hex and the first leaders' places), with diplomacy on, to
  // turn 3 in instant mode.
  auto play = [this] {
    TempGameFolder folder;
    SetInstantMode(true);
    OpenIn(folder.Path(), "estrava_campaign1.scn", true);
    PlayedGame game;
    if (!Form1.Loaded()) return game;
    StartTurnOne();
    for (int pass = 0; pass < 4 && turn < 3 && Form1.Loaded(); ++pass) SendKey(*Form1, 'E');
    game = Played({"turn " + std::to_string(turn)});
    EndGame();
    return game;
  };
  const PlayedGame first = play();
  const PlayedGame second = play();
  ASSERT_EQ(first.log.front(), "turn 3");
  EXPECT_EQ(second.log, first.log);
  EXPECT_EQ(second.units_hash, first.units_hash);
}

}  // namespace

namespace {

// ---- Every scenario of the demo folder, played by the computer on every side ----------------------

// A scenario of the demo folder and what its play must show.
struct DemoScenarioCase {
  const char* file;           // the file of the start window's list
  bool campaign;              // in the Campaigns list (else the Battles list)
  const char* meant_neutral;  // the nation out of the battle that the scenario means to stand aside, or ""
};

std::ostream& operator<<(std::ostream& out, const DemoScenarioCase& c) { return out << c.file; }

class DemoScenarioPlayed : public DemoTurns, public testing::WithParamInterface<DemoScenarioCase> {
 protected:
  void TearDown() override {
    DemoTurns::TearDown();
    ForgetWorld();
  }
  // Opens the scenario from the start window as a person does who hands every side to the computer in
  // the player control window ("AI" for each coalition, then "Done").
  void OpenForTheComputer(const DemoScenarioCase& c) {
    namespace fs = std::filesystem;
    CopyDemoSounds(folder_.Path());
    for (const char* tree : {"world", "worldsectors"})
      fs::copy(fs::path(DemoFolder()) / tree, fs::path(folder_.Path()) / tree,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    SetInstantMode(true);
    OpenDemoBattle(folder_.Path(), c.file, c.campaign, [](Form& window) { HandEverySide(window, true); });
    ASSERT_EQ(start_list_file, c.file);
  }
  // True when unit u may stand on hex (x, y): an aircraft anywhere, any other unit where its move mode
  // enters the terrain on dry ground.
  static bool HexSuitsUnit(int u, int x, int y) {
    if (x < 0 || y < 0 || x > map_max_x || y > map_max_y) return false;
    return unit_table(u, UnitField::surface_or_air) == 1 ||
           move_costs(terrain_map(x, y, 0), unit_table(u, UnitField::move_mode), 0) != 255;
  }
  // The owner of every objective: the world's objectives in a world game, else the map's.
  static std::vector<int> ObjectiveOwners() {
    std::vector<int> owners;
    if (scenario_type == 2)
      for (int k = 1; k <= world_objective_count; ++k) owners.push_back(world_objectives(k, WorldObjectiveField::owner));
    else
      for (int k = 1; k <= objective_count; ++k) owners.push_back(objectives(k, ObjectiveField::owner));
    return owners;
  }
};

// Each scenario opens with a deployment zone for every side that deploys and no unit on a bystander's
// ground; each reinforcement's entry hex suits its class; played by the computer on every side from
// turn 1 to the end (seeded, instant), it shows no box but the news of the war (reinforcements, a
// leader killed, a free state declared), draws no nation into war that stands out of the battle, brings
// the sides into contact (a shot fired or an objective taken) before the last turn and ends with its
// result, a winner or a draw for a battle. In the world game side 1 finds its units on the map in its
// first turn.
TEST_P(DemoScenarioPlayed, FromTheDeploymentToItsResult) {
  const DemoScenarioCase& c = GetParam();
  OpenForTheComputer(c);
  ASSERT_TRUE(Form1.Loaded());
  for (const ShownBox& box : ShownBoxes()) ADD_FAILURE() << "at the opening: " << box.prompt;

  // The deployment: each side with units to deploy has hexes of its own, and no unit stands on the ground
  // of a nation out of the battle.
  for (int side = 1; side <= side_count; ++side) {
    bool deploys = false;
    for (int u = 1; u <= unit_count; ++u)
      deploys = deploys || (unit_table(u, UnitField::side) == side && unit_table(u, UnitField::EnterTurn) == 0);
    if (!deploys || scenario_type == 2) continue;
    MarkDeployableHexes(static_cast<int16_t>(side));
    int hexes = 0;
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) hexes += maze(x, y) == 1;
    EXPECT_GT(hexes, 0) << "side " << side << " has nowhere to deploy";
  }
  auto bystander = [&](int nation) {
    return nation >= 1 && nation <= nation_count && NationRecord.side(nation) == 0 && NationRecord.name(nation) != c.meant_neutral;
  };
  for (int u = 1; u <= unit_count; ++u) {
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    if (unit_table(u, UnitField::status) < 0 || x < 0 || y < 0 || x > map_max_x || y > map_max_y) continue;
    EXPECT_FALSE(bystander(control_map(x, y, 0))) << ReadUnitName(static_cast<int16_t>(u)) << " at " << x << "," << y;
  }
  // The reinforcements, seen where they came on when the computer takes the first step of their side's
  // turn.
  std::vector<int> reinforcements;
  for (int u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::EnterTurn) > 0) reinforcements.push_back(u);
  // A reinforcement comes on where its side stands, never on the ground of a nation standing aside, not
  // even one the scenario means to be there: nobody chose to step onto it, yet its player would be
  // asked to go to war.
  for (int u : reinforcements) {
    int16_t x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    if (scenario_type == 2 || !FindEntryHex(static_cast<int16_t>(u), x, y)) continue;
    const int holder = control_map(x, y, 0);
    EXPECT_FALSE(holder >= 1 && holder <= nation_count && NationRecord.side(holder) == 0)
        << ReadUnitName(static_cast<int16_t>(u)) << " comes on at " << x << "," << y << ", ground of "
        << NationRecord.name(holder);
  }
  std::vector<int> arrived;

  // The computer plays every side to the end; each turn's end is seen when the player control window
  // shows, and side 1's first turn when the computer takes its first step.
  std::vector<std::string> results, questions;
  int contact_turn = 0, units_in_first_turn = -1;
  // The owners to compare with: a world game's objectives are counted by its first production phase.
  std::vector<int> owners = ObjectiveOwners();
  auto look_for_contact = [&] {
    if (owners.empty()) owners = ObjectiveOwners();
    if (contact_turn > 0) return;
    bool fired = false;
    for (int u = 1; u <= unit_count; ++u) fired = fired || (unit_table(u, UnitField::status) >= 0 && unit_table(u, UnitField::fired) == 1);
    const std::vector<int> now = ObjectiveOwners();
    bool taken = false;
    for (size_t k = 0; k < now.size() && k < owners.size(); ++k) taken = taken || now[k] != owners[k];
    if (fired || taken) contact_turn = turn;
  };
  OnModalShown([&](Form& form) {
    if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
      questions.push_back(question->Label1->Caption());
      MouseDownOn(*question->Label3, vbLeftButton, 4, 4);
      MouseUpOn(*question->Label3, vbLeftButton, 4, 4);
      return;
    }
    if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
      const std::string text = message->Label2->Caption();
      for (const char* end : {": Major victory", ": Minor Victory", ": Loss", " has won the Battle !"})
        if (text.size() >= std::strlen(end) && text.compare(text.size() - std::strlen(end), std::string::npos, end) == 0)
          results.push_back(text);
      MouseDownOn(*message->Label1, vbLeftButton, 4, 4);
      MouseUpOn(*message->Label1, vbLeftButton, 4, 4);
      if (form.Loaded()) form.Unload();
      return;
    }
    if (auto* control = dynamic_cast<PlayerControlWindow*>(&form)) {
      look_for_contact();
      ClickControl(*control->Label4);
    }
    if (form.Loaded()) form.Unload();
  });
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string&) {
    for (int u : reinforcements) {
      if (unit_table(u, UnitField::status) < 0 || std::find(arrived.begin(), arrived.end(), u) != arrived.end()) continue;
      arrived.push_back(u);
      EXPECT_TRUE(HexSuitsUnit(u, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy)))
          << ReadUnitName(static_cast<int16_t>(u)) << " came on at " << unit_table(u, UnitField::mapx) << ","
          << unit_table(u, UnitField::mapy);
    }
    if (units_in_first_turn >= 0 || turn != 1 || current_side != 1) return;
    units_in_first_turn = 0;
    for (int u = 1; u <= unit_count; ++u)
      units_in_first_turn += unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::status) >= 0 &&
                             unit_table(u, UnitField::strength) > 0;
  });
  const size_t boxes_before = ShownBoxes().size();
  if (Form6.Loaded()) ClickControl(*Form6->Label4);
  ASSERT_FALSE(Form6.Loaded()) << "the deployment is over";
  MouseMoveOn(*Form1->Picture1, 300, 200);
  RecordAiSteps(false);

  ASSERT_FALSE(results.empty()) << "no result";
  EXPECT_TRUE(turn > last_turn || results.back().find(" has won the Battle !") != std::string::npos) << results.back();
  // A battle won before its last turn goes on: the winner is now a person's, who plays on with E to the
  // end, where the objectives judge every side.
  for (int presses = 0; turn <= last_turn && Form1.Loaded() && presses < 4 * last_turn * side_count; ++presses)
    SendKey(*Form1, 'E');
  // The boxes of the war itself: reinforcements, a leader falling to the fire the sides now exchange, a
  // close assault on armour that costs the attacker a factor, a vehicle that fire immobilized or whose
  // gun it damaged trying its repair, a nation declaring a free state on the ground it took.
  auto ends_with = [](const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  auto war_news = [&](const std::string& prompt) {
    return prompt == "Re-inforcements have arrived." || prompt == "Leader Killed" || prompt == "Attacker loses one factor." ||
           (prompt.rfind("Unit # ", 0) == 0 &&
            (ends_with(prompt, " tries to repair immobilization.") || ends_with(prompt, " tries to repair its Gun."))) ||
           (prompt.find(" Declares ") != std::string::npos && ends_with(prompt, " Free State"));
  };
  for (size_t i = boxes_before; i < ShownBoxes().size(); ++i)
    EXPECT_TRUE(war_news(ShownBoxes()[i].prompt)) << ShownBoxes()[i].prompt;
  for (const std::string& question : questions) EXPECT_EQ(question.find("Neutral territory"), std::string::npos) << question;
  for (int n = 1; n <= nation_count; ++n)
    for (int m = 1; m <= nation_count; ++m) {
      if (!bystander(m)) continue;
      EXPECT_EQ(war_matrix(n, m), 0) << NationRecord.name(n) << " went to war on " << NationRecord.name(m);
    }
  EXPECT_GT(contact_turn, 0) << "the sides never met";
  EXPECT_LT(contact_turn, last_turn);
  // Every game ends with a winner or a draw: some side is not a Loss, the world game's coalitions too.
  bool someone_not_lost = false;
  for (const std::string& result : results) someone_not_lost = someone_not_lost || result.find(": Loss") == std::string::npos;
  EXPECT_TRUE(someone_not_lost) << results.front();
  const bool world_game = scenario_type == 2;
  EXPECT_GT(turn, last_turn) << "the game played on to its end";
  // The results agree with the battle: each side is judged once, in side order; a side that fought and
  // has no combat strength left has lost; the one side left with it has not; a nation's own side that
  // stands empty, its nation inside a coalition, shares the coalition's result.
  std::vector<std::string> judged;
  for (const std::string& result : results)
    if (result.find(" has won the Battle !") == std::string::npos) judged.push_back(result);
  ASSERT_EQ(judged.size(), static_cast<size_t>(side_count));
  auto level = [&](int side) {
    const std::string& result = judged[static_cast<size_t>(side - 1)];
    EXPECT_EQ(result.rfind(SideRecord.name(side) + ": ", 0), 0u) << result;
    return result.substr(std::min(result.size(), SideRecord.name(side).size() + 2));
  };
  const std::vector<SideForces> forces = ForcesOfSides();
  const int winner = SoleSideWithStrength();
  if (winner != 0) {
    EXPECT_NE(level(winner), "Loss") << SideRecord.name(winner) << " won the battle";
  }
  for (int side = 1; side <= side_count; ++side) {
    if (forces[static_cast<size_t>(side)].OutOfTheBattle()) {
      EXPECT_EQ(level(side), "Loss") << SideRecord.name(side);
    }
    const int own_nation = side - (side_count - nation_count);
    const int coalition = own_nation >= 1 && own_nation <= nation_count ? NationRecord.side(own_nation) : 0;
    if (FirstNationOfSide(side) == 0 && coalition >= 1 && coalition != side) {
      EXPECT_EQ(level(side), level(coalition)) << SideRecord.name(side);
    }
  }
  // In a battle, the side that holds the most objectives, when one does and is still in the battle, does
  // not lose.
  std::vector<int> held(static_cast<size_t>(side_count) + 1, 0);
  for (int k = 1; k <= objective_count; ++k) {
    const int side = objectives(k, ObjectiveField::owner_side);
    if (side >= 1 && side <= side_count) ++held[static_cast<size_t>(side)];
  }
  const auto most = std::max_element(held.begin() + 1, held.end());
  const int holder = static_cast<int>(most - held.begin());
  if (!world_game && std::count(held.begin() + 1, held.end(), *most) == 1 &&
      !forces[static_cast<size_t>(holder)].OutOfTheBattle()) {
    const std::string lost = SideRecord.name(holder) + ": Loss";
    EXPECT_TRUE(std::find(results.begin(), results.end(), lost) == results.end()) << lost << " holding " << *most;
  }
  EXPECT_GT(units_in_first_turn, 0) << "side 1's units on the map in its first turn";
  // Every reinforcement came on, but one whose turn the battle did not reach, or whose side broke and
  // was taken out of play before it came.
  for (int u : reinforcements) {
    if (std::find(arrived.begin(), arrived.end(), u) != arrived.end()) continue;
    EXPECT_TRUE(unit_table(u, UnitField::EnterTurn) > turn || unit_table(u, UnitField::strength) <= 0)
        << ReadUnitName(static_cast<int16_t>(u)) << " never came on";
  }
}

// The land units and leaders standing at sea: on the map, in a hex's chain, on water a ship sails and
// their own move mode cannot enter. Each is named with its hex and what had just run.
std::vector<std::string> LandUnitsAtSea(const std::string& when) {
  constexpr int kNavalMoveMode = 6;
  std::vector<std::string> found;
  for (int u = 1; u <= unit_count; ++u) {
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    if (unit_table(u, UnitField::status) < 0 || unit_table(u, UnitField::strength) <= 0 ||
        unit_table(u, UnitField::surface_or_air) != 0 || x < 0 || y < 0 || x > map_max_x || y > map_max_y)
      continue;
    const int kind = terrain_map(x, y, 0), mode = unit_table(u, UnitField::move_mode);
    if (mode == kNavalMoveMode || MoveCost(kind, mode, 0) != kImpassableCost || MoveCost(kind, kNavalMoveMode, 0) == kImpassableCost)
      continue;
    std::string name = ReadUnitName(static_cast<int16_t>(u));
    found.push_back(when + ": " + TrimTrailingNullsAndSpaces(name) + " at " +
                    std::to_string(x) + "," + std::to_string(y));
  }
  return found;
}

// No land unit or leader stands at sea: not at the opening, not where the leader phase makes the first
// leaders beside the infantry, not where reinforcements come on or the computer moves, through three
// turns (or more) of seeded play with the computer on every side.
TEST_P(DemoScenarioPlayed, NoLandUnitOrLeaderStandsAtSea) {
  const DemoScenarioCase& c = GetParam();
  OpenForTheComputer(c);
  ASSERT_TRUE(Form1.Loaded());
  std::vector<std::string> at_sea = LandUnitsAtSea("the opening");
  auto look = [&](const std::string& when) {
    // One report a unit: a unit stuck at sea would otherwise be named at every step.
    for (const std::string& found : LandUnitsAtSea(when)) {
      const std::string unit = found.substr(found.find(": ") + 2);
      if (std::none_of(at_sea.begin(), at_sea.end(), [&](const std::string& seen) { return seen.find(": " + unit) != std::string::npos; }))
        at_sea.push_back(found);
    }
  };
  OnModalShown([&](Form& form) {
    if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
      MouseDownOn(*question->Label3, vbLeftButton, 4, 4);
      MouseUpOn(*question->Label3, vbLeftButton, 4, 4);
      return;
    }
    // Each turn ends with the player control window: after the third, the sides go back to persons,
    // and the game waits for side 1.
    if (dynamic_cast<PlayerControlWindow*>(&form) != nullptr) {
      look("the end of turn " + std::to_string(turn));
      if (turn >= 3) {
        HandEverySide(form, false);
        return;
      }
      ClickControl(*dynamic_cast<PlayerControlWindow&>(form).Label4);
    }
    if (form.Loaded()) form.Unload();
  });
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string& step) {
    look("turn " + std::to_string(turn) + ", side " + std::to_string(current_side) + ", before " + step);
  });
  if (Form6.Loaded()) ClickControl(*Form6->Label4);
  ASSERT_FALSE(Form6.Loaded()) << "the deployment is over";
  MouseMoveOn(*Form1->Picture1, 300, 200);
  // A battle won early goes on with the winner a person's, who ends the turns with E.
  for (int presses = 0; turn < 4 && Form1.Loaded() && presses < 4 * side_count; ++presses) {
    SendKey(*Form1, 'E');
    look("turn " + std::to_string(turn) + ", side " + std::to_string(current_side));
  }
  RecordAiSteps(false);
  ASSERT_TRUE(Form1.Loaded());
  // A side that breaks is taken out of play and handed to a person, whose turns then pass by themselves:
  // with no side left to the computer alone, no player control window ends the turns, and the computer
  // plays the game on to its end.
  EXPECT_GE(turn, 4) << "three turns played";
  for (const std::string& found : at_sea) ADD_FAILURE() << found;
}

// The units that name a partner (the vehicle a rider rides, a vehicle's rider) standing apart from them:
// neither on their own position nor carrying them or carried by them. Each is named with both positions.
std::vector<std::string> PartnersApart() {
  std::vector<std::string> apart;
  auto named = [](int u) {
    std::string name = ReadUnitName(static_cast<int16_t>(u));
    return TrimTrailingNullsAndSpaces(name) + " at " + std::to_string(unit_table(u, UnitField::mapx)) + "," +
           std::to_string(unit_table(u, UnitField::mapy)) + " (status " + std::to_string(unit_table(u, UnitField::status)) + ")";
  };
  for (int u = 1; u <= unit_count; ++u) {
    const int p = unit_table(u, UnitField::trans1);
    if (unit_table(u, UnitField::strength) <= 0 || p < 1 || p > unit_count || p == u) continue;
    const bool beside = unit_table(p, UnitField::mapx) == unit_table(u, UnitField::mapx) &&
                        unit_table(p, UnitField::mapy) == unit_table(u, UnitField::mapy) &&
                        unit_table(p, UnitField::EnterTurn) == unit_table(u, UnitField::EnterTurn);
    if (beside || CarrierOfUnit(static_cast<int16_t>(u)) == p || CarrierOfUnit(static_cast<int16_t>(p)) == u) continue;
    apart.push_back(named(u) + " names as its partner " + named(p));
  }
  return apart;
}

// Every unit of a scenario opened from the start window that names a partner finds it beside it,
// carrying it or carried by it, as the deployment and the mount expect: a rider mounts a vehicle of its
// own hex, and a vehicle moves its rider along.
TEST_P(DemoScenarioPlayed, EveryPartnerStandsWithItsUnitAtTheOpening) {
  OpenForTheComputer(GetParam());
  ASSERT_TRUE(Form1.Loaded());
  for (const std::string& found : PartnersApart()) ADD_FAILURE() << found;
}

const DemoScenarioCase kDemoScenarios[] = {
    {"salt_coast.scn", false, "Corvenia"},
    {"harrow_ridge.scn", false, ""},
    {"velm_crossing.scn", false, ""},
    {"velmarch_occupation.scn", false, ""},
    {"salt_coast_beachhead.scn", false, "Corvenia"},
    {"world.scn", false, ""},
    {"estrava_campaign1.scn", true, ""},
};

INSTANTIATE_TEST_SUITE_P(EveryScenario, DemoScenarioPlayed, testing::ValuesIn(kDemoScenarios),
                         [](const testing::TestParamInfo<DemoScenarioCase>& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                           return name;
                         });

}  // namespace

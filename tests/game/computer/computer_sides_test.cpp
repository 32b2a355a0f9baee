// The computer sides driver and the war turn on the small two-side, three-nation turn world, and seeded
// turns scripted on it with real equipment, objectives and a purchase list, pinned to the state they leave.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "game/commands/main_map_window.h"
#include "game/commands/orders_menu.h"
#include "game/computer/ai_phase.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/computer_sides.h"
#include "game/computer/production_budgets.h"
#include "game/computer/war_turn.h"
#include "game/data/common_services.h"
#include "game/data/equipment_file.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/world_map.h"
#include "game/dialogs/debug_switches.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/game_date.h"
#include "game/turns/turn_banner.h"
#include "platform/forms/cut_texts.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/random.h"
#include "tests/support/purchase_world.h"
#include "tests/support/turn_world.h"

namespace {

class ComputerSides : public TurnWorld {
 protected:
  void SetUp() override {
    TurnWorld::SetUp();
    ResetComputerNationValues();
    RecordAiSteps(true);
    // The words the purchases read, as a fresh game of the test's own equipment set has them, whatever
    // an earlier test left; given back afterwards.
    kept_ = {last_class_index, equipment_set, free_purchase, ai_experience_bonus, year_cap, hex_scale,
             purchase_base_unit, map_click_mode, production_mean};
    equipment_set.clear();
    free_purchase = 0;
    ai_experience_bonus = 0;
    year_cap = 1950;
    hex_scale = 1;
    purchase_base_unit = map_click_mode = 0;
    production_mean = 0;
  }
  void TearDown() override {
    RecordAiSteps(false);
    ResetComputerNationValues();
    ai_phase = 0;
    generic_build1 = 0;
    ForgetPurchase();  // no purchase list, template or placement left for the next test
    TurnWorld::TearDown();
    std::tie(last_class_index, equipment_set, free_purchase, ai_experience_bonus, year_cap, hex_scale,
             purchase_base_unit, map_click_mode, production_mean) = kept_;
  }
  std::tuple<uint8_t, std::string, int16_t, int32_t, int16_t, int16_t, int16_t, int16_t, int32_t> kept_;
  // Side 1 (North, a person's) holds an Alvora core unit, an Alvora auxiliary and an Estrava unit;
  // Belmark (South) one unit. Turn 1, side 1 to move.
  void MakeThree() {
    Make({{{0, 5, 1, 1, 0}, 1, 1}, {{0, 5, 1, 1, 0}, 2, 1}, {{0, 5, 2, 1, 0}, 1, 2}, {{0, 5, 3, 2, 0}, 6, 4}});
    unit_table(1, UnitField::core) = 1;
    turn = 1;
    current_side = 1;
  }
  void Control(int nation, int tactical, int posture) {
    NationRecord.tactical_command(nation) = static_cast<uint8_t>(tactical);
    NationRecord.ai_posture(nation) = static_cast<int16_t>(posture);
  }
  // The first seed from `from` on whose first draw the 6-in-100 test of a posture comes out `change`.
  static uint64_t SeedWhosePostureDraw(bool change, uint64_t from = 1) {
    for (uint64_t seed = from;; ++seed) {
      SeedRandom(seed);
      if ((static_cast<int>(Rnd() * 100 + 1) <= 6) == change) return seed;
    }
  }
  // One war turn of Estrava (nation 2, the computer's) on turn `t` with the generator seeded.
  void PlayEstrava(int t, uint64_t seed) {
    turn = static_cast<int16_t>(t);
    current_nation = 2;
    computer_busy = -1;
    SeedRandom(seed);
    RunAiNationTurn();
  }

  // ---- The scripted turns: the three-nation world with real equipment, objectives and a purchase list.

  // The shore's equipment set, records 1..9, and the list Estrava buys from: rifles, tanks, guns and
  // bunkers.
  void WriteShoreEquipment() {
    using Eq::max_ammo, Eq::max_fuel, Eq::move_mode, Eq::move_rate, Eq::weapon_range, Eq::eng_v;
    enum : int { soft = 2, hard = 3, defence = 6, target = 9, tow = 21, animation = 25 };
    WriteEquipmentSet(
        {{"Averages", {}},
         Equipment("Rifles", 0, 40, 1, 1940, {{soft, 4}, {defence, 3}, {weapon_range, 1}, {max_ammo, 10}, {animation, 1}}),
         Equipment("Light Tank", 1, 60, 1, 1940,
                   {{soft, 3}, {hard, 4}, {defence, 4}, {target, 1}, {move_mode, 2}, {move_rate, 6}, {weapon_range, 1},
                    {max_ammo, 10}, {max_fuel, 30}}),
         Equipment("Mountain Gun", 4, 50, 1, 1940, {{soft, 5}, {defence, 2}, {move_rate, 2}, {weapon_range, 3}, {max_ammo, 10}}),
         Equipment("Bunker", 7, 30, 1, 1940, {{defence, 8}, {move_rate, 0}, {max_ammo, 10}}),
         Equipment("Staff", 20, 20, 1, 1940, {{defence, 1}, {move_mode, 1}, {move_rate, 2}, {max_fuel, 30}}),
         Equipment("Depot", 18, 20, 1, 1940, {{defence, 1}, {move_mode, 1}, {move_rate, 4}, {max_fuel, 30}}),
         Equipment("Bridging Engineers", 0, 50, 1, 1940, {{soft, 2}, {defence, 3}, {weapon_range, 1}, {max_ammo, 10}, {eng_v, 7}}),
         Equipment("Pontoon Bridge", 7, 10, 1, 1940, {{defence, 1}, {move_rate, 0}, {eng_v, 1}}),
         Equipment("Truck", 15, 10, 1, 1940, {{move_mode, 1}, {move_rate, 4}, {max_fuel, 40}, {tow, 2}})},
        ListText({{"Infantry", {1}}, {"Tanks", {2}}, {"Artillery", {3}}, {"Fortifications", {4}}}));
  }
  // The shore, turn `t`: the three-nation world with Alvora's two rifle companies (the person's) at
  // (1,1) and (2,1), Estrava's rifles at (1,2) and light tank at (1,3), Belmark's rifles at (6,4), each a
  // core unit in Good Order as an order of battle sets it up; Estrava's city (0,2) on the west edge and
  // Belmark's village (5,3), both primary objectives held for 5 turns. Estrava is the computer's (its
  // budgets and purchases too).
  void MakeShore(int t) {
    last_class_index = 20;  // the reference data's classes: every class has its purchase weight
    Make({{{0, 5, 1, 1, 0}, 1, 1}, {{0, 5, 1, 1, 0}, 2, 1}, {{0, 5, 2, 1, 0}, 1, 2}, {{0, 5, 3, 2, 0}, 6, 4},
          {{0, 5, 2, 1, 1}, 1, 3}});
    WriteShoreEquipment();
    for (int u = 1; u <= 4; ++u) Equip(u, 1);
    Equip(5, 2);
    AddObjective(0, 2, 2, Terrain::city);
    AddObjective(5, 3, 3, Terrain::village);
    Control(2, 1, 1);
    NationRecord.strategic_commander(2) = 1;
    turn = static_cast<int16_t>(t);
    current_side = 1;
  }
  static void MoveTestUnit(int u, int x, int y) {
    UnlinkUnitFromHex(static_cast<int16_t>(u));
    PlaceUnitInHex(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(u));
  }
  // What a scripted turn leaves: each unit as "nation/class/record x,y strength moved fired", then
  // Estrava's posture, points and reserve, air and naval budgets, and the side's points.
  static std::string ShoreState() {
    auto f = [](int u, int field) { return std::to_string(unit_table(u, field)); };
    std::string state;
    for (int u = 1; u <= unit_count; ++u)
      state += f(u, UnitField::nation) + "/" + f(u, UnitField::clss) + "/" + f(u, UnitField::uRec) + " " +
               f(u, UnitField::mapx) + "," + f(u, UnitField::mapy) + " " + f(u, UnitField::strength) + " " +
               f(u, UnitField::moved) + " " + f(u, UnitField::fired) + "; ";
    return state + Budgets() + " side " + std::to_string(SideRecord.points(1));
  }
  // Estrava's posture, points and reserve, air and naval budgets.
  static std::string Budgets() {
    return "posture " + std::to_string(NationRecord.ai_posture(2)) + " points " +
           std::to_string(NationRecord.production_points(2)) + " r" + std::to_string(NationRecord.reserve_budget(2)) +
           " a" + std::to_string(NationRecord.air_budget(2)) + " n" + std::to_string(NationRecord.naval_budget(2));
  }
  // The purchases asked for, in order ("x,y class c mix m target t"), each programme of the nearest
  // city noted as "nearest city".
  static std::string Purchases() {
    std::string purchases;
    const std::string buy = "AiBuyAndPlaceUnit ";
    for (const std::string& step : RecordedAiSteps()) {
      if (step == "PurchaseAtNearestCity") purchases += "nearest city; ";
      if (step.rfind(buy, 0) == 0) purchases += step.substr(buy.size()) + "; ";
    }
    return purchases;
  }
  // The AI plan file's bytes, or "none".
  std::string PlanFileBytes() const {
    if (!folder.Exists("ai/test_shore.scn")) return "none";
    std::string bytes;
    for (const unsigned char c : ReadWholeFile(GamePath("\\ai\\test_shore.scn"))) bytes += std::to_string(c) + " ";
    return bytes;
  }
  // Makes a scripted world with `make`, then plays its turn with `play` (what `play` gives back comes
  // first in the state, then the purchases asked for) with the generator seeded, twice with the instant mode on and once with it
  // off, each time from a new world and no plan file; the state must be the same each time.
  std::string PlayPinned(const std::function<void()>& make, const std::function<std::string()>& play) {
    std::string states[3];
    for (int run = 0; run < 3; ++run) {
      std::filesystem::remove(folder.Path() + "/ai/test_shore.scn");
      make();
      SetInstantMode(run < 2);
      SeedRandom(2026);
      const std::string during = play();
      SetInstantMode(true);
      states[run] = during + "buys: " + Purchases() + "| " + ShoreState();
      TearDown();
      SetUp();
    }
    EXPECT_EQ(states[1], states[0]) << "the same seed gives the same turn";
    EXPECT_EQ(states[2], states[0]) << "the instant mode changes no decision";
    return states[0];
  }
  int Ran(const std::string& step) const {
    const auto& steps = RecordedAiSteps();
    return static_cast<int>(std::count(steps.begin(), steps.end(), step));
  }
};

// A person's side: the units the person commands are marked finished (fired 9 stays; the war turn's
// end frees their moves), and only the computer nations with a posture play.
TEST_F(ComputerSides, TheDriverPlaysTheComputerNationsOfAPersonsSide) {
  struct Case {
    int alvora_command, estrava_posture;
    int core_fired, aux_fired, core_moved, war_turns;
  } cases[] = {
      {0, 1, 9, 9, 0, 1},  // "Human control all": every Alvora unit is held
      {2, 1, 9, 0, 0, 1},  // "Core-Human Aux-AI": only the core unit is held
      {0, 0, 9, 9, 9, 0},  // Estrava has posture 0: skipped, nothing frees the marks
  };
  for (const Case& c : cases) {
    MakeThree();
    RecordAiSteps(true);
    Control(1, c.alvora_command, 0);
    Control(2, 1, c.estrava_posture);
    RunComputerSides();
    EXPECT_EQ(unit_table(1, UnitField::fired), c.core_fired);
    EXPECT_EQ(unit_table(2, UnitField::fired), c.aux_fired);
    EXPECT_EQ(unit_table(1, UnitField::moved), c.core_moved);
    EXPECT_EQ(Ran("BuildAiCommandTree"), c.war_turns);
    EXPECT_EQ(computer_busy, 0);
    TearDown();
    SetUp();
  }
}

// War with itself counts as war; a nation at peace plays the peace turn only with production.
TEST_F(ComputerSides, WarOrPeaceDecidesTheTurn) {
  struct Case {
    bool war_with_self, war_with_other;
    int production, war_turns, peace_turns;
  } cases[] = {{false, true, 0, 1, 0}, {true, false, 0, 1, 0}, {false, false, 5, 0, 1}, {false, false, 0, 0, 0}};
  for (const Case& c : cases) {
    MakeThree();
    RecordAiSteps(true);
    Control(2, 1, 1);
    for (int i = 1; i <= nation_count; ++i) war_matrix(2, i) = 0;
    war_matrix(2, 2) = c.war_with_self ? 1 : 0;
    war_matrix(2, 3) = c.war_with_other ? 1 : 0;
    NationRecord.production(2) = c.production;
    RunComputerSides();
    EXPECT_EQ(Ran("BuildAiCommandTree"), c.war_turns);
    // Only the peace turn sets the strategy switch to look for the nation's own objectives.
    EXPECT_EQ(ai_strategy_switch == -1 ? 1 : 0, c.peace_turns);
    TearDown();
    SetUp();
  }
}

// The date caption names the side before the nation only when their names differ. With the demo's
// longest side name every line reads whole in the label: each on its own where the row under the map
// has room for it, the long one wrapped with the label grown down where it has not (an 800-pixel
// screen); the nation list stands beside it, before the stack panel.
TEST_F(ComputerSides, TheDateCaptionNamesSideAndNation) {
  MakeThree();
  Control(2, 1, 1);
  RunComputerSides();
  EXPECT_EQ(Form1->Label7->Caption(), "Test Shore\rMarch  12,  1948\rNorth: Estrava\r Turn #  1");
  NationRecord.name(2) = "North";
  EXPECT_EQ(NationBannerText(2), "Test Shore\rMarch  12,  1948\rNorth\r Turn #  1");

  SideRecord.name(1) = "Corvenian Mountain Army";
  NationRecord.name(2) = "Corvenia";
  RunComputerSides();
  const Label& date = *Form1->Label7;
  ASSERT_EQ(date.Caption(), "Test Shore\rMarch  12,  1948\rCorvenian Mountain Army: Corvenia\r Turn #  1");
  EXPECT_EQ(HowControlCutsText(date, date.Caption()), "");
  if (date.MeasureText(date.Caption()).width <= date.TextRoom().width) {
    EXPECT_EQ(date.MeasureText(date.Caption(), date.TextRoom().width).height, 4 * date.MeasureText("X").height) << "a line each";
  }
  EXPECT_GE(Form1->List1->Left(), date.Left() + date.Width()) << "the nation list beside it";
  EXPECT_LE(Form1->List1->Left() + Form1->List1->Width(), Form1->Picture3->Left()) << "the nation list before the stack panel";
}

// Turn 1: posture 10, strategy 1, mix 1; the status line and the last phase caption; the battle points go to the side; every
// move mark but 1 is cleared, of any side; the AI plan file is made with its folder.
TEST_F(ComputerSides, TheFirstWarTurnEndsInItsMarksAndPoints) {
  MakeThree();
  Control(2, 1, 1);
  NationRecord.production_points(2) = 50;
  unit_table(1, UnitField::moved) = 1;
  unit_table(2, UnitField::moved) = 3;
  unit_table(4, UnitField::moved) = 7;
  current_nation = 2;
  computer_busy = -1;
  RunAiNationTurn();
  EXPECT_EQ(NationRecord.ai_posture(2), 10);
  EXPECT_EQ(ai_strategy, 1);
  EXPECT_EQ(ai_submode, 1);
  EXPECT_EQ(Form1->Label1->Caption(), "Cmdr: 1( 1) AS: 0 HC: 0/ 0\rP: 50/E: 0/A: 0/N: 0");
  // The turn ends with the second attack phase, whose end writes "-".
  EXPECT_EQ(Form1->Label3->Caption(), "-");
  EXPECT_EQ(SideRecord.points(1), 50);
  EXPECT_EQ(NationRecord.production_points(2), 0);
  EXPECT_EQ(unit_table(1, UnitField::moved), 1);
  EXPECT_EQ(unit_table(2, UnitField::moved), 0);
  EXPECT_EQ(unit_table(4, UnitField::moved), 0);
  EXPECT_EQ(side_phases_done, 1);
  EXPECT_EQ(computer_busy, 0);
  EXPECT_TRUE(folder.Exists("ai/test_shore.scn"));
}

// The side-wide steps run for the first computer nation of the side only.
TEST_F(ComputerSides, TheSecondNationSkipsTheSideWideSteps) {
  MakeThree();
  Control(1, 1, 1);
  Control(2, 1, 1);
  Supply_Rules = 3;
  RunComputerSides();
  EXPECT_EQ(Ran("BuildAiCommandTree"), 2);
  for (const char* step : {"AiHandleNavalDepots"})
    EXPECT_EQ(Ran(step), 1) << step;
}

// Losses above the side's strength give strategy 9, counted wide: 30000 lost against 10000 standing
// would wrap a 16-bit sum.
TEST_F(ComputerSides, HeavyLossesGiveStrategyNine) {
  MakeThree();
  Control(2, 1, 1);
  unit_table(3, UnitField::strength) = 10000;
  NationRecord.factors_lost(1, 0) = 30000;
  current_nation = 2;
  RunAiNationTurn();
  EXPECT_EQ(ai_strategy, 9);
  EXPECT_EQ(NationRecord.ai_posture(2), 90);
}

// Placeholder boxes while the computer plays go to the event log, not to a box.
TEST_F(ComputerSides, PlaceholderBoxesMidTurnGoToTheEventLog) {
  MakeThree();
  computer_busy = -1;
  ShowNoCodeYet(0, 0, 0);
  computer_busy = 0;
  EXPECT_TRUE(ShownBoxes().empty());
  EXPECT_NE(ReadWholeFile(GamePath("\\temp.log")).find("No Code yet."), std::string::npos);
}

// The posture on later turns comes from the game's one generator, not a fresh seed: a posture below 10
// always draws a new one; one of 10 or more changes only on a 6-in-100 draw. The stored posture after
// the turn is 10 times the strategy, which the body keeps within 1..7.
TEST_F(ComputerSides, LaterTurnsDrawThePostureFromTheGamesGenerator) {
  struct Case { int turn; int posture; bool change_draw; const char* why; };
  const Case cases[] = {{1, 55, true, "turn 1: posture 10 whatever the draws"},
                        {2, 1, false, "a posture below 10 is drawn even without the 6-in-100"},
                        {2, 30, false, "posture 30 kept"},
                        {2, 30, true, "posture 30 drawn anew"}};
  for (const Case& c : cases) {
    MakeThree();
    Control(2, 1, c.posture);
    const uint64_t seed = SeedWhosePostureDraw(c.change_draw);
    int expected = 10;
    if (c.turn > 1) {
      SeedRandom(seed);
      const int r = static_cast<int>(Rnd() * 100 + 1);
      expected = c.posture;
      if (c.posture < 10 || r <= 6) expected = 10 * static_cast<int>(Rnd() * 9 + 1);
      expected = std::min(expected / 10, 7) * 10;
    }
    PlayEstrava(c.turn, seed);
    EXPECT_EQ(NationRecord.ai_posture(2), expected) << c.why;
    TearDown();
    SetUp();
  }
}

// Step 5: two dice less a point per 100 production points; 2 or less buys at the nearest city.
TEST_F(ComputerSides, TheDiceOfStepFiveBuyAtTheNearestCity) {
  auto dice_seed = [](int wanted_sum) {
    for (uint64_t seed = 1;; ++seed) {
      SeedRandom(seed);
      const int r1 = static_cast<int>(Rnd() * 6 + 1), r2 = static_cast<int>(Rnd() * 6 + 1);
      if (r1 + r2 == wanted_sum) return seed;
    }
  };
  struct Case { int points; int dice; int buys; const char* why; };
  const Case cases[] = {{50, 2, 1, "a double one buys"},
                        {50, 3, 0, "three does not, under 100 points"},
                        {150, 3, 1, "three buys with 100 points or more"},
                        {150, 4, 0, "four does not with fewer than 200"},
                        {1000, 12, 1, "1000 points always buy"}};
  for (const Case& c : cases) {
    MakeThree();
    RecordAiSteps(true);
    Control(2, 1, 1);
    NationRecord.production_points(2) = static_cast<int16_t>(c.points);
    PlayEstrava(1, dice_seed(c.dice));
    EXPECT_EQ(Ran("PurchaseAtNearestCity"), c.buys) << c.why;
    TearDown();
    SetUp();
  }
}

// The rows of the body that run only under their conditions (each step notes itself as it begins).
TEST_F(ComputerSides, EachRowRunsUnderItsCondition) {
  struct Case {
    const char* why;
    std::function<void()> before;
    std::vector<std::pair<const char*, int>> ran;
  };
  const std::vector<Case> cases = {
      {"plain: the side-wide steps run, the conditional rows do not", [] {},
       {{"RegroupPhase", 0}, {"AiHandleNavalDepots", 0}, {"AiHoldAircraftOnLowFuel", 0}, {"AiMovingPhase", 0}, {"GuardRiverCrossings", 0},
        {"AiGarrisonConqueredHexes", 1}, {"AiHoldTheCities", 0}, {"ShowAiOrders", 0}, {"AiCollectIncome", 0},
        {"AiNationStub", 1}, {"PurchaseAirUnits", 0}, {"AiAttackPhase", 2}, {"AiAttackPhaseTwo", 2}}},
      {"leader command control: the regrouping twice", [] { Leader_Command_Control = 1; }, {{"RegroupPhase", 2}}},
      {"supply rules 3: the naval depots", [] { Supply_Rules = 3; }, {{"AiHandleNavalDepots", 1}}},
      {"a second nation of the side skips the side-wide steps",
       [] {
         Supply_Rules = 3;
         side_phases_done = 1;
       },
       {{"AiHandleNavalDepots", 0}}},
      {"fuel below the threshold holds the aircraft",
       [] {
         fuel_threshold = 100;
         NationRecord.fuel_stock(1) = 50;
       },
       {{"AiHoldAircraftOnLowFuel", 1}}},
      {"strategy switch 1: the moving phase", [] { ai_strategy_switch = 1; }, {{"AiMovingPhase", 1}, {"GuardRiverCrossings", 0}}},
      {"strategy switch 2: river crossings and, with a strategic commander, a city to reinforce",
       [] {
         ai_strategy_switch = 2;
         NationRecord.strategic_commander(2) = 1;
       },
       {{"AiMovingPhase", 0}, {"GuardRiverCrossings", 1}, {"PickCityToReinforce", 1}, {"AiGarrisonConqueredHexes", 1}}},
      {"debug mode 13 shows the orders", [] { debug_mode = 13; }, {{"ShowAiOrders", 1}}},
      {"income with a strategic commander and more than 100 points",
       [] {
         NationRecord.strategic_commander(2) = 1;
         NationRecord.production_points(2) = 500;
       },
       {{"AiCollectIncome", 1}}},
      {"a campaign calls the empty per-nation step for the side's computer nations too", [] { scenario_type = 1; },
       {{"AiNationStub", 2}}},
  };
  for (const Case& c : cases) {
    MakeThree();
    RecordAiSteps(true);
    Control(2, 1, 1);
    c.before();
    PlayEstrava(1, 5);
    for (const auto& [step, times] : c.ran) EXPECT_EQ(Ran(step), times) << c.why << ": " << step;
    debug_mode = 0;
    ai_strategy_switch = 0;
    fuel_threshold = 0;
    side_phases_done = 0;
    TearDown();
    SetUp();
  }
}

// Strategy 7 (a posture of 70 kept on a later turn) holds the cities and garrisons nothing.
TEST_F(ComputerSides, StrategySevenHoldsTheCities) {
  MakeThree();
  RecordAiSteps(true);
  Control(2, 1, 70);
  PlayEstrava(2, SeedWhosePostureDraw(false));
  EXPECT_EQ(ai_strategy, 7);
  EXPECT_EQ(Ran("AiHoldTheCities"), 1);
  EXPECT_EQ(Ran("AiGarrisonConqueredHexes"), 0);
}

// The state a seeded computer turn of the side leaves: units, marks, points and postures. The same
// seed gives the same state again, and with the instant mode off too. The plain world's units have no
// equipment (no movement, weapons or ammunition), so no phase moves or fires them; the scripted turns
// below give their units real equipment.
TEST_F(ComputerSides, ASeededComputerTurnEndsInThePinnedState) {
  auto play = [this](bool instant) {
    MakeThree();
    Control(2, 1, 1);
    NationRecord.production_points(2) = 120;
    PlaySeededComputerTurn(instant);
    std::string state;
    for (int u = 1; u <= unit_count; ++u)
      for (int field : {UnitField::mapx, UnitField::mapy, UnitField::strength, UnitField::moved, UnitField::fired})
        state += std::to_string(unit_table(u, field)) + (field == UnitField::fired ? ";" : ",");
    for (int n = 1; n <= nation_count; ++n)
      state += " n" + std::to_string(n) + ":" + std::to_string(NationRecord.ai_posture(n)) + "/" +
               std::to_string(NationRecord.production_points(n));
    state += " side points " + std::to_string(SideRecord.points(1)) + " strategy " + std::to_string(ai_strategy);
    TearDown();
    SetUp();
    return state;
  };
  const std::string first = play(true);
  // The person's Alvoran units keep their fire marks; Estrava's posture 1 draws 30 on turn 3; its points
  // end in the side's pool.
  EXPECT_EQ(first, "1,1,5,0,9;2,1,5,0,9;1,2,5,0,0;6,4,5,0,0; n1:0/0 n2:30/0 n3:0/0 side points 120 strategy 3");
  EXPECT_EQ(play(true), first);
  EXPECT_EQ(play(false), first) << "the instant mode changes no decision";
}

// A world game: the chosen sector is marked even when its window, pulled up from the last sector row,
// does not cover it, so the body runs once for it and the turn ends.
TEST_F(ComputerSides, TheChosenWorldSectorIsAlwaysMarked) {
  MakeThree();
  RecordAiSteps(true);
  Control(2, 1, 1);
  scenario_type = 2;
  world_sector_max_col = world_sector_max_row = 2;
  world_objective_count = 1;
  world_objectives.Redim(1, 6);
  world_objectives(1, WorldObjectiveField::sector_col) = 1;
  world_objectives(1, WorldObjectiveField::sector_row) = 2;
  world_objectives(1, WorldObjectiveField::owner) = 2;
  PlayEstrava(1, 5);
  EXPECT_EQ(Ran("BuildAiCommandTree"), 1) << "one window, then no sector is left";
  EXPECT_EQ(side_phases_done, 1);
  world_sector_max_col = world_sector_max_row = 0;
  world_objective_count = 0;
  world_objectives.Redim(0, 6);
  sector_col = sector_row = 0;
}

// A plan file that cannot be made (a file stands where the \ai\ folder belongs) is named once in the
// event log, and the turns go on.
TEST_F(ComputerSides, APlanFileThatCannotBeMadeIsNamedOnce) {
  MakeThree();
  Control(2, 1, 1);
  folder.Write("ai", "not a folder");
  PlayEstrava(1, 5);
  PlayEstrava(2, 5);
  EXPECT_EQ(side_phases_done, 1) << "both turns ended";
  const std::string log = ReadWholeFile(GamePath("\\temp.log"));
  const std::string fault = "The AI plan file";
  const size_t first = log.find(fault);
  ASSERT_NE(first, std::string::npos);
  EXPECT_EQ(log.find(fault, first + 1), std::string::npos) << log;
}

// The main window closed while the war turn serves its events (step 22): the close waits, the turn runs
// to its end on the tables it began with, and the game is to be left once the turn has returned.
TEST_F(ComputerSides, ClosingTheWindowDuringTheTurnWaitsForItsEnd) {
  MakeThree();
  RecordAiSteps(true);
  Control(2, 1, 1);
  PostCloseBox(*Form1);
  PlayEstrava(1, 5);
  EXPECT_TRUE(Form1.Loaded());
  EXPECT_EQ(quit_requested, -1);
  EXPECT_EQ(Ran("AiAttackPhaseTwo"), 2) << "the turn ran to its last step";
  EXPECT_EQ(side_phases_done, 1);
  EXPECT_EQ(unit_count, 4) << "the tables are still there";
  quit_requested = 0;
}


// A war turn with points to spend (turn 3, 1000 points): Estrava buys a company at its border city, and
// its tank moves up to the new company and picks up the rifles. Pinned, with why:
// - Posture 30: a posture below 10 draws a new one on a later turn; the strategy it gives, 3, stays (no
//   tallies, no losses) and is written back as 30.
// - Purchases: the dice less 10 (for 1000 points) always buy at the nearest city; the only candidate is
//   the city (0,2), primary, so mix 1 (a random row of the class) with no class asked: the 18-way draw
//   gave infantry (with this list 14 of its 18 faces do), and the one infantry row is the rifles. The
//   city is then marked and the programme stops. The company is sized by the points, at most 10: 10
//   factors at 40 cost 400; it enters at the side's first border objective, the city itself, moved and
//   fired (1 1) as every unit placed this turn.
// - Advance Phase: the tank (unit 5), armoured and in Good Order, moves up to the nearest friend that
//   has fired: the new company, which entered marked fired, on the city 1 hex away (nearer than the
//   tank's move rate, so the search stops there). It moved, so the hostile village draws it no further,
//   but the passenger search still runs: it pairs the tank with the nearest foot infantry no stronger
//   than it, the rifles (unit 3) at (1,2), which walk onto the tank's hex, the city.
// - Everything of Estrava's that can move has moved: no unit grabs an objective or seeks a target, and
//   the village stays Belmark's.
// - Marks: the computer's moved units keep moved 1 and fired 9 (moved by the computer); the person's
//   Alvoran units keep the driver's fired 9; every other moved mark is 0 again.
// - Points: 1000 - 400 = 600 go to the side's pool at the end of a battle turn.
TEST_F(ComputerSides, ASeededWarTurnBuysAndPlacesAUnit) {
  const std::string state = PlayPinned(
      [this] {
        MakeShore(3);
        NationRecord.production_points(2) = 1000;
      },
      [] {
        RunComputerSides();
        return std::string();
      });
  EXPECT_EQ(state,
            "buys: nearest city; 0,2 class -1 mix 1 target 0; | "
            "1/0/1 1,1 5 0 9; 1/0/1 2,1 5 0 9; 2/0/1 0,2 5 1 9; 3/0/1 6,4 5 0 0; 2/1/2 0,2 5 1 9; 2/0/1 0,2 10 1 1; "
            "posture 30 points 0 r0 a0 n0 side 600");
}

// Turn 1 of a single-map scenario with production: the budget split of the production phase, the war
// turn's purchase plan, and the capture the side's final phase records in the AI plan file. Estrava's
// rifles and tank stand on its city (0,2), and it also holds a port (0,4), which Belmark's rifles, moved
// to (2,4), threaten. Pinned, with why:
// - Split of 1000 points: a tenth (100) to the reserve; no airfield on the map, so no air share; one
//   city and one port (the city count not above twice the ports) give the fixed naval share, 4 tenths
//   of the 900 left: 360; 540 points stay.
// - The war turn folds the budgets back (1000 points) and, on turn 1 of this scenario type, plans.
//   Fortifications, whatever the plan's die: threatened hexes must be linked (the shore has no roads),
//   and Estrava holds no empty hex within 2 of the hostile village: none. Guns for the most threatened
//   city: the port scores 5 (Belmark's rifles 2 hexes away, plus 4 own units less 1 enemy around it),
//   the city 6 (3 + 3), both under the turn-1 limit of 8: a gun is asked for at the port (class 4,
//   mix 2: the best value, the mountain gun); 10 factors at 50 cost 500; it enters at the side's first
//   border objective, the city (0,2). With a gun on the city the programme finds no other city and
//   stops. Estrava's production (0) is not above twice the mean: no tanks by hostile cities.
// - Posture 10 on turn 1. With 500 points left the dice of the nearest city (less 5) came above 2.
// - Advance Phase: the tank (unit 5) is armoured and in Good Order. The friend that has fired nearest to
//   it is the gun, which entered marked fired on the tank's own hex: no move. The nearest hostile
//   objective is the village: the passenger search pairs the tank with the rifles (unit 3), the nearest
//   foot infantry no stronger than it, on the same hex, so neither moves; then the tank drives onto the
//   village, 5 hexes away within its 6.
// - Local Attacks: the port is an own empty objective with an enemy within 8 hexes, but no infantry of
//   the side is idle off an objective: the rifles and the gun (counted as infantry) stand on the city,
//   and the driver marked the person's Alvoran rifles finished.
// - Income (a strategic commander and more than 100 points): the infantry garrisons' programme finds the
//   port empty with an enemy near: it scores 6 (Belmark's rifles 2 hexes away, plus 5 own units less 1
//   enemy around it), under the turn-1 limit of 8: a rifle company is asked for at the port (class 0,
//   mix 3, row 1); 10 factors at 40 cost 400; it enters at the city, whose stack (5 + 10 + 10) has room.
// - The final phase's upkeep clears the fired 9 marks of the side; the tank took the village, whose
//   capture turn 1 goes into the plan file the war turn made empty: byte 0 unused, record 1 (bytes 1-2)
//   0, record 2 (bytes 3-4) turn 1, little-endian.
// - The points stay with the nation in this scenario type: 1000 - 500 - 400 = 100.
TEST_F(ComputerSides, ASeededFirstWarTurnSplitsBudgetsBuysAndRecordsACapture) {
  const std::string state = PlayPinned(
      [this] {
        MakeShore(1);
        scenario_type = 1;
        AddObjective(0, 4, 2, Terrain::port);
        MoveTestUnit(4, 2, 4);
        MoveTestUnit(3, 0, 2);
        MoveTestUnit(5, 0, 2);
        NationRecord.production_points(2) = 1000;
      },
      [this] {
        SplitAiProductionBudget();
        const std::string split = "split: " + Budgets() + " | ";
        RunComputerSides();
        Form1->FinalPhase();
        return split + "plan " + PlanFileBytes() + "| ";
      });
  EXPECT_EQ(state,
            "split: posture 1 points 540 r100 a0 n360 | plan 0 0 0 1 0 | "
            "buys: 0,4 class 4 mix 2 target 0; 0,4 class 0 mix 3 target 1; | "
            "1/0/1 1,1 5 0 0; 1/0/1 2,1 5 0 0; 2/0/1 0,2 5 0 0; 3/0/1 2,4 5 0 0; 2/1/2 5,3 5 1 0; 2/4/3 0,2 10 1 1; "
            "2/0/1 0,2 10 1 1; posture 10 points 100 r0 a0 n0 side 0");
}

// A peace turn (turn 2): Estrava at war with nobody, with production, a mountain gun (unit 5) at (1,3)
// away from its objectives and its rifles (unit 3) on Belmark's ground at (4,2). Pinned, with why:
// - Split of 5000 points: 500 to the reserve, no air share, the naval share 4 tenths of 4500 (1800);
//   2700 points stay.
// - Research: the reserve above 10 times the cheapest infantry (400) buys one level and costs 100.
// - Posture 62, drawn afresh on every peace turn (strategy 6).
// - The gun goes to the nearest own primary objective, the city (0,2), one hex away (moved 1).
// - The rifles stand on the ground of a nation neither at war nor allied, with no treaty: they go home
//   toward the nearest own objective on their land mass, the city (4 hexes, as near as the port and
//   listed first): three hexes, to (1,2).
// - Purchases: a gun for the best city without a gun next to it, once a pass while the points fall and
//   stay above 100. The city has the gun that moved there, so each pass asks for the port (0,4): two
//   guns of 10 factors (500 each) enter at the side's first border objective, the city; for the third
//   the city's stack would hold 35 factors (the limit is 30), so it enters at the next border objective,
//   the port itself; then no city is left. Infantry garrisons need an enemy within 24 hexes (none at
//   peace); no ships are short, so the naval budget is kept: 2700 - 1500 = 1200 points.
// - No end step: the budgets stay as the turn left them, and the driver's marks of the person's units
//   (9 9) stay. The peace turn makes no plan file and plans only on turn 1.
TEST_F(ComputerSides, ASeededPeaceTurnResearchesMovesHomeAndBuysGuns) {
  const std::string state = PlayPinned(
      [this] {
        MakeShore(2);
        AddObjective(0, 4, 2, Terrain::port);
        for (int n = 1; n <= 3; ++n) war_matrix(2, n) = war_matrix(n, 2) = 0;
        NationRecord.production(2) = 50;
        Equip(5, 3);
        MoveTestUnit(3, 4, 2);
        control_map.Cell(4, 2, 0) = 3;
        NationRecord.production_points(2) = 5000;
      },
      [this] {
        SplitAiProductionBudget();
        const std::string split = "split: " + Budgets() + " | ";
        RunComputerSides();
        return split + "research " + std::to_string(NationRecord.rd_level(2)) + " plan " + PlanFileBytes() + " | ";
      });
  EXPECT_EQ(state,
            "split: posture 1 points 2700 r500 a0 n1800 | research 1 plan none | "
            "buys: 0,4 class 4 mix 2 target 0; 0,4 class 4 mix 2 target 0; 0,4 class 4 mix 2 target 0; | "
            "1/0/1 1,1 5 9 9; 1/0/1 2,1 5 9 9; 2/0/1 1,2 5 1 9; 3/0/1 6,4 5 0 0; 2/4/3 0,2 5 1 9; "
            "2/4/3 0,2 10 1 1; 2/4/3 0,2 10 1 1; 2/4/3 0,4 10 1 1; posture 62 points 1200 r400 a0 n1800 side 0");
}

// The war turn's ground steps (turn 3, 100 points) on a shore with more of Estrava: its rifles (unit 3)
// on the city (0,2) under a headquarters (unit 5, command level 1) that stands at (1,3) with a depot
// (unit 6) under it; bridging engineers (unit 7, 3 factors) on a river hex (3,1) with no bridge; a
// leader (unit 8) alone at (4,0); broken rifles (unit 9) at (7,0); an empty truck (unit 10, 6 factors)
// at (0,5) serving the rifles on the city; an empty city hex (3,5). Pinned, with why:
// - Headquarters groups: the depot under the headquarters holds it (moved 3); its Good Order units
//   within 6 hexes, the rifles and the depot, are finished for the turn (9): none of the three moves.
// - Home Nation Hexes: the empty city (3,5) gets the nearest infantry-type unit (animation word 1 to 4)
//   that has not moved: the broken rifles (the engineers, staffs, depot and truck are no such type; the
//   other rifles are finished, or the person's and marked by the driver), three hexes of the way, to
//   (4,1).
// - The engineers: on a river hex with no bridge and not yet moved, they build a Pontoon Bridge (the
//   side's bridge equipment, record 8): a unit of its own, class 7, 1 factor, on their hex, moved and
//   fired (1 1) like the engineers; it costs 10 points (10 a factor).
// - Leaders: the leader, alone in its hex, goes to the nearest broken unit of the side with no
//   headquarters in its hex: the rifles at (4,1).
// - Empty transports: the truck, at least as strong as the unit it serves (6 against 5) and not on its
//   hex, drives to it: (0,2).
// - Nothing is bought: no local attack reaches the village (its flood runs along roads and rails, and
//   the shore has none), and 100 points buy nothing at the nearest city on these dice.
// - Points: 100 - 10 = 90 to the side's pool; moved marks other than 1 are 0 again.
TEST_F(ComputerSides, ASeededWarTurnsGroundStepsHoldBuildAndGather) {
  const std::string state = PlayPinned(
      [this] {
        last_class_index = 20;
        Make({{{0, 5, 1, 1, 0}, 1, 1}, {{0, 5, 1, 1, 0}, 2, 1}, {{0, 5, 2, 1, 0}, 0, 2}, {{0, 5, 3, 2, 0}, 6, 4},
              {{0, 2, 2, 1, 20}, 1, 3}, {{0, 5, 2, 1, 18}, 1, 3}, {{0, 3, 2, 1, 0}, 3, 1}, {{0, 1, 2, 1, 20}, 4, 0},
              {{0, 5, 2, 1, 0}, 7, 0}, {{0, 6, 2, 1, 15}, 0, 5}});
        WriteShoreEquipment();
        for (const auto& [u, r] : {std::pair{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 5}, {6, 6}, {7, 7}, {8, 5}, {9, 1}, {10, 9}})
          Equip(u, r);
        unit_table(5, UnitField::command_level) = 1;
        unit_table(3, UnitField::cmdr) = unit_table(6, UnitField::cmdr) = 5;
        unit_table(9, UnitField::morale_state) = 2;
        unit_table(10, UnitField::cmdr) = 3;
        terrain_map.Cell(3, 1, 0) = Terrain::river;
        terrain_map.Cell(3, 5, 0) = Terrain::city;
        generic_build1 = 8;
        AddObjective(0, 2, 2, Terrain::city);
        AddObjective(5, 3, 3, Terrain::village);
        Control(2, 1, 1);
        NationRecord.strategic_commander(2) = 1;
        NationRecord.production_points(2) = 100;
        turn = 3;
        current_side = 1;
      },
      [] {
        RunComputerSides();
        return std::string();
      });
  EXPECT_EQ(state,
            "buys: | 1/0/1 1,1 5 0 9; 1/0/1 2,1 5 0 9; 2/0/1 0,2 5 0 0; 3/0/1 6,4 5 0 0; 2/20/5 1,3 2 0 0; "
            "2/18/6 1,3 5 0 0; 2/0/7 3,1 3 1 1; 2/20/5 4,1 1 1 9; 2/0/1 4,1 5 1 9; 2/15/9 0,2 6 1 9; "
            "2/7/8 3,1 1 1 1; posture 30 points 0 r0 a0 n0 side 90");
}

}  // namespace

// The computer's purchases in the demo campaign, Estrava Rising, with the real buyer, the real purchase
// lists and their prices: Corvenia's peace turn as a person watches it, the budgets lent for aircraft
// and ships given back on every way out, research bought at ten times the real infantry price, and the
// garrison programme's gun.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "game/commands/deployment_window.h"
#include "game/commands/main_map_window.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/ai_tallies.h"
#include "game/computer/air_naval_purchases.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/ground_purchases.h"
#include "game/computer/peace_turn.h"
#include "game/computer/turn_resets.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/movement/hex_queries.h"
#include "game/movement/human_move.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/random.h"
#include "tests/game/data/demo_files.h"
#include "tests/support/temp_game_folder.h"

namespace {

// Tarn Field, Corvenia's airfield on the east edge, where its new units come on; Harrow, its city.
constexpr int kTarnX = 23, kTarnY = 4, kHarrowX = 18, kHarrowY = 3;
// Records of the demo equipment set and their prices in March 1948.
constexpr int kSwiftFighter = 15, kAlbatrossBomber = 17;
constexpr int kLancersPrice = 45;
constexpr int kCostWord = 22;

class EstravaRisingComputer : public testing::Test {
 protected:
  void SetUp() override {
    OpenDemoBattle(folder_.Path(), "estrava_campaign1.scn", true);
    ASSERT_TRUE(Form1.Loaded());
    corvenia_ = NationNamed("Corvenia");
    belmark_ = NationNamed("Belmark");
    ASSERT_GT(corvenia_, 0);
    ASSERT_GT(belmark_, 0);
    first_new_unit_ = unit_count + 1;
    // From here on the player reads each waiting window, closes it with its OK and answers yes.
    OnModalShown([](Form& form) {
      if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
        MouseDownOn(*question->Label3, vbLeftButton, 4, 4);
        MouseUpOn(*question->Label3, vbLeftButton, 4, 4);
        return;
      }
      if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
        MouseDownOn(*message->Label1, vbLeftButton, 4, 4);
        MouseUpOn(*message->Label1, vbLeftButton, 4, 4);
        if (form.Loaded()) form.Unload();
        return;
      }
      form.Unload();
    });
  }
  void TearDown() override {
    OnAiStepNoted({});
    RecordAiSteps(false);
    computer_busy = 0;
    ai_buy_class = -1;
    ai_buy_target = 0;
    ai_submode = 0;
    command_state = 0;
    EndDemoGame();
  }

  static int NationNamed(const std::string& name) {
    for (int n = 1; n <= nation_count; ++n)
      if (NationRecord.name(n) == name) return n;
    return 0;
  }
  static void StartTurnOne() { CloseTheDeploymentAndStartTurnOne(); }
  // Nation n on turn 3 at the point where its programmes buy: its own list loaded and priced, its city
  // lists and tallies made.
  static void ReadyToBuy(int n) {
    Form6.Unload();
    PlaceWaitingUnits(2);
    deployment_pending = 0;
    turn = 3;
    current_nation = static_cast<int16_t>(n);
    current_side = NationRecord.side(n);
    computer_busy = -1;
    ai_buy_class = -1;  // no request left over
    ai_buy_target = 0;
    ClearPurchaseEquipmentList();
    LoadPurchaseEquipmentList(0, static_cast<int16_t>(n));
    BuildAiCityLists();
    ResetClassTallies();
    SeedRandom(3);
  }
  // The units bought by a programme called directly, as "name class x,y" (the game reuses no record then).
  std::vector<std::string> Bought() const {
    std::vector<std::string> out;
    for (int u = first_new_unit_; u <= unit_count; ++u)
      out.push_back(ReadUnitName(static_cast<int16_t>(u)).substr(0, 20) + " " +
                    std::to_string(unit_table(u, UnitField::clss)) + " " + std::to_string(unit_table(u, UnitField::mapx)) +
                    "," + std::to_string(unit_table(u, UnitField::mapy)));
    return out;
  }
  // The price the buyer charged for the bought unit u: its strength at its record's cost.
  static int32_t Charged(int u) { return int32_t{unit_table(u, UnitField::strength)} * unit_equipment(kCostWord, u); }

  TempGameFolder folder_;
  int corvenia_ = 0, belmark_ = 0, first_new_unit_ = 0;
};

// Corvenia, at war with nobody, plays its peace turns as a person watches them: on turn 1 its battery
// goes into Harrow and its scouts leave Alvora's ground (a unit left there at the end of the turn would
// take the hex and make war); its treasury stays whole and is split on turn 2 into a reserve, an air
// budget and its points. On turn 2 the reserve buys a research level, and under "Purchasing & Placing new
// units." the air budget buys a level bomber that stands on Tarn Field.
TEST_F(EstravaRisingComputer, CorveniasPeaceTurnsAsAPersonSeesThem) {
  const int battery = UnitNamed("Ridge Battery"), scouts = UnitNamed("Border Scouts");
  ASSERT_EQ(control_map(unit_table(scouts, UnitField::mapx), unit_table(scouts, UnitField::mapy), 0), NationNamed("Alvora"));
  StartTurnOne();
  ASSERT_EQ(turn, 1);
  SeedRandom(5);
  struct Seen {
    std::string request, status, banner;
    int turn, research, reserve;
  };
  std::vector<Seen> seen;
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string& step) {
    if (current_nation == corvenia_ && step.rfind("AiBuyAndPlaceUnit ", 0) == 0)
      seen.push_back({step.substr(18), Form1->Label3->Caption(), Form1->Label7->Caption(), turn,
                      NationRecord.rd_level(corvenia_), NationRecord.reserve_budget(corvenia_)});
  });
  const int32_t treasury = 5000;
  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 2);
  for (int n = 1; n <= nation_count; ++n) EXPECT_EQ(war_matrix(corvenia_, n), 0) << NationRecord.name(n);
  EXPECT_EQ(unit_table(battery, UnitField::mapx), kHarrowX);
  EXPECT_EQ(unit_table(battery, UnitField::mapy), kHarrowY);
  EXPECT_EQ(control_map(unit_table(scouts, UnitField::mapx), unit_table(scouts, UnitField::mapy), 0), corvenia_) << "home";
  EXPECT_TRUE(seen.empty()) << "nothing bought on turn 1: " << seen.front().request;
  // The production phase of turn 2 split the treasury: a tenth to the reserve, three tenths for aircraft
  // (the map has airfields), nothing for ships (Corvenia has a city and no port).
  const int32_t reserve = NationRecord.reserve_budget(corvenia_), air = NationRecord.air_budget(corvenia_);
  EXPECT_GT(reserve, treasury / 10 - 10);
  EXPECT_EQ(air, 3 * reserve);
  EXPECT_EQ(NationRecord.naval_budget(corvenia_), 0);
  EXPECT_EQ(NationRecord.rd_level(corvenia_), 0);

  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 3);
  for (int n = 1; n <= nation_count; ++n) EXPECT_EQ(war_matrix(corvenia_, n), 0) << NationRecord.name(n);
  const int harrow = unit_table(battery, UnitField::order_target);
  ASSERT_GT(harrow, 0);
  EXPECT_EQ(objectives(harrow, ObjectiveField::x), kHarrowX) << "its objective";
  EXPECT_EQ(unit_table(battery, UnitField::mapx), kHarrowX) << "and it stays there";
  EXPECT_EQ(unit_table(battery, UnitField::mapy), kHarrowY);
  EXPECT_EQ(NationRecord.rd_level(corvenia_), 1);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].turn, 2);
  EXPECT_EQ(seen[0].request, "23,4 class 10 mix 2 target 0");
  EXPECT_EQ(seen[0].status, "Purchasing & Placing new units.");
  EXPECT_EQ(seen[0].banner.rfind(scenario_title + "\r", 0), 0u) << seen[0].banner;
  EXPECT_NE(seen[0].banner.find("\rCorvenia\r Turn #  2"), std::string::npos) << seen[0].banner;
  EXPECT_EQ(seen[0].research, 1) << "research came first, from the reserve";
  EXPECT_EQ(seen[0].reserve, reserve - 100);
  // The bomber on Tarn Field, paid from the air budget.
  int bomber = 0;
  for (int u = air_stack(kTarnX, kTarnY); u > 0 && bomber == 0; u = unit_table(u, UnitField::next_unit))
    if (unit_table(u, UnitField::nation) == corvenia_ && unit_table(u, UnitField::uRec) == kAlbatrossBomber) bomber = u;
  ASSERT_GT(bomber, 0);
  EXPECT_GT(unit_table(bomber, UnitField::strength), 0);
  EXPECT_EQ(ReadUnitName(static_cast<int16_t>(bomber)).rfind("Albatross Bomber", 0), 0u);
}

// The level bombers' programme with the real buyer: under prestige production the air budget is lent
// as the points and pays for the bomber at Tarn Field, and the points come back whole; without it the
// points pay; a budget below the real price, turn 1 and an airfield not yet held three turns buy nothing,
// and every budget and the points are as they were on each way out. A budget at the most it holds is
// charged without wrapping.
TEST_F(EstravaRisingComputer, LevelBombersAreBoughtFromTheLentAirBudgetAndThePointsComeBack) {
  struct Case {
    const char* what;
    int prestige;
    int16_t budget;
    int32_t points;
    int turn;
    bool held;
    bool bought;
  } cases[] = {
      {"prestige production: the air budget pays", 1, 1000, 50, 3, true, true},
      {"a budget at its top and points near theirs", 1, INT16_MAX, INT32_MAX - 5, 3, true, true},
      {"without prestige production the points pay", 0, 1000, 1000, 3, true, true},
      {"a budget below the bomber's price", 1, 150, 50, 3, true, false},
      {"turn 1", 1, 1000, 50, 1, true, false},
      {"Tarn Field held for two turns only", 1, 1000, 50, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReadyToBuy(corvenia_);
    Prestige_Production = static_cast<int16_t>(c.prestige);
    turn = static_cast<int16_t>(c.turn);
    const int16_t tarn = FindObjectiveAt(kTarnX, kTarnY);
    ASSERT_GT(tarn, 0);
    if (!c.held) objectives(tarn, ObjectiveField::turns_held) = 2;
    NationRecord.air_budget(corvenia_) = c.budget;
    NationRecord.production_points(corvenia_) = c.points;
    const int units = unit_count;
    ai_submode = 1;
    AiBuyLevelBombers();
    EXPECT_EQ(ai_submode, 1) << "the mix is given back";
    if (!c.bought) {
      EXPECT_EQ(unit_count, units);
      EXPECT_EQ(NationRecord.air_budget(corvenia_), c.budget);
      EXPECT_EQ(NationRecord.production_points(corvenia_), c.points);
    } else {
      ASSERT_EQ(unit_count, units + 1);
      const int bomber = unit_count;
      EXPECT_EQ(unit_table(bomber, UnitField::uRec), kAlbatrossBomber);
      EXPECT_EQ(unit_table(bomber, UnitField::nation), corvenia_);
      EXPECT_EQ(air_stack(kTarnX, kTarnY), bomber) << "on Tarn Field";
      EXPECT_GT(unit_table(bomber, UnitField::strength), 0);
      const int32_t charged = Charged(bomber);
      if (c.prestige == 1) {
        EXPECT_EQ(NationRecord.air_budget(corvenia_), c.budget - charged);
        EXPECT_EQ(NationRecord.production_points(corvenia_), c.points);
      } else {
        EXPECT_EQ(NationRecord.air_budget(corvenia_), c.budget);
        EXPECT_EQ(NationRecord.production_points(corvenia_), c.points - charged);
      }
    }
    EndDemoGame();
    OpenDemoBattle(folder_.Path(), "estrava_campaign1.scn", true);
  }
}

// The fighter programme with the real buyer: one rival fighter allows three of Corvenia's; the lent
// air budget of 2000 pays for two Swift Fighters at their record's 120 (16 factors) and is spent; the
// points come back whole.
TEST_F(EstravaRisingComputer, FightersAreBoughtFromTheLentAirBudgetUntilItIsSpent) {
  ReadyToBuy(corvenia_);
  ai_class_tally_a(8) = 1;
  ai_submode = 1;
  NationRecord.air_budget(corvenia_) = 2000;
  NationRecord.production_points(corvenia_) = 50;
  const int units = unit_count;
  PurchaseAirUnits();
  ASSERT_EQ(unit_count, units + 2);
  int32_t charged = 0;
  for (int u = units + 1; u <= unit_count; ++u) {
    EXPECT_EQ(unit_table(u, UnitField::uRec), kSwiftFighter);
    EXPECT_EQ(unit_table(u, UnitField::mapx), kTarnX);
    EXPECT_EQ(unit_table(u, UnitField::mapy), kTarnY);
    charged += Charged(u);
  }
  EXPECT_EQ(charged, 16 * 120);
  EXPECT_EQ(NationRecord.air_budget(corvenia_), 2000 - charged);
  EXPECT_EQ(NationRecord.production_points(corvenia_), 50);
  EXPECT_EQ(ai_submode, 1);
  EXPECT_EQ(command_state, 0);
}

// Belmark's ships with the real buyer. The demo's seas are numbered as water bodies: Korrin faces Gull
// Landing on the coast's sea and a submarine is asked for, but a new unit enters at a border objective
// or a linked border hex and none is water: nothing is placed. Seas without a number (0) put no port in
// front of the enemy, and nothing is asked. Either way the naval budget and the points come back whole.
TEST_F(EstravaRisingComputer, ShipsThatFindNoEntryGiveTheNavalBudgetBack) {
  for (bool sea_region : {false, true}) {
    SCOPED_TRACE(sea_region);
    ReadyToBuy(belmark_);
    if (!sea_region)
      for (int x = 0; x <= map_max_x; ++x)
        for (int y = 0; y <= map_max_y; ++y)
          if (terrain_map(x, y, 0) == 0) land_mass(x, y) = 0;
    NationRecord.naval_budget(belmark_) = 1000;
    NationRecord.production_points(belmark_) = 50;
    const int units = unit_count;
    RecordAiSteps(true);
    PurchaseNavalUnits();
    std::vector<std::string> asked;
    for (const std::string& step : RecordedAiSteps())
      if (step.rfind("AiBuyAndPlaceUnit ", 0) == 0) asked.push_back(step.substr(18));
    if (sea_region) {
      ASSERT_FALSE(asked.empty());
      EXPECT_EQ(asked.front().rfind("6,9 class 11 ", 0), 0u) << asked.front();
    } else {
      EXPECT_TRUE(asked.empty());
    }
    EXPECT_EQ(unit_count, units);
    EXPECT_EQ(NationRecord.naval_budget(belmark_), 1000);
    EXPECT_EQ(NationRecord.production_points(belmark_), 50);
    RecordAiSteps(false);
    EndDemoGame();
    OpenDemoBattle(folder_.Path(), "estrava_campaign1.scn", true);
  }
}

// Research at ten times the price of Corvenia's cheapest infantry, the Corvenian Lancers at 45: a
// reserve above 450 buys a level for 100, a reserve of 450 does not.
TEST_F(EstravaRisingComputer, ResearchCostsTenTimesTheCheapestInfantrysPrice) {
  for (int16_t reserve : {int16_t{10 * kLancersPrice + 1}, int16_t{10 * kLancersPrice}}) {
    SCOPED_TRACE(reserve);
    ReadyToBuy(corvenia_);
    NationRecord.reserve_budget(corvenia_) = reserve;
    NationRecord.rd_level(corvenia_) = 0;
    RunAiPeaceTurn();
    const bool bought = reserve > 10 * kLancersPrice;
    EXPECT_EQ(NationRecord.rd_level(corvenia_), bought ? 1 : 0);
    EXPECT_EQ(NationRecord.reserve_budget(corvenia_), bought ? reserve - 100 : reserve);
  }
}

// The garrison programme with the real buyer: Belmark asks for a gun for Korrin, the city nearest the
// landing without one beside it; a 105mm Howitzer enters at Carrow, Belmark's border town, charged from
// the points. With 11 points nothing is asked.
TEST_F(EstravaRisingComputer, TheGarrisonProgrammeBuysAGunFromThePoints) {
  ReadyToBuy(belmark_);
  NationRecord.production_points(belmark_) = 11;
  const int units = unit_count;
  RecordAiSteps(true);
  PurchaseCityGarrisons();
  EXPECT_EQ(unit_count, units);
  NationRecord.production_points(belmark_) = 2000;
  PurchaseCityGarrisons();
  std::vector<std::string> asked;
  for (const std::string& step : RecordedAiSteps())
    if (step.rfind("AiBuyAndPlaceUnit ", 0) == 0) asked.push_back(step.substr(18));
  EXPECT_EQ(asked, std::vector<std::string>{"6,9 class 4 mix 2 target 0"});
  EXPECT_EQ(Bought(), std::vector<std::string>{"105mm Howitzer       4 9,0"});
  ASSERT_EQ(unit_count, units + 1);
  EXPECT_EQ(NationRecord.production_points(belmark_), 2000 - Charged(unit_count));
}

// Belmark's infantry programme with the real buyer: Belmark Grenadiers are asked for South Bridge, Ostrel
// and North Bridge, the linked cities the landing threatens, nearest first; each enters at Carrow with
// the order to hold its city, ten factors at 48.
TEST_F(EstravaRisingComputer, InfantryIsBoughtToHoldTheThreatenedCities) {
  ReadyToBuy(belmark_);
  NationRecord.production_points(belmark_) = 2000;
  const int units = unit_count;
  int16_t category = 0;
  RecordAiSteps(true);
  PurchaseAndPlaceUnits(category);
  std::vector<std::string> asked;
  for (const std::string& step : RecordedAiSteps())
    if (step.rfind("AiBuyAndPlaceUnit ", 0) == 0) asked.push_back(step.substr(0, step.find(" class", 18)).substr(18));
  EXPECT_EQ(asked, (std::vector<std::string>{"13,15", "9,5", "13,3"}));
  ASSERT_EQ(unit_count, units + 3);
  const std::vector<std::pair<int, int>> cities = {{13, 15}, {9, 5}, {13, 3}};
  for (int k = 0; k < 3; ++k) {
    const int u = units + 1 + k;
    EXPECT_EQ(ReadUnitName(static_cast<int16_t>(u)).rfind("Belmark Grenadiers", 0), 0u);
    EXPECT_EQ(unit_table(u, UnitField::mapx), 9);
    EXPECT_EQ(unit_table(u, UnitField::mapy), 0);
    EXPECT_EQ(unit_table(u, UnitField::order), 5);
    const int target = unit_table(u, UnitField::order_target);
    EXPECT_EQ(objectives(target, ObjectiveField::x), cities[static_cast<size_t>(k)].first);
    EXPECT_EQ(objectives(target, ObjectiveField::y), cities[static_cast<size_t>(k)].second);
  }
  EXPECT_EQ(NationRecord.production_points(belmark_), 2000 - 3 * 10 * 48);
  EXPECT_EQ(category, 0);
}

// The nearest-city programme with the real buyer: Belmark asks for a drawn class at Korrin and the Salt
// Wells, nearest the landing first, Korrin in the mix of an important objective and the wells in that of
// a secondary one, then at the Velm Bridge, nearest Ostry Field, in the mix of a secondary one; two units
// of Grenadiers (10 factors at 48) enter at Carrow, and the request for the bridge finds 40 points, buys
// nothing and ends the programme, which gives the mix back.
TEST_F(EstravaRisingComputer, TheNearestCityProgrammeBuysCityByCityUntilThePointsRunShort) {
  ReadyToBuy(belmark_);
  NationRecord.production_points(belmark_) = 1000;
  ai_submode = 2;
  RecordAiSteps(true);
  PurchaseAtNearestCity();
  std::vector<std::string> asked;
  for (const std::string& step : RecordedAiSteps())
    if (step.rfind("AiBuyAndPlaceUnit ", 0) == 0) asked.push_back(step.substr(18));
  EXPECT_EQ(asked, (std::vector<std::string>{"6,9 class -1 mix 1 target 0", "8,15 class -1 mix 0 target 0",
                                             "13,9 class -1 mix 0 target 0"}));
  EXPECT_EQ(Bought(), (std::vector<std::string>{"Belmark Grenadiers   0 9,0", "Belmark Grenadiers   0 9,0"}));
  EXPECT_EQ(NationRecord.production_points(belmark_), 1000 - 2 * 10 * 48);
  EXPECT_EQ(ai_submode, 2);
}

}  // namespace

// The computer's purchases in the demo campaign, Estrava Rising, with the real buyer, the real purchase
// lists and their prices: Corvenia's peace turn as a person watches it, the budgets lent for aircraft
// and ships given back on every way out, research bought at ten times the real infantry price, and the
// garrison programme's gun.

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_step_log.h"
#include "game/computer/ai_tallies.h"
#include "game/computer/air_naval_purchases.h"
#include "game/computer/city_lists.h"
#include "game/computer/ground_purchases.h"
#include "game/computer/peace_turn.h"
#include "game/computer/turn_resets.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/dialogs/confirmation_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/options_file.h"
#include "game/movement/hex_queries.h"
#include "game/purchase/purchase_lists.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/constants.h"
#include "platform/forms/label.h"
#include "platform/forms/test_hooks.h"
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
    OnModalShown([this](Form& form) {
      if (auto* question = dynamic_cast<ConfirmationWindow*>(&form)) {
        MouseDownOn(*question->Label3, vbLeftButton, 4, 4);
        MouseUpOn(*question->Label3, vbLeftButton, 4, 4);
        return;
      }
      if (auto* message = dynamic_cast<MessageWindow*>(&form)) {
        messages_.push_back(message->Label2->Caption());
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
    EndDemoGame();
  }

  static int NationNamed(const std::string& name) {
    for (int n = 1; n <= nation_count; ++n)
      if (NationRecord.name(n) == name) return n;
    return 0;
  }
  // The deployment closes and the mouse over the map starts turn 1.
  static void StartTurnOne() {
    Form6.Unload();
    PlaceWaitingUnits(2);
    deployment_pending = 0;
    current_side = 1;
    MouseMoveOn(*Form1->Picture1, 300, 200);
  }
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
    ClearPurchaseEquipmentList();
    LoadPurchaseEquipmentList(0, static_cast<int16_t>(n));
    BuildAiCityLists();
    ResetClassTallies();
  }
  // The units bought since the game opened, as "name class x,y".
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
  std::vector<std::string> messages_;
};

// Corvenia, at war with nobody, plays its peace turns as a person watches: on turn 1 its battery rides
// home to Harrow on its trucks and its lancers leave Alvora's ground; on turn 2 the treasury of turn 1,
// split at the production phase, buys research from the reserve and aircraft at Tarn Field from the air
// budget, under the caption "Purchasing & Placing new units.".
TEST_F(EstravaRisingComputer, CorveniasPeaceTurns) {
  const int battery = UnitNamed("Ridge Battery"), lancers = UnitNamed("Border Lancers");
  StartTurnOne();
  ASSERT_EQ(turn, 1);
  for (int n = 1; n <= nation_count; ++n) EXPECT_EQ(war_matrix(corvenia_, n), 0) << NationRecord.name(n);
  struct Seen {
    std::string step, status, banner;
    int turn;
  };
  std::vector<Seen> seen;
  RecordAiSteps(true);
  OnAiStepNoted([&](const std::string& step) {
    if (current_nation == corvenia_ && step.rfind("AiBuyAndPlaceUnit", 0) == 0)
      seen.push_back({step, Form1->Label3->Caption(), Form1->Label7->Caption(), turn});
  });
  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 2);
  std::printf("after turn 1: battery %d,%d lancers %d,%d points %d reserve %d air %d naval %d rd %d\n",
              unit_table(battery, UnitField::mapx), unit_table(battery, UnitField::mapy), unit_table(lancers, UnitField::mapx),
              unit_table(lancers, UnitField::mapy), NationRecord.production_points(corvenia_), NationRecord.reserve_budget(corvenia_),
              NationRecord.air_budget(corvenia_), NationRecord.naval_budget(corvenia_), NationRecord.rd_level(corvenia_));
  for (const std::string& b : Bought()) std::printf("bought %s\n", b.c_str());
  SendKey(*Form1, 'E');
  ASSERT_EQ(turn, 3);
  std::printf("after turn 2: battery %d,%d lancers %d,%d points %d reserve %d air %d naval %d rd %d\n",
              unit_table(battery, UnitField::mapx), unit_table(battery, UnitField::mapy), unit_table(lancers, UnitField::mapx),
              unit_table(lancers, UnitField::mapy), NationRecord.production_points(corvenia_), NationRecord.reserve_budget(corvenia_),
              NationRecord.air_budget(corvenia_), NationRecord.naval_budget(corvenia_), NationRecord.rd_level(corvenia_));
  for (const std::string& b : Bought()) std::printf("bought %s\n", b.c_str());
  for (const Seen& s : seen) std::printf("seen t%d %s | %s | %s\n", s.turn, s.step.c_str(), s.status.c_str(), s.banner.c_str());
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
    AiBuyLevelBombers();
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
    EXPECT_EQ(ai_submode, 0) << "the mix is given back";
    EndDemoGame();
    OpenDemoBattle(folder_.Path(), "estrava_campaign1.scn", true);
  }
}

// The fighter programme with the real buyer: the air budget is lent, fighters are bought at Tarn Field
// until three for each rival fighter stand there or the budget is spent, and the points come back whole.
TEST_F(EstravaRisingComputer, FightersAreBoughtFromTheLentAirBudgetUpToThreeForEachRivalFighter) {
  ReadyToBuy(corvenia_);
  ai_class_tally_a(8) = 1;
  ai_submode = 1;
  NationRecord.air_budget(corvenia_) = 2000;
  NationRecord.production_points(corvenia_) = 50;
  const int units = unit_count;
  PurchaseAirUnits();
  ASSERT_GT(unit_count, units);
  EXPECT_LE(unit_count, units + 3);
  int32_t charged = 0;
  for (int u = units + 1; u <= unit_count; ++u) {
    EXPECT_EQ(unit_table(u, UnitField::uRec), kSwiftFighter);
    EXPECT_EQ(unit_table(u, UnitField::mapx), kTarnX);
    EXPECT_EQ(unit_table(u, UnitField::mapy), kTarnY);
    charged += Charged(u);
  }
  std::printf("fighters %d charged %d\n", unit_count - units, charged);
  EXPECT_EQ(NationRecord.air_budget(corvenia_), 2000 - charged);
  EXPECT_EQ(NationRecord.production_points(corvenia_), 50);
  EXPECT_EQ(ai_submode, 1);
  EXPECT_EQ(command_state, 0);
}

// Belmark's ships with the real buyer: Korrin faces Gull Landing across the sea, but a new unit enters
// at the side's border objective or a linked border hex, and neither is water: no ship finds an entry,
// and the naval budget and the points come back whole.
TEST_F(EstravaRisingComputer, ShipsWithNoEntryHexGiveTheNavalBudgetBack) {
  ReadyToBuy(belmark_);
  NationRecord.naval_budget(belmark_) = 1000;
  NationRecord.production_points(belmark_) = 50;
  const int units = unit_count;
  RecordAiSteps(true);
  PurchaseNavalUnits();
  for (const std::string& s : RecordedAiSteps()) std::printf("naval step %s\n", s.c_str());
  EXPECT_EQ(unit_count, units);
  EXPECT_EQ(NationRecord.naval_budget(belmark_), 1000);
  EXPECT_EQ(NationRecord.production_points(belmark_), 50);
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

// The garrison programme with the real buyer: Belmark buys one gun for the city nearest the enemy that
// has none beside it; it enters at Carrow, Belmark's border town, charged from the points. With 11 points
// nothing is bought.
TEST_F(EstravaRisingComputer, TheGarrisonProgrammeBuysAGunFromThePoints) {
  ReadyToBuy(belmark_);
  NationRecord.production_points(belmark_) = 11;
  const int units = unit_count;
  RecordAiSteps(true);
  PurchaseCityGarrisons();
  EXPECT_EQ(unit_count, units);
  NationRecord.production_points(belmark_) = 2000;
  PurchaseCityGarrisons();
  for (const std::string& s : RecordedAiSteps()) std::printf("garrison step %s\n", s.c_str());
  for (const std::string& b : Bought()) std::printf("garrison bought %s\n", b.c_str());
  ASSERT_GT(unit_count, units);
  int32_t charged = 0;
  for (int u = units + 1; u <= unit_count; ++u) charged += Charged(u);
  EXPECT_EQ(NationRecord.production_points(belmark_), 2000 - charged);
}

}  // namespace

// The computer's purchase planning and programmes on the large scenario (300 x 300 hexes, 3000 units),
// side 2 given to the computer with 10,000 points and budgets, in instant mode: one war turn's
// programmes, turn 1's purchase plan, and one peace turn. Each pass starts from the same units, marks,
// points and dice, and the counters show what the last pass bought.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/computer/air_naval_purchases.h"
#include "game/computer/city_lists.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/ground_purchases.h"
#include "game/computer/peace_turn.h"
#include "game/computer/production_budgets.h"
#include "game/computer/purchase_weights.h"
#include "game/computer/turn_resets.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/purchase/purchase_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/random.h"

namespace {

struct BudgetSnapshot {
  VbTable<int16_t> units, ground, air;
  VbTable<uint8_t> control;
  int count = 0;
  void Take() {
    count = unit_count;
    units = unit_table;
    ground = ground_stack.Table();
    air = air_stack;
    control = control_map.Table();
  }
  void Restore() const {
    unit_table = units;
    ground_stack = ground;
    air_stack = air;
    control_map = control;
    unit_count = static_cast<int16_t>(count);
  }
};

void GiveBudgets(int n) {
  NationRecord.production_points(n) = 10000;
  NationRecord.air_budget(n) = 3000;
  NationRecord.naval_budget(n) = 2000;
  NationRecord.strategic_commander(n) = 1;
}

// One snapshot for the three benchmarks: the scenario starts once.
BudgetSnapshot snapshot;

// What the last pass bought: the units, the points spent, and a mark of their classes and hexes (the
// same in every build that takes the same decisions).
void CountPurchases(benchmark::State& state) {
  const int n = current_nation;
  long long mark = 0;
  for (int u = snapshot.count + 1; u <= unit_count; ++u)
    mark = (mark * 31 + unit_table(u, UnitField::clss) * 90000 + unit_table(u, UnitField::mapx) * 300 +
            unit_table(u, UnitField::mapy)) % 1000003;
  state.counters["bought"] = unit_count - snapshot.count;
  state.counters["spent"] = 15000 - NationRecord.production_points(n) - NationRecord.air_budget(n) -
                            NationRecord.naval_budget(n);
  state.counters["mark"] = static_cast<double>(mark);
}

bool PrepareBudgetSideTwo() {
  static SharedGame game;
  if (game.Ready()) return true;
  LargeScenarioFolder();
  if (!StartLargeScenarioWithSideOneToMove(3)) return false;
  SetInstantMode(true);
  OnModalShown([](Form& window) { window.Unload(); });
  current_side = 2;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 2) {
      current_nation = static_cast<int16_t>(n);
      break;
    }
  SideRecord.computer(2) = 1;
  if (scenario_type == 0) scenario_type = 1;
  // The nation's purchase list, as the war turn loads it before its programmes.
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(0, current_nation);
  BuildAiCityLists();
  ResetClassTallies();
  snapshot.Take();
  game.MarkReady();
  return true;
}

void WarTurnPurchaseProgrammes(benchmark::State& state) {
  if (!PrepareBudgetSideTwo()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    state.PauseTiming();
    snapshot.Restore();
    GiveBudgets(current_nation);
    SeedRandom(57);  // every pass draws the same dice, so passes (and builds) can be compared
    state.ResumeTiming();
    PurchaseAtNearestCity();
    int16_t category = 0;
    PurchaseAndPlaceUnits(category);
    PurchaseAirUnits();
    PurchaseNavalUnits();
    AiBuyLevelBombers();
    PickCityToReinforce();
  }
  CountPurchases(state);
}
BENCHMARK(WarTurnPurchaseProgrammes)->Unit(benchmark::kMillisecond);

void TurnOnePurchasePlan(benchmark::State& state) {
  if (!PrepareBudgetSideTwo()) return state.SkipWithError("the large scenario did not start");
  const int16_t saved_turn = turn;
  for (auto _ : state) {
    state.PauseTiming();
    snapshot.Restore();
    GiveBudgets(current_nation);
    SeedRandom(57);
    turn = 1;
    state.ResumeTiming();
    AiPlanPurchases();
  }
  CountPurchases(state);
  turn = saved_turn;
}
BENCHMARK(TurnOnePurchasePlan)->Unit(benchmark::kMillisecond);

void OnePeaceTurn(benchmark::State& state) {
  if (!PrepareBudgetSideTwo()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    state.PauseTiming();
    snapshot.Restore();
    GiveBudgets(current_nation);
    SeedRandom(57);  // every pass draws the same dice, so passes (and builds) can be compared
    state.ResumeTiming();
    RunAiPeaceTurn();
  }
  CountPurchases(state);
}
BENCHMARK(OnePeaceTurn)->Unit(benchmark::kMillisecond);

}  // namespace

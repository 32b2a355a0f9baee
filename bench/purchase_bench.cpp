// Purchases on the large scenario (300 x 300 hexes, 3000 units): every computer purchase rebuilds its
// nation's purchase list, and every placement looks for a free unit index, grows the unit tables by one
// and checks every hex chain. Timed: one nation's own list, the same with its allies' and captured
// lists, the placement field of a bought unit, and 100 placements in a row (reported per placement).
// The purchase window rebuilds the list at every opening: timed, opening it for a nation; and one
// detach, which places its new unit the same way. The upgrade window rebuilds it too: timed, opening it
// for a unit and choosing a candidate.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/purchase/new_unit_placement.h"
#include "game/purchase/new_unit_template.h"
#include "game/purchase/purchase_lists.h"
#include "game/purchase/purchase_window.h"
#include "game/purchase/unit_detach.h"
#include "game/purchase/upgrade_window.h"

namespace {

// The demo set's Scout Car, which the generic list offers in 1947, the scenario's year.
constexpr int kScoutCarRecord = 9;
constexpr int kPlacements = 100;

struct PurchaseSetUp {
  int16_t units = 0;           // the scenario's unit count
  VbTable<int16_t> scout_car;  // the template of a bought scout car
};

// The large scenario opened, both sides played by the computer, Estrava (nation 5, side 1 with Alvora)
// buying from the generic list.
PurchaseSetUp* PreparePurchases() {
  static PurchaseSetUp set_up;
  static SharedGame game;
  if (game.Ready()) return &set_up;
  LargeScenarioFolder();
  if (!StartLargeScenario()) return nullptr;
  for (int s = 1; s <= side_count; ++s) SideRecord.computer(s) = 1;
  current_nation = 5;
  current_side = NationRecord.side(5);
  history_file.clear();
  computer_busy = -1;
  ClearPurchaseEquipmentList();
  LoadPurchaseEquipmentList(PurchaseListMode::own, current_nation);
  for (int16_t r = 1; r <= purchase_count; ++r)
    if (purchase_list(kPurchaseColumnMax, r) == kScoutCarRecord) SelectEquipmentType(r);
  BuildPurchasedUnit();
  set_up.scout_car = new_unit;
  set_up.units = unit_count;
  game.MarkReady();
  return &set_up;
}

// The unit tables as the scenario left them: the units placed since are taken out of their hexes and
// the tables shrink back.
void RemovePlacedUnits(const PurchaseSetUp& set_up) {
  for (int16_t u = unit_count; u > set_up.units; --u) UnlinkUnitFromHex(u);
  unit_count = set_up.units;
  unit_table.RedimPreserve(unit_count, unit_field_max);
  unit_equipment.RedimPreserve(kEquipmentWordMax, unit_count);
  for (VbTable<uint8_t>* table : {&UnitOrd, &unit_checked})
    if (table->Dimensions() == 1) table->RedimPreserve(unit_count);
  for (VbTable<int16_t>* table : {&unit_aux, &unit_supply_aux})
    if (table->Dimensions() == 1) table->RedimPreserve(unit_count);
}

// One nation's own list, cleared and loaded as every builder does.
void PurchaseListOfOneNation(benchmark::State& state) {
  if (!PreparePurchases()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    ClearPurchaseEquipmentList();
    LoadPurchaseEquipmentList(PurchaseListMode::own, current_nation);
  }
  state.counters["rows"] = purchase_count;
}
BENCHMARK(PurchaseListOfOneNation)->Unit(benchmark::kMicrosecond);

// The computer's whole list: its own, then its allies' and the captured nations' (full allied purchase).
void PurchaseListWithForeignLists(benchmark::State& state) {
  if (!PreparePurchases()) return state.SkipWithError("the large scenario did not start");
  const int16_t kept = Allied_Equipment_Purchase;
  Allied_Equipment_Purchase = 2;
  for (auto _ : state) {
    ClearPurchaseEquipmentList();
    LoadPurchaseEquipmentList(PurchaseListMode::own, current_nation);
    AiLoadNationEquipmentLists();
  }
  state.counters["rows"] = purchase_count;
  Allied_Equipment_Purchase = kept;
}
BENCHMARK(PurchaseListWithForeignLists)->Unit(benchmark::kMicrosecond);

// The placement field of the bought scout car over the whole map.
void PlacementFieldOfAScoutCar(benchmark::State& state) {
  PurchaseSetUp* set_up = PreparePurchases();
  if (!set_up) return state.SkipWithError("the large scenario did not start");
  new_unit = set_up->scout_car;
  for (auto _ : state) MarkNewUnitPlacementHexes();
}
BENCHMARK(PlacementFieldOfAScoutCar)->Unit(benchmark::kMicrosecond);

// 100 scout cars placed in a row, each on a hex of its own; the time is per placement.
void HundredPlacementsInARow(benchmark::State& state) {
  PurchaseSetUp* set_up = PreparePurchases();
  if (!set_up) return state.SkipWithError("the large scenario did not start");
  if (set_up->scout_car(UnitField::uRec) != kScoutCarRecord) return state.SkipWithError("no scout car to buy");
  for (auto _ : state) {
    for (int i = 0; i < kPlacements; ++i) {
      new_unit = set_up->scout_car;
      PlaceNewUnit(static_cast<int16_t>(20 + 2 * (i % 10)), static_cast<int16_t>(20 + 2 * (i / 10)));
    }
    state.PauseTiming();
    if (unit_count != set_up->units + kPlacements) state.SkipWithError("a placement was refused");
    RemovePlacedUnits(*set_up);
    state.ResumeTiming();
  }
  state.counters["placement"] =
      benchmark::Counter(kPlacements, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(HundredPlacementsInARow)->Unit(benchmark::kMillisecond);

// Opening the purchase window for Estrava (its Load: the classes, the nations, the list, the first
// page) and closing it.
void OpeningThePurchaseWindow(benchmark::State& state) {
  if (!PreparePurchases()) return state.SkipWithError("the large scenario did not start");
  computer_busy = 0;
  for (auto _ : state) {
    Form5->Load();
    Form5.Unload();
  }
  computer_busy = -1;
  state.counters["rows"] = purchase_count;
}
BENCHMARK(OpeningThePurchaseWindow)->Unit(benchmark::kMillisecond);

// One factor split off a unit of Estrava into a new unit of its hex; the unit is put back as it was
// between the runs.
void OneDetach(benchmark::State& state) {
  PurchaseSetUp* set_up = PreparePurchases();
  if (!set_up) return state.SkipWithError("the large scenario did not start");
  int16_t unit = 0;
  for (int16_t u = 1; u <= unit_count && unit == 0; ++u)
    if (unit_table(u, UnitField::strength) >= 2 && unit_table(u, UnitField::trans2) == 0 && unit_table(u, UnitField::surface_or_air) == 0)
      unit = u;
  if (unit == 0) return state.SkipWithError("no unit to split");
  const int16_t kept_nation = current_nation;
  current_nation = unit_table(unit, UnitField::nation);
  const int16_t strength = unit_table(unit, UnitField::strength);
  for (auto _ : state) {
    Detach(1, unit);
    state.PauseTiming();
    if (unit_count != set_up->units + 1) state.SkipWithError("the detach placed nothing");
    RemovePlacedUnits(*set_up);
    unit_table(unit, UnitField::strength) = strength;
    state.ResumeTiming();
  }
  current_nation = kept_nation;
}
BENCHMARK(OneDetach)->Unit(benchmark::kMicrosecond);

// The upgrade window opened for a unit of Estrava whose class its list offers (its Load: the unit's
// values, the nation's list rebuilt, the first page), the first candidate chosen (its rows, price and
// approval), and the window closed.
void OpeningTheUpgradeWindowAndChoosing(benchmark::State& state) {
  if (!PreparePurchases()) return state.SkipWithError("the large scenario did not start");
  int16_t unit = 0;
  for (int16_t u = 1; u <= unit_count && unit == 0; ++u) {
    if (unit_table(u, UnitField::nation) != current_nation || unit_table(u, UnitField::strength) < 1) continue;
    for (int16_t r = 1; r <= purchase_count; ++r)
      if (purchase_list(1, r) == unit_table(u, UnitField::clss)) unit = u;
  }
  if (unit == 0) return state.SkipWithError("no unit of a class the list offers");
  const int16_t kept_nation = current_nation;
  computer_busy = 0;
  cur_unit = unit;
  for (auto _ : state) {
    Upgrade->Load();
    Upgrade->Label18_Click(0);
    if (Upgrade->chosen_row != 1) state.SkipWithError("no candidate was chosen");
    Upgrade.Unload();
  }
  cur_unit = 0;
  computer_busy = -1;
  current_nation = kept_nation;
  state.counters["rows"] = purchase_count;
}
BENCHMARK(OpeningTheUpgradeWindowAndChoosing)->Unit(benchmark::kMillisecond);

}  // namespace

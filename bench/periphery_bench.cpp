// The periphery's phases and windows on the large scenario (300 x 300 hexes, 3000 units), in instant
// mode: the partisan phase with the free-state search of every nation, as a new turn runs them, with a
// third of the objectives held by their home nation's enemies; and opening the organization window for
// a nation of 1500 units (both lists built, both panels drawn).

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/commands/organization_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/turns/free_states.h"
#include "game/turns/partisans.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/random.h"

namespace {

bool PrepareSideOne() {
  LargeScenarioFolder();
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  SetInstantMode(true);
  OnModalShown([](Form& window) { window.Unload(); });
  SeedRandom(23);
  return true;
}

// A third of the objectives held by an enemy of their home nation; every nation led by the computer.
void OccupyAThird() {
  for (int k = 1; k <= objective_count; k += 3) {
    const int home = objectives(k, ObjectiveField::home_nation);
    for (int n = 1; n <= nation_count; ++n)
      if (home >= 1 && war_matrix(n, home) != 0) {
        objectives(k, ObjectiveField::owner) = static_cast<int16_t>(n);
        break;
      }
  }
  for (int n = 1; n <= nation_count; ++n) NationRecord.political_leader(n) = 1;
}

// Takes away the bands raised since the unit count was `before`.
void RemoveNewUnits(int before) {
  for (int u = before + 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::strength) > 0) UnlinkUnitFromHex(static_cast<int16_t>(u));
    unit_table(u, UnitField::strength) = 0;
  }
  unit_count = static_cast<int16_t>(before);
}

void PartisansAndFreeStatesOfEveryNation(benchmark::State& state) {
  if (!PrepareSideOne()) return state.SkipWithError("the large scenario did not start");
  OccupyAThird();
  int occupied = 0;
  for (int k = 1; k <= objective_count; ++k)
    occupied += objectives(k, ObjectiveField::owner) != objectives(k, ObjectiveField::home_nation);
  state.counters["occupied"] = occupied;
  Partisans = 1;
  politics = -1;
  const int before = unit_count;
  for (auto _ : state) {
    RunPartisanPhase();
    for (int n = 1; n <= nation_count; ++n) {
      current_nation = static_cast<int16_t>(n);
      DeclareFreeStates();
    }
    state.PauseTiming();
    RemoveNewUnits(before);
    state.ResumeTiming();
  }
  Partisans = 0;
}
BENCHMARK(PartisansAndFreeStatesOfEveryNation)->Unit(benchmark::kMillisecond);

// Side 1's units all of nation 1 (1500 units): a leader every 30 units, the 10 after it its members,
// the rest unattached.
void OpenOrganizationWindowFor1500Units(benchmark::State& state) {
  if (!PrepareSideOne()) return state.SkipWithError("the large scenario did not start");
  int leader = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::side) != 1) continue;
    unit_table(u, UnitField::nation) = 1;
    if (u % 30 == 0) {
      unit_table(u, UnitField::clss) = 20;
      leader = u;
    } else {
      unit_table(u, UnitField::cmdr) = leader != 0 && u - leader <= 10 ? static_cast<int16_t>(leader) : int16_t{0};
      if (unit_table(u, UnitField::full_strength) < 2) unit_table(u, UnitField::full_strength) = 10;
    }
  }
  current_nation = 1;
  int nation_units = 0;
  for (int u = 1; u <= unit_count; ++u) nation_units += unit_table(u, UnitField::nation) == 1;
  state.counters["units"] = nation_units;
  for (auto _ : state) {
    Form25->Show();
    state.PauseTiming();
    state.counters["unattached"] = Form25->mTroops[0];
    state.counters["groups"] = Form25->mDiv[0];
    Form25.Unload();
    DeleteUnloadedForms();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenOrganizationWindowFor1500Units)->Unit(benchmark::kMillisecond);

}  // namespace

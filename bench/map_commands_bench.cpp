// The map commands that walk the unit table on the large scenario (300 x 300 hexes, 3000 units): the
// next-unit command when only the side's last unit is still to act (every unit of each nation of the
// side scanned, twice, before it is found), the command chain marked from the top headquarters (five
// levels of subordinates), and the batteries in a radio unit's reach (every unit scanned). The
// centring and the redraws that follow them are timed by the map view's benchmarks.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_scenario.h"
#include "game/commands/main_map_window.h"
#include "game/commands/map_commands.h"
#include "game/commands/unit_cycling.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/mapview/map_view.h"
#include "game/turns/waiting_units.h"

namespace {

// The large scenario with its units on the map and side 1's first nation acting; false when it did
// not start.
bool OpenLargeScenarioForCommands() {
  static SharedGame game;
  if (game.Ready()) return true;
  LargeScenarioFolder();
  if (!StartLargeScenario()) return false;
  PlaceWaitingUnits(2);
  turn = 1;
  current_side = 1;
  current_nation = 1;
  display_filter = 0;
  game.MarkReady();
  return true;
}

// The last unit, by index, of side 1 on the map.
int LastUnitOfSide() {
  for (int u = unit_count; u >= 1; --u)
    if (unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::strength) > 0 &&
        unit_table(u, UnitField::status) >= 0)
      return u;
  return 0;
}

// Form1.NextUnit's choice (without the centring and the pick-up) from the side's first unit, when every
// unit of the side but its last has moved: the acting nation's units scanned twice, its "All Units
// Checked", then the other nation's.
void NextUnitWhenOnlyTheLastIsToAct(benchmark::State& state) {
  if (!OpenLargeScenarioForCommands()) return state.SkipWithError("the large scenario did not start");
  const int last = LastUnitOfSide();
  std::vector<int16_t> moved(static_cast<size_t>(unit_count) + 1);
  for (int u = 1; u <= unit_count; ++u) {
    moved[static_cast<size_t>(u)] = unit_table(u, UnitField::moved);
    if (unit_table(u, UnitField::side) == 1) unit_table(u, UnitField::moved) = u == last ? 0 : 1;
  }
  int16_t found = 0;
  std::vector<CycleMessage> messages;
  for (auto _ : state) {
    cur_unit = 1;
    messages.clear();
    ChooseNextUnit(1, messages);
    found = cur_unit;
  }
  for (int u = 1; u <= unit_count; ++u) unit_table(u, UnitField::moved) = moved[static_cast<size_t>(u)];
  if (found != last) state.SkipWithError("the side's last unit was not chosen");
  state.counters["messages"] = static_cast<double>(messages.size());
  cur_unit = 0;
}
BENCHMARK(NextUnitWhenOnlyTheLastIsToAct)->Unit(benchmark::kMicrosecond);

// HighlightCommandChain from the acting nation's top headquarters: the chain five levels down, with the
// blue marker drawn at each of its hexes.
void CommandChainFromTheTopHeadquarters(benchmark::State& state) {
  if (!OpenLargeScenarioForCommands()) return state.SkipWithError("the large scenario did not start");
  int16_t top = 0;
  for (int u = 1; u <= unit_count && top == 0; ++u)
    if (unit_table(u, UnitField::nation) == current_nation && unit_table(u, UnitField::cmdr) == 0 &&
        (unit_table(u, UnitField::clss) == 20 || unit_table(u, UnitField::command_level) > 0))
      top = static_cast<int16_t>(u);
  if (top == 0) return state.SkipWithError("no headquarters");
  for (auto _ : state) {
    cur_unit = top;
    HighlightCommandChain();
  }
  state.counters["marked"] = static_cast<double>(CommandChainHexes(top).size());
  cur_unit = 0;
}
BENCHMARK(CommandChainFromTheTopHeadquarters)->Unit(benchmark::kMicrosecond);

// MarkSupportingArtillery without its redraw: a fresh field over the map and every unit scanned for
// batteries within 30 hexes of a unit with a radio.
void BatteriesInReachOfARadioUnit(benchmark::State& state) {
  if (!OpenLargeScenarioForCommands()) return state.SkipWithError("the large scenario did not start");
  int16_t caller = 0;
  for (int u = 1; u <= unit_count && caller == 0; ++u)
    if (unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::status) >= 0) caller = static_cast<int16_t>(u);
  const int16_t radio = unit_equipment(24, caller);
  unit_equipment(24, caller) = 1;
  for (auto _ : state) {
    cur_unit = caller;
    MarkBatteriesInReach();
  }
  unit_equipment(24, caller) = radio;
  cur_unit = 0;
}
BENCHMARK(BatteriesInReachOfARadioUnit)->Unit(benchmark::kMicrosecond);

}  // namespace

// The new-turn phases on the large scenario (300 x 300 hexes, 3000 units), in instant mode: the weather
// of a production map over its 90,000 hexes, production with research, the leader phase of a side of
// 1500 units (with command control off, and on as the demo's options have it), and the standing go-to
// orders of 100 units, each a route of its own.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_scenario.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/turns/game_date.h"
#include "game/turns/go_to_orders.h"
#include "game/turns/leader_phase.h"
#include "game/turns/production_phase.h"
#include "game/turns/waiting_units.h"
#include "game/turns/weather_phase.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/random.h"

namespace {

// The large scenario opened with every unit placed, as a production map of per-hex weather whose
// nations are all played by the computer (a person's nation would see each research roll).
bool PreparePhases() {
  LargeScenarioFolder();
  if (!StartLargeScenario()) return false;
  SetInstantMode(true);
  OnModalShown([](Form& window) { window.Unload(); });
  turn = 2;
  PlaceWaitingUnits(2);
  scenario_type = 1;
  Weather_Rules = 1;
  month = 3;
  weather_map.Redim(map_max_x, map_max_y);
  for (int s = 1; s <= side_count; ++s) SideRecord.computer(s) = 1;
  for (int n = 1; n <= nation_count; ++n) NationRecord.ai_posture(n) = 1;
  SeedRandom(17);
  return true;
}

void WeatherOfAProductionMap(benchmark::State& state) {
  if (!PreparePhases()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) RunWeatherPhase();
}
BENCHMARK(WeatherOfAProductionMap)->Unit(benchmark::kMillisecond);

// Production over the objectives, with research points in a few classes of every nation.
void ProductionWithResearch(benchmark::State& state) {
  if (!PreparePhases()) return state.SkipWithError("the large scenario did not start");
  for (int k = 1; k <= objective_count; ++k) objectives(k, ObjectiveField::turns_held) = 5;
  for (auto _ : state) {
    state.PauseTiming();
    for (int n = 1; n <= nation_count; ++n) {
      for (int c = 0; c <= 4; ++c) NationRecord.rd_points(n, c, 0) = 5;
      NationRecord.rd_progress(n) = 2;
    }
    state.ResumeTiming();
    RunProductionPhase();
  }
}
BENCHMARK(ProductionWithResearch)->Unit(benchmark::kMillisecond);

// Side 1's leader phase on turn 2: its move rates, pins and rallies, the leaders' bonus and its fire
// missions; with command control on every unit beyond its commander's reach is held and announced.
void LeaderPhaseOfASide(benchmark::State& state) {
  if (!PreparePhases()) return state.SkipWithError("the large scenario did not start");
  Leader_Command_Control = static_cast<int16_t>(state.range(0));
  current_side = 1;
  current_nation = 1;
  std::vector<int16_t> broken;
  for (int16_t u = 1; u <= unit_count; ++u)
    if (unit_table(u, UnitField::side) == 1 && u % 50 == 0) broken.push_back(u);
  for (auto _ : state) {
    state.PauseTiming();
    for (int16_t u : broken) unit_table(u, UnitField::morale_state) = 2;
    state.ResumeTiming();
    RunLeaderPhase();
  }
  state.counters["broken units"] = static_cast<double>(broken.size());
  int held = 0;
  for (int16_t u = 1; u <= unit_count; ++u) held += unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::moved) == 7;
  state.counters["out of command"] = held;
  Leader_Command_Control = 0;
}
BENCHMARK(LeaderPhaseOfASide)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 100 units of side 1 with a defend order 12 hexes away walk one turn's way toward it; between runs
// they are put back where they stood.
void GoToOrdersOfAHundredUnits(benchmark::State& state) {
  if (!PreparePhases()) return state.SkipWithError("the large scenario did not start");
  current_side = 1;
  current_nation = 1;
  struct Start {
    int16_t unit, x, y;
  };
  std::vector<Start> starts;
  for (int16_t u = 1; u <= unit_count && starts.size() < 100; ++u) {
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    if (unit_table(u, UnitField::side) != 1 || unit_table(u, UnitField::status) != 0 ||
        unit_table(u, UnitField::surface_or_air) != 0 || unit_table(u, UnitField::move_rate) < 1 || x < 13 ||
        x > map_max_x - 13)
      continue;
    starts.push_back({u, static_cast<int16_t>(x), static_cast<int16_t>(y)});
  }
  if (starts.size() < 100) return state.SkipWithError("fewer than 100 ground units to order");
  int moved = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const Start& s : starts) {
      if (unit_table(s.unit, UnitField::mapx) != s.x || unit_table(s.unit, UnitField::mapy) != s.y) {
        UnlinkUnitFromHex(s.unit);
        PlaceUnitInHex(s.x, s.y, s.unit);
      }
      unit_table(s.unit, UnitField::order) = 11;
      unit_table(s.unit, UnitField::order_x) = static_cast<int16_t>(s.x + 12);
      unit_table(s.unit, UnitField::order_y) = s.y;
      unit_table(s.unit, UnitField::moved) = 0;
      unit_table(s.unit, UnitField::moves_used) = 0;
    }
    state.ResumeTiming();
    ExecuteGoToOrders();
    state.PauseTiming();
    moved = 0;
    for (const Start& s : starts) moved += unit_table(s.unit, UnitField::moved) == 1;
    state.ResumeTiming();
  }
  state.counters["units moved"] = moved;
}
BENCHMARK(GoToOrdersOfAHundredUnits)->Unit(benchmark::kMillisecond);

}  // namespace

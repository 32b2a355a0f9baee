// The reinforcements of one side's turn: thousands of units due at one hex of the map's edge, which
// holds 30 of them, so that the others come on in the nearest hexes with room (5,000, 10,000 and 20,000
// units of strength 1 on a 100 x 100 map of clear hexes, an enemy unit far inland for them to face);
// and 99 land units due along the edge of a 300 x 300 map of sea, which no hex takes, so that each waits
// a turn. Each iteration brings the arrivals back off the map first, untimed.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/tables.h"
#include "game/turns/waiting_units.h"
#include "platform/forms/test_hooks.h"
#include "tests/support/sight_and_reach_world.h"

namespace {

constexpr int16_t kArrivalTurn = 2;

// A world of columns x rows clear hexes with `arrivals` units of nation 1 (side 1) off the map, due on
// kArrivalTurn at their entry hexes, and after them one enemy unit of nation 3 at (enemy_x, enemy_y);
// side 1 to move on that turn. The entry hexes are given by `entry(u)`.
template <class Entry>
void MakeArrivalsWorld(int columns, int rows, int arrivals, Entry&& entry, int16_t enemy_x, int16_t enemy_y) {
  std::vector<WorldUnit> units(static_cast<size_t>(arrivals), WorldUnit{.strength = 1});
  units.push_back(WorldUnit{.nation = 3, .side = 2});
  MakeSightAndReachWorld(columns, rows, units);
  for (int u = 1; u <= arrivals; ++u) {
    const auto [x, y] = entry(u);
    SetUnitFields(u, {{UnitField::mapx, x}, {UnitField::mapy, y}, {UnitField::move_mode, Mode::foot}});
  }
  PlaceUnitInHex(enemy_x, enemy_y, static_cast<int16_t>(arrivals + 1));
  turn = kArrivalTurn;
  current_side = 1;
  current_nation = 1;
}

// Takes the first `arrivals` units off the map again, each due on kArrivalTurn at `entry(u)`.
template <class Entry>
void SendBackOffTheMap(int arrivals, Entry&& entry) {
  for (int u = 1; u <= arrivals; ++u) {
    if (unit_table(u, UnitField::status) == 0) UnlinkUnitFromHex(static_cast<int16_t>(u));
    const auto [x, y] = entry(u);
    SetUnitFields(u, {{UnitField::status, -2}, {UnitField::EnterTurn, kArrivalTurn}, {UnitField::mapx, x}, {UnitField::mapy, y}});
  }
  ResetTestHooks();
}

// Times the arrivals of side 1's turn, the first `arrivals` units brought back off the map before each;
// counts those that came ("arrived") and those that wait for the next turn ("waiting").
template <class Entry>
void TimeArrivals(benchmark::State& state, int arrivals, Entry&& entry) {
  for (auto _ : state) {
    state.PauseTiming();
    SendBackOffTheMap(arrivals, entry);
    state.ResumeTiming();
    ArriveReinforcements();
  }
  int arrived = 0, waiting = 0;
  for (int u = 1; u <= arrivals; ++u) {
    arrived += unit_table(u, UnitField::status) == 0;
    waiting += unit_table(u, UnitField::EnterTurn) == kArrivalTurn + 1;
  }
  state.counters["arrived"] = arrived;
  state.counters["waiting"] = waiting;
}

// `state.range(0)` units due at hex (0, 50) of a 100 x 100 map.
void ArrivalsAtOneEdgeHex(benchmark::State& state) {
  const int arrivals = static_cast<int>(state.range(0));
  const auto entry = [](int) { return std::pair<int, int>{0, 50}; };
  MakeArrivalsWorld(100, 100, arrivals, entry, 80, 50);
  TimeArrivals(state, arrivals, entry);
}
BENCHMARK(ArrivalsAtOneEdgeHex)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// 99 land units due at hexes (0, 3), (0, 6) ... of a 300 x 300 map of sea, with an enemy unit inland.
void ArrivalsWithNoRoomOnTheMap(benchmark::State& state) {
  constexpr int kArrivals = 99;
  const auto entry = [](int u) { return std::pair<int, int>{0, 3 * u}; };
  MakeArrivalsWorld(300, 300, kArrivals, entry, 150, 150);
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) terrain_map.Cell(x, y, 0) = Terrain::sea;
  TimeArrivals(state, kArrivals, entry);
}
BENCHMARK(ArrivalsWithNoRoomOnTheMap)->Unit(benchmark::kMillisecond);

}  // namespace

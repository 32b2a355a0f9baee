// The move executor and the rail reach on the large scenario (300 x 300 hexes, 3000 units): a computer
// move of a tank toward a hex 30 hexes away through country its side has not seen, its route field
// included (instant mode: no pause, no drawing); and the rail reach of radius 60 from a railway junction.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/move_executor.h"
#include "game/movement/rail_movement.h"
#include "game/movement/route_field.h"

namespace {

// The tank, its hex and a target 30 hexes away on land it may enter.
struct TankMove {
  int16_t unit = 0;
  int16_t from_x = 0, from_y = 0, to_x = 0, to_y = 0;
};

bool Enterable(int16_t unit, int x, int y) {
  if (x < 1 || y < 1 || x >= map_max_x || y >= map_max_y) return false;
  const int mode = unit_table(unit, UnitField::move_mode);
  return move_costs(terrain_map(x, y, 0), mode, ground_condition) < 254 && ground_stack(x, y) == 0;
}

bool PrepareTankMove(TankMove& move) {
  static SharedGame game;
  static TankMove saved;
  if (!game.Ready()) {
    saved = TankMove{};
    if (!StartLargeScenario()) return false;
    // A tank (class 1, or else any tracked or wheeled ground unit) with a free land hex 30 hexes away.
    for (int pass = 0; pass < 2 && saved.to_x == 0; ++pass)
      for (int16_t u = 1; u <= unit_count && saved.to_x == 0; ++u) {
        const int mode = unit_table(u, UnitField::move_mode);
        const bool tank = pass == 0 ? unit_table(u, UnitField::clss) == 1 : mode >= 0 && mode <= 2;
        // Units still waiting to deploy count too: the benchmark puts the mover on its hex itself.
        if (!tank || unit_table(u, UnitField::surface_or_air) != 0 || unit_table(u, UnitField::move_rate) < 1) continue;
        const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
        for (int dx = -30; dx <= 30 && saved.to_x == 0; ++dx)
          for (int dy = -30; dy <= 30 && saved.to_x == 0; ++dy)
            if (HexDistance(x, y, x + dx, y + dy) == 30 && Enterable(u, x + dx, y + dy))
              saved = {u, static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + dx),
                       static_cast<int16_t>(y + dy)};
      }
    if (saved.to_x == 0) return false;
    game.MarkReady();
  }
  move = saved;
  return true;
}

// One move of the tank from its own hex, its move state as at the start of its side's turn.
void ComputerTankMove30Hexes(benchmark::State& state) {
  TankMove move;
  if (!PrepareTankMove(move)) return state.SkipWithError("the large scenario gave no tank move");
  SetInstantMode(true);
  const int16_t u = move.unit;
  current_side = unit_table(u, UnitField::side);
  current_nation = unit_table(u, UnitField::nation);
  SideRecord.computer(current_side) = 1;
  computer_busy = -1;
  recon_map.Fill(0);
  const int16_t fuel = unit_table(u, UnitField::fuel);
  int walked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    UnlinkUnitFromHex(u);
    PlaceUnitInHex(move.from_x, move.from_y, u);
    unit_table(u, UnitField::moved) = 0;
    unit_table(u, UnitField::moves_used) = 0;
    unit_table(u, UnitField::fuel) = fuel;
    maze_kind = MazeKind::none;
    state.ResumeTiming();
    ExecuteUnitMove(u, move.to_x, move.to_y);
    walked = HexDistance(move.from_x, move.from_y, unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy));
  }
  state.counters["hexes_walked"] = walked;
  state.counters["move_rate"] = unit_table(u, UnitField::move_rate);
  UnlinkUnitFromHex(u);
  PlaceUnitInHex(move.from_x, move.from_y, u);
  computer_busy = 0;
  SetInstantMode(false);
}
BENCHMARK(ComputerTankMove30Hexes)->Unit(benchmark::kMillisecond);

// The rail reach of radius 60 from the first hex with three or more open links (a junction), for its
// holder.
void RailReachFromJunction(benchmark::State& state) {
  TankMove move;
  if (!PrepareTankMove(move)) return state.SkipWithError("the large scenario did not start");
  int16_t jx = -1, jy = -1;
  for (int x = 1; x < map_max_x && jx < 0; ++x)
    for (int y = 1; y < map_max_y && jx < 0; ++y) {
      int links = 0;
      for (int d = 1; d <= 6; ++d) links += terrain_map(x, y, d) != 0 ? 1 : 0;
      if (links >= 3 && control_map(x, y, 0) != 0) {
        jx = static_cast<int16_t>(x);
        jy = static_cast<int16_t>(y);
      }
    }
  if (jx < 0) return state.SkipWithError("the large scenario has no railway junction");
  current_nation = control_map(jx, jy, 0);
  for (auto _ : state) {
    FloodRailNetwork(jx, jy, 60);
    benchmark::DoNotOptimize(maze(jx, jy));
  }
  int reached = 0;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) reached += maze(x, y) >= 1 ? 1 : 0;
  state.counters["hexes_reached"] = reached;
}
BENCHMARK(RailReachFromJunction)->Unit(benchmark::kMillisecond);

}  // namespace

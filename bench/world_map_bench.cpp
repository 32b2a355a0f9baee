// The world map on the large scenario cut into a world of 10 x 10 sectors of 30 x 30 hexes (300 x 300
// world hexes) with its 3000 units in world coordinates, in instant mode: the first build of the 100
// windows from the sector maps, the load of a window (its units placed, sight and zones rebuilt), and a
// whole production phase of turn 2 (every window loaded, owners taken from the world, bomb repairs).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/large_scenario.h"
#include "demo/hex_map.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "platform/forms/form.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/random.h"

namespace {

constexpr int kSectors = 10;
constexpr int kSectorSize = 30;

// Writes the large map's sector maps and world.dat, and puts every unit on the map into world
// coordinates off the map, as a world game holds them; false when the scenario did not start.
bool CutLargeScenarioIntoAWorld() {
  LargeScenarioFolder();
  if (!StartLargeScenarioWithSideOneToMove(2)) return false;
  SetInstantMode(true);
  OnModalShown([](Form& window) { window.Unload(); });
  CreateFolder(GamePath("\\worldsectors"));
  CreateFolder(GamePath("\\world"));
  std::vector<uint32_t> colours(32);
  for (size_t k = 0; k < colours.size(); ++k) colours[k] = static_cast<uint32_t>(k * 0x070503);
  VbTable<int16_t> home(map_max_x, map_max_y);
  for (int k = 1; k <= objective_count; ++k)
    home(objectives(k, ObjectiveField::x), objectives(k, ObjectiveField::y)) = objectives(k, ObjectiveField::home_nation);
  const int world_columns = kSectors * kSectorSize;
  for (int c = 0; c < kSectors; ++c)
    for (int r = 0; r < kSectors; ++r) {
      DemoMap sector = NewDemoMap(kSectorSize + 1, kSectorSize + 1);
      for (int x = 0; x <= kSectorSize; ++x)
        for (int y = 1; y <= kSectorSize; ++y) {
          int wx = c * kSectorSize + x;
          if (wx == 0) wx = world_columns;
          const int mx = wx - 1, my = r * kSectorSize + y - 1;  // world hex (wx, wy) is map hex (wx - 1, wy - 1)
          if (mx > map_max_x || my > map_max_y) continue;
          for (int layer = 0; layer <= 6; ++layer)
            sector.terrain[static_cast<size_t>(layer * sector.Hexes() + sector.Hex(x, y))] = terrain_map(mx, my, layer);
          sector.tiles[static_cast<size_t>(sector.Hex(x, y))] = tile_map(mx, my);
          sector.Controller(x, y) = control_map(mx, my, 0);
          if (x >= 1) sector.ObjectiveKind(x, y) = control_map(mx, my, 1);
          sector.home_nation[static_cast<size_t>(sector.Hex(x, y))] = home(mx, my);
          sector.land_mass[static_cast<size_t>(sector.Hex(x, y))] = land_mass(mx, my);
        }
      char name[32];
      std::snprintf(name, sizeof name, "\\worldsectors\\%02d%02d.map", c, r);
      if (!WriteDemoMapSet(sector, GamePath(name), colours).empty()) return false;
    }
  WriteWholeFile(GamePath("\\world\\world.dat"), "\"c\",9\r\n\"r\",9\r\n\"w\",30\r\n\"h\",30\r\n");
  for (int u = 1; u <= unit_count; ++u) {
    if (unit_table(u, UnitField::status) < 0) continue;
    unit_table(u, UnitField::mapx) = static_cast<int16_t>(unit_table(u, UnitField::mapx) + 1);
    unit_table(u, UnitField::mapy) = static_cast<int16_t>(unit_table(u, UnitField::mapy) + 1);
    unit_table(u, UnitField::status) = -2;
  }
  scenario_type = 2;
  // A world game keeps its stocks per nation, where the battle kept them per side.
  NationRecord.fuel_stock.Redim(nation_count);
  NationRecord.ammo_stock.Redim(nation_count);
  return true;
}

// The world cut and its windows built once, the world objective tables prepared as a new game's first
// production phase prepares them, and the game at turn 2 with side 1 to move.
bool PrepareWorld() {
  static SharedGame game;
  if (game.Ready()) return true;
  if (!CutLargeScenarioIntoAWorld()) return false;
  turn = 0;
  LoadWorldMapHeader();
  PrepareWorldMapTables();
  turn = 2;
  SeedRandom(5);
  game.MarkReady();
  return true;
}

void FirstWorldBuild(benchmark::State& state) {
  if (!CutLargeScenarioIntoAWorld()) return state.SkipWithError("the large scenario did not start");
  for (auto _ : state) {
    state.PauseTiming();
    DeleteFile(GamePath("\\world\\s0000.map"));
    turn = 0;
    state.ResumeTiming();
    LoadWorldMapHeader();
  }
}
BENCHMARK(FirstWorldBuild)->Unit(benchmark::kMillisecond)->Iterations(1);

// One window and then another, each with its 270 or so units, their sight and zones.
void LoadOneWorldWindow(benchmark::State& state) {
  if (!PrepareWorld()) return state.SkipWithError("the world did not build");
  int16_t next = 0;
  for (auto _ : state) {
    sector_col = next;
    sector_row = 3;
    LoadWorldSector();
    next = static_cast<int16_t>(next == 0 ? 3 : 0);
  }
  int placed = 0;
  for (int u = 1; u <= unit_count; ++u) placed += unit_table(u, UnitField::status) == 0;
  state.counters["units_on_window"] = placed;
  state.counters["messages"] = static_cast<double>(ShownBoxes().size());
}
BENCHMARK(LoadOneWorldWindow)->Unit(benchmark::kMillisecond);

void WorldProductionPhase(benchmark::State& state) {
  if (!PrepareWorld()) return state.SkipWithError("the world did not build");
  for (auto _ : state) CollectWorldProduction();
  state.counters["world_objectives"] = world_objective_count;
  state.counters["messages"] = static_cast<double>(ShownBoxes().size());
}
BENCHMARK(WorldProductionPhase)->Unit(benchmark::kMillisecond);

}  // namespace

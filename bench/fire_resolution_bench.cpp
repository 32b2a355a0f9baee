// Fire resolution on the large scenario (300 x 300 hexes, 3000 units) in instant mode, the map window
// shown with a 1920 x 1080 map picture: an ordered gun fire of a 10-factor tank at a hex of 30 factors
// (six 5-factor tanks) two hexes away, with its redraws of the map; and the assessment the hover runs
// for a new pair at each mouse move.

#include <benchmark/benchmark.h>

#include "bench/large_scenario.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/fire/battle_markers.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/map_view.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"

namespace {

constexpr int16_t kHexUnits = 6, kUnitFactors = 5, kFirer = 7, kTankFactors = 10;
// The demo weapons table's long 75 mm tank gun.
constexpr int16_t kTankGunRow = 7;

struct Battlefield {
  int16_t x = 0, y = 0;
  VbTable<int16_t> units, equipment, ground, air;
  int16_t count = 0;
};

// Makes unit u a tank of `strength` factors of side `side` with the 75 mm gun and AP rounds.
void MakeTank(int16_t u, int16_t side, int16_t nation, int16_t strength) {
  unit_table(u, UnitField::surface_or_air) = 0;
  unit_table(u, UnitField::clss) = 1;
  unit_table(u, UnitField::side) = side;
  unit_table(u, UnitField::nation) = nation;
  unit_table(u, UnitField::strength) = strength;
  unit_table(u, UnitField::full_strength) = strength;
  unit_table(u, UnitField::trans2) = 0;
  unit_table(u, UnitField::moved) = 0;
  unit_table(u, UnitField::fired) = 0;
  unit_table(u, UnitField::ammo) = 20;
  unit_table(u, UnitField::morale_state) = 0;
  unit_table(u, UnitField::EnterTurn) = 0;
  for (int w = 2; w <= 75; ++w) unit_equipment(w, u) = 0;
  unit_equipment(3, u) = kTankGunRow;
  unit_equipment(9, u) = 1;
  unit_equipment(10, u) = 8;
  unit_equipment(16, u) = 2;
  unit_equipment(17, u) = 6;
  unit_equipment(46, u) = 7;
  unit_equipment(47, u) = 4;
  unit_equipment(48, u) = 8;
  unit_equipment(49, u) = 4;
  unit_equipment(51, u) = 1;
}

// The large scenario with its map window, six 5-factor tanks of side 1 moved into an empty hex near the
// middle of the map and a 10-factor tank of side 2 two hexes north of it, in side 2's turn, both hexes
// seen; the view centred there. The tables as they are then, to restore between fires.
Battlefield* PrepareBattlefield() {
  static Battlefield field;
  static SharedGame game;
  if (game.Ready()) return &field;
  LargeScenarioFolder();
  if (!StartLargeScenario()) return nullptr;
  Form1->Picture1->Move(0, 0, kViewWidth, kViewHeight);
  SetViewSize(Form1->Picture1->ScaleWidth(), Form1->Picture1->ScaleHeight());
  SizeBackBuffers();
  field.x = static_cast<int16_t>(map_max_x / 2);
  field.y = static_cast<int16_t>(map_max_y / 2);
  while (ground_stack(field.x, field.y) != 0 || ground_stack(field.x, field.y - 2) != 0) ++field.x;
  for (int16_t u = 1; u <= kHexUnits; ++u) {
    UnlinkUnitFromHex(u);
    MakeTank(u, 1, 1, kUnitFactors);
    PlaceUnitInHex(field.x, field.y, u);
  }
  UnlinkUnitFromHex(kFirer);
  MakeTank(kFirer, 2, 2, kTankFactors);
  unit_table(kFirer, UnitField::vca) = 2;
  PlaceUnitInHex(field.x, static_cast<int16_t>(field.y - 2), kFirer);
  for (int a = 1; a <= nation_count; ++a)
    for (int b = 1; b <= nation_count; ++b) war_matrix(a, b) = a == b ? 0 : 1;
  current_side = 2;
  current_nation = 2;
  recon_map.Fill(1);
  view_left = static_cast<int16_t>(field.x - view_columns / 2);
  view_top = static_cast<int16_t>(field.y - view_rows / 2);
  show_range_buffer = 0;
  Form1->RedrawBuffers();
  field.units = unit_table;
  field.equipment = unit_equipment;
  field.ground = ground_stack.Table();
  field.air = air_stack;
  field.count = unit_count;
  game.MarkReady();
  return &field;
}

// Instant mode for one benchmark; afterwards the clock's waits stay instant, as every benchmark has them.
struct InstantModeOn {
  InstantModeOn() { SetInstantMode(true); }
  ~InstantModeOn() {
    SetInstantMode(false);
    SetInstantWaits(true);
  }
};

void Restore(const Battlefield& field) {
  unit_count = field.count;
  unit_table = field.units;
  unit_equipment = field.equipment;
  ground_stack = field.ground;
  air_stack = field.air;
}

// The tank's ordered fire at the hex: the display, ten shots with their to-kill rolls and losses, the
// sounds (silent) and the aftermath, with the two redraws of the map (the tables restored untimed).
void OrderedGunFireOfATankAtAHexOf30Factors(benchmark::State& state) {
  Battlefield* field = PrepareBattlefield();
  if (!field) return state.SkipWithError("the large scenario did not start");
  const InstantModeOn instant;
  SeedRandom(7);
  for (auto _ : state) {
    state.PauseTiming();
    Restore(*field);
    ClearBattleMarkers();
    cur_unit = kFirer;
    state.ResumeTiming();
    int16_t firer = kFirer, target = 1, mode = FireMode::ordered;
    ResolveFire(firer, target, mode);
  }
  Restore(*field);
}
BENCHMARK(OrderedGunFireOfATankAtAHexOf30Factors)->Unit(benchmark::kMillisecond);

// The hover's estimate of the tank's fire at a unit of the hex it has not assessed before.
void AssessmentOfANewPair(benchmark::State& state) {
  Battlefield* field = PrepareBattlefield();
  if (!field) return state.SkipWithError("the large scenario did not start");
  const InstantModeOn instant;
  Restore(*field);
  int16_t next = 1;
  for (auto _ : state) {
    int16_t firer = kFirer, target = next, mode = FireMode::assess;
    ResolveFire(firer, target, mode);
    next = static_cast<int16_t>(next % kHexUnits + 1);
  }
}
BENCHMARK(AssessmentOfANewPair)->Unit(benchmark::kMicrosecond);

}  // namespace

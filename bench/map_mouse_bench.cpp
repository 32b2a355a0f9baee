// The hex read-out under the pointer on the large scenario (300 x 300 hexes, 3000 units) in instant
// mode, the map window shown with a 1920 x 1080 map picture: a sweep of the pointer over 1000 hexes
// around an active tank of side 1 with enemy tanks about it, the read-out rebuilt at every move (the
// hex's name, bomb damage and unit name, the labels, the sight line and the fire estimate). The moves
// that start a new fire estimate (of a pair other than the last one shown) are timed apart from the
// others; the medians are reported as counters.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/large_scenario.h"
#include "game/commands/hex_read_out.h"
#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/hex_stacks.h"
#include "game/data/instant_mode.h"
#include "game/data/tables.h"
#include "game/fire/fire_resolution.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "platform/forms/constants.h"
#include "platform/runtime/clock.h"

namespace {

// The sweep: 1000 hexes, a block 40 columns wide and 25 rows high centred on the tank.
constexpr int kSweepColumns = 40, kSweepRows = 25;
// Enemy tanks on the hexes 1 to 3 away from the tank, one on every third hex of those rings.
constexpr int kEnemyRing = 3;

struct Sweep {
  int16_t tank = 0;
  std::vector<std::pair<float, float>> points;  // the pointer's positions on the map picture
  std::vector<bool> over_enemy;                 // the hex holds an enemy tank
};

// Makes unit u a tank of side `side` that has neither moved nor fired, with ammunition.
void MakeTank(int16_t u, int16_t side) {
  unit_table(u, UnitField::surface_or_air) = 0;
  unit_table(u, UnitField::clss) = 1;
  unit_table(u, UnitField::side) = side;
  unit_table(u, UnitField::nation) = side;
  unit_table(u, UnitField::strength) = 10;
  unit_table(u, UnitField::full_strength) = 10;
  unit_table(u, UnitField::moved) = 0;
  unit_table(u, UnitField::fired) = 0;
  unit_table(u, UnitField::ammo) = 20;
  unit_table(u, UnitField::spotted) = 1;
  unit_table(u, UnitField::status) = 0;
  unit_table(u, UnitField::weapon_range) = 3;
}

// The large scenario with its map window: side 1's tank near the middle of the map, enemy tanks of
// side 2 around it, every hex seen, every nation at war with every other; side 1 to move in turn 2, the
// view centred on the tank. Null when the scenario did not start.
Sweep* PrepareSweep() {
  static Sweep sweep;
  static SharedGame game;
  if (game.Ready()) return &sweep;
  sweep = {};
  if (!StartLargeScenario()) return nullptr;
  Form1->Picture1->Move(0, 0, kViewWidth, kViewHeight);
  SetViewSize(Form1->Picture1->ScaleWidth(), Form1->Picture1->ScaleHeight());
  SizeBackBuffers();
  const int16_t cx = static_cast<int16_t>(map_max_x / 2), cy = static_cast<int16_t>(map_max_y / 2);
  sweep.tank = 1;
  UnlinkUnitFromHex(sweep.tank);
  MakeTank(sweep.tank, 1);
  PlaceUnitInHex(cx, cy, sweep.tank);
  int16_t next = 2, count = 0;
  for (int16_t x = static_cast<int16_t>(cx - kEnemyRing); x <= cx + kEnemyRing; ++x)
    for (int16_t y = static_cast<int16_t>(cy - kEnemyRing); y <= cy + kEnemyRing; ++y) {
      const int d = HexDistance(cx, cy, x, y);
      if (d < 1 || d > kEnemyRing || ++count % 3 != 0) continue;
      UnlinkUnitFromHex(next);
      MakeTank(next, 2);
      PlaceUnitInHex(x, y, next);
      ++next;
    }
  for (int a = 1; a <= nation_count; ++a)
    for (int b = 1; b <= nation_count; ++b) war_matrix(a, b) = a == b ? 0 : 1;
  turn = 2;
  current_side = 1;
  current_nation = 1;
  recon_map.Fill(1);
  cur_unit = sweep.tank;
  view_left = static_cast<int16_t>(cx - view_columns / 2);
  view_top = static_cast<int16_t>(cy - view_rows / 2);
  show_range_buffer = 0;
  Form1->RedrawBuffers();
  for (int dx = -kSweepColumns / 2; dx < kSweepColumns / 2; ++dx)
    for (int dy = -kSweepRows / 2; dy < kSweepRows - kSweepRows / 2; ++dy) {
      const int16_t x = static_cast<int16_t>(cx + dx), y = static_cast<int16_t>(cy + dy);
      int32_t px = 0, py = 0;
      HexPicturePosition(x, y, px, py);
      sweep.points.emplace_back(static_cast<float>(px + hex_width / 2), static_cast<float>(py + hex_height / 2));
      const int16_t top = ground_stack(x, y);
      sweep.over_enemy.push_back(IsUnit(top) && unit_table(top, UnitField::side) == 2);
    }
  game.MarkReady();
  return &sweep;
}

// Instant mode for one benchmark; afterwards the clock's waits stay instant, as every benchmark has them.
struct InstantModeOn {
  InstantModeOn() { SetInstantMode(true); }
  ~InstantModeOn() {
    SetInstantMode(false);
    SetInstantWaits(true);
  }
};

double Median(std::vector<double>& times) {
  if (times.empty()) return 0;
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  return times[times.size() / 2];
}

// One move of the pointer per iteration, hex after hex of the sweep, round and round. A move over an
// enemy tank in reach and sight starts a new estimate (the last one shown was of another tank); every
// other move is plain. Medians in microseconds.
void PointerSweepOver1000Hexes(benchmark::State& state) {
  Sweep* sweep = PrepareSweep();
  if (!sweep) return state.SkipWithError("the large scenario did not start");
  const InstantModeOn instant;
  MainMapWindow& map = *Form1;
  cur_unit = sweep->tank;
  last_fire_firer = last_fire_target = 0;
  std::vector<double> plain, estimates;
  size_t i = 0;
  int crosshairs = 0, enemy_hexes = 0;
  for (auto _ : state) {
    const auto [px, py] = sweep->points[i];
    const int16_t estimated_before = last_fire_target;
    const auto start = std::chrono::steady_clock::now();
    map.picture1_MouseMove(0, 0, px, py);
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    const bool new_estimate = last_fire_target != 0 && last_fire_target != estimated_before;
    (new_estimate ? estimates : plain).push_back(took.count());
    enemy_hexes += sweep->over_enemy[i];
    crosshairs += map.Picture1->MousePointer() == vbCrosshair;
    i = (i + 1) % sweep->points.size();
  }
  state.counters["hexes"] = static_cast<double>(sweep->points.size());
  state.counters["plain_median_us"] = Median(plain);
  state.counters["estimate_median_us"] = Median(estimates);
  state.counters["estimate_moves"] = static_cast<double>(estimates.size());
  state.counters["crosshair_moves"] = crosshairs;
  state.counters["enemy_hex_moves"] = enemy_hexes;
}
BENCHMARK(PointerSweepOver1000Hexes)->Unit(benchmark::kMicrosecond)->Iterations(5000);

}  // namespace

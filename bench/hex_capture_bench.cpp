// Hex capture on the large scenario (300 x 300 hexes, 3000 units): the end-of-side upkeep captures for
// every unit standing in a hex of a nation it is at war with, so a capture must not cost a read of the
// map's whole control file. Timed: one capture of a plain hex (the map-time controller looked up), and
// a sweep in which every unit of side 1 on the map takes the enemy hex it stands on.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/large_scenario.h"
#include "game/data/game_state.h"
#include "game/data/tables.h"
#include "game/turns/hex_capture.h"

namespace {

struct CaptureSetUp {
  int16_t enemy = 0;               // the nation whose hexes are taken
  std::vector<int16_t> capturers;  // side 1's units with strength on the map, outside objective hexes
};

// The large scenario opened, both sides played by the computer and at war, without a history log.
CaptureSetUp* PrepareCaptures() {
  static CaptureSetUp set_up;
  static SharedGame game;
  if (game.Ready()) return &set_up;
  set_up = {};
  if (!StartLargeScenario()) return nullptr;
  history_file.clear();
  for (int s = 1; s <= side_count; ++s) SideRecord.computer(s) = 1;
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 2) set_up.enemy = static_cast<int16_t>(n);
  for (int a = 1; a <= nation_count; ++a)
    for (int b = 1; b <= nation_count; ++b)
      if (NationRecord.side(a) != NationRecord.side(b)) war_matrix(a, b) = 1;
  for (int16_t u = 1; u <= unit_count; ++u) {
    const int x = unit_table(u, UnitField::mapx), y = unit_table(u, UnitField::mapy);
    if (unit_table(u, UnitField::side) == 1 && unit_table(u, UnitField::strength) > 0 && x >= 0 && y >= 0 &&
        x <= map_max_x && y <= map_max_y && control_map(x, y, 1) == 0)
      set_up.capturers.push_back(u);
  }
  game.MarkReady();
  return &set_up;
}

// Hands the capturer's hex to the enemy again (cheap beside the capture itself).
void GiveHexToEnemy(const CaptureSetUp& set_up, int16_t u) {
  control_map.Cell(unit_table(u, UnitField::mapx), unit_table(u, UnitField::mapy), 0) = static_cast<uint8_t>(set_up.enemy);
}

// One capture of a plain enemy hex.
void CaptureOnePlainHex(benchmark::State& state) {
  CaptureSetUp* set_up = PrepareCaptures();
  if (!set_up) return state.SkipWithError("the large scenario did not start");
  if (set_up->capturers.empty() || set_up->enemy == 0) return state.SkipWithError("no capturer or no enemy nation");
  size_t next = 0;
  for (auto _ : state) {
    const int16_t u = set_up->capturers[next++ % set_up->capturers.size()];
    GiveHexToEnemy(*set_up, u);
    CaptureHex(u);
  }
}
BENCHMARK(CaptureOnePlainHex)->Unit(benchmark::kMicrosecond);

// Every unit of side 1 on the map takes its hex, as the upkeep of a side's turn does; the control file
// is forgotten first, so the sweep pays for reading it once.
void CaptureSweepOfSideOne(benchmark::State& state) {
  CaptureSetUp* set_up = PrepareCaptures();
  if (!set_up) return state.SkipWithError("the large scenario did not start");
  if (set_up->capturers.empty() || set_up->enemy == 0) return state.SkipWithError("no capturer or no enemy nation");
  for (auto _ : state) {
    ForgetMapTimeControl();
    for (int16_t u : set_up->capturers) {
      GiveHexToEnemy(*set_up, u);
      CaptureHex(u);
    }
  }
  state.counters["captures"] = static_cast<double>(set_up->capturers.size());
}
BENCHMARK(CaptureSweepOfSideOne)->Unit(benchmark::kMillisecond);

}  // namespace

// One computer nation's whole war turn in instant mode (no animation, pause or wait): the first nation of
// side 1 on the large scenario (300 x 300 hexes, 3000 units) and on the Salt Coast demo battle, each
// opened afresh once the game open before is left, so that either turn costs what it costs alone
// whatever ran before it in the run. The generator is seeded the same before each turn. Only the first
// iteration plays the real turn: the later ones replay it on a board where the units have already
// moved, so the counters report the first turn ("first_ms") and the mean of the later ones ("later_ms")
// apart. Each game opens with the generator's clock pinned, so every run plays the same turn.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/large_scenario.h"
#include "game/computer/computer_nation_values.h"
#include "game/computer/war_turn.h"
#include "game/data/game_state.h"
#include "game/data/instant_mode.h"
#include "game/data/start_window.h"
#include "game/data/tables.h"
#include "game/turns/waiting_units.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "platform/sound/sound.h"

namespace {

// The first nation of side 1, handed to the computer; 0 when the side has none.
int16_t FirstNationOfSideOne() {
  for (int n = 1; n <= nation_count; ++n)
    if (NationRecord.side(n) == 1) return static_cast<int16_t>(n);
  return 0;
}

void PlayOneComputerNation(benchmark::State& state) {
  const int16_t nation = FirstNationOfSideOne();
  if (nation == 0) return state.SkipWithError("side 1 has no nation");
  current_side = 1;
  SideRecord.computer(1) = 1;
  NationRecord.ai_posture(nation) = 10;
  SetInstantMode(true);
  double first_ms = 0, later_ms = 0;
  int64_t turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    SeedRandom(52);
    current_nation = nation;
    computer_busy = -1;
    side_phases_done = 0;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    RunAiNationTurn();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    (turns++ == 0 ? first_ms : later_ms) += ms;
  }
  state.counters["first_ms"] = first_ms;
  state.counters["later_ms"] = turns > 1 ? later_ms / static_cast<double>(turns - 1) : 0.0;
  state.counters["posture"] = NationRecord.ai_posture(nation);
  state.counters["units"] = unit_count;
  SetInstantMode(false);
  computer_busy = 0;
}

// Opening a game seeds the generator from the clock and draws the set-up with it (the places of the units
// to be placed): pinned, every run starts from the same board, so that runs and builds can be compared.
bool OpenWithThePinnedClock(bool (*open)()) {
  PinRandomizeClock(true);
  SeedRandom(52);
  const bool ok = open();
  PinRandomizeClock(false);
  return ok;
}

void ComputerNationTurnOnTheLargeScenario(benchmark::State& state) {
  if (!OpenWithThePinnedClock([] { return StartLargeScenarioWithSideOneToMove(2); }))
    return state.SkipWithError("the large scenario did not start");
  PlayOneComputerNation(state);
}
// Four turns: the real one and three replays.
BENCHMARK(ComputerNationTurnOnTheLargeScenario)->Unit(benchmark::kMillisecond)->Iterations(4);

void ComputerNationTurnOnTheSaltCoast(benchmark::State& state) {
  if (!OpenWithThePinnedClock([] { return OpenScenarioAfresh("salt_coast.scn"); }))
    return state.SkipWithError("the Salt Coast did not start");
  PlaceWaitingUnits(2);
  turn = 2;
  PlayOneComputerNation(state);
}
BENCHMARK(ComputerNationTurnOnTheSaltCoast)->Unit(benchmark::kMillisecond);

}  // namespace

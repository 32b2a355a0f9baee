// One computer nation's whole war turn in instant mode (no animation, pause or wait): the first nation of
// side 1 on the large scenario (300 x 300 hexes, 3000 units) and on the Salt Coast demo battle. The
// generator is seeded the same before each turn, so every iteration makes the same decisions.

#include <benchmark/benchmark.h>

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
  for (auto _ : state) {
    state.PauseTiming();
    SeedRandom(52);
    current_nation = nation;
    computer_busy = -1;
    side_phases_done = 0;
    state.ResumeTiming();
    RunAiNationTurn();
  }
  state.counters["posture"] = NationRecord.ai_posture(nation);
  state.counters["units"] = unit_count;
  SetInstantMode(false);
  computer_busy = 0;
}

void ComputerNationTurnOnTheLargeScenario(benchmark::State& state) {
  if (!StartLargeScenarioWithSideOneToMove(2)) return state.SkipWithError("the large scenario did not start");
  PlayOneComputerNation(state);
}
BENCHMARK(ComputerNationTurnOnTheLargeScenario)->Unit(benchmark::kMillisecond);

void ComputerNationTurnOnTheSaltCoast(benchmark::State& state) {
  LargeScenarioFolder();
  if (!Form4.Loaded()) {
    SetInstantWaits(true);
    SetSoundSilentForTests(true);
    Form4->Show();
  }
  if (!Form4->Start_Scenario("salt_coast.scn")) return state.SkipWithError("the Salt Coast did not start");
  PlaceWaitingUnits(2);
  turn = 2;
  PlayOneComputerNation(state);
  // The other benchmarks play on the large scenario.
  StartLargeScenario();
}
BENCHMARK(ComputerNationTurnOnTheSaltCoast)->Unit(benchmark::kMillisecond);

}  // namespace

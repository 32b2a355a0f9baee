// The game's benchmarks start each from the program as it started, with the parts of the game suite's
// reset (ResetPlatformState, ClearGameState), instant mode off and the freed heap given back:
// what one leaves behind (a window loaded, a hook set, instant mode on, a game open with its tables,
// kept searches and options, a prepared game the next would take over) is no part of the next one's
// figure.

#include <malloc.h>

#include "bench/between_benchmarks.h"
#include "bench/large_scenario.h"
#include "game/data/instant_mode.h"
#include "tests/support/game_world.h"
#include "tests/support/state_left_behind.h"

namespace {

void ClearGameBenchmarkState() {
  // The windows go first (the map window's unload frees its game), then the game's state and globals.
  ResetPlatformState();
  SetInstantMode(false);
  ClearGameState();
  NoteGameClosed();
  // The room a large game freed goes back to the system, as a process of its own starts without it.
  malloc_trim(0);
}

const bool reset_registered = ResetBetweenBenchmarks(&ClearGameBenchmarkState);

}  // namespace

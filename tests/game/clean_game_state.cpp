// The game's suite runs as shards whose tests, and their order, change whenever a test is added: every
// test starts from a program that has just started, whichever tests ran before it in the same process.

#include "tests/game/data/demo_files.h"
#include "tests/support/state_left_behind.h"

void ResetSuiteState() {
  EndDemoGame();
  ResetPlatformState();
}

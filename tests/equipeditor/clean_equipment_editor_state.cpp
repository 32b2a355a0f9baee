// The equipment editor's suite runs as shards whose tests, and their order, change whenever a test is
// added: every test starts from an editor that has just started, whichever tests ran before it in the
// process.

#include "tests/support/start_values.h"
#include "tests/support/state_left_behind.h"

void ResetSuiteState() {
  ResetPlatformState();
  RestoreProgramGlobalsToStart();
}

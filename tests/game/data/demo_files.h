#pragma once
// The demo game folder's files for the game's suites (shared with the other suites in tests/support).

#include "tests/support/demo_files.h"

#include "game/data/instant_mode.h"

#include <string_view>

#include "platform/runtime/clock.h"

namespace {
bool instant_mode_on = false;
}  // namespace

bool InstantMode() { return instant_mode_on; }

void SetInstantMode(bool on) {
  instant_mode_on = on;
  // Waits written against the clock directly (message timers, scroll pacing) end at once too.
  SetInstantWaits(on);
}

bool InstantModeAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string_view(argv[i]) == "--instant") return true;
  return false;
}

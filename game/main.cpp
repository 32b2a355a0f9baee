#include <cstdio>

#include "game/data/instant_mode.h"
#include "game/data/start_window.h"
#include "platform/forms/application.h"

// Starts the game: the toolkit, then its first window, the start window, then the event loop.
// "--instant" plays with no animation, pause or sound.
int main(int argc, char** argv) {
  if (DisplayMissing()) {
    std::fprintf(stderr,
                 "dravex: no display found. Start it on a desktop, or without one as: xvfb-run ./run\n");
    return 1;
  }
  StartApplication(argc, argv, "dravex");
  if (InstantModeAsked(argc, argv)) SetInstantMode(true);
  Form4->Show();
  return RunApplication();
}

#include <cstdio>

#include "platform/forms/application.h"

// Starts the equipment editor: the toolkit, then its first window, then the event loop.
int main(int argc, char** argv) {
  if (DisplayMissing()) {
    std::fprintf(stderr,
                 "dravex_editor: no display found. Start it on a desktop, or without one as: xvfb-run ./run dravex_editor\n");
    return 1;
  }
  StartApplication(argc, argv, "dravex_editor");
  return RunApplication();
}

#include <cstdio>

#include "mapeditor/document/main_window.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "platform/forms/application.h"

// Starts the map editor: the toolkit, then its main window (whose load makes a fresh map and opens
// the tile sheet), then the event loop.
int main(int argc, char** argv) {
  if (DisplayMissing()) {
    std::fprintf(stderr,
                 "dravex_map: no display found. Start it on a desktop, or without one as: xvfb-run ./run dravex_map\n");
    return 1;
  }
  StartApplication(argc, argv, "dravex_map");
  Form1.Window();
  if (!Form1.Loaded()) return 1;  // the start-up said what was missing
  Form1->Show();
  // The tile sheet opened during the start-up; it stays in front of the main window.
  if (Form2.Loaded()) Form2->Show();
  return RunApplication();
}

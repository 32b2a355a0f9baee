#include <cstdio>

#include "equipeditor/record_editor_window.h"
#include "platform/forms/application.h"

// Starts the equipment editor: the toolkit, then its main window, which opens no file by itself; the
// person opens one with File, Open Equipment File.
int main(int argc, char** argv) {
  if (DisplayMissing()) {
    std::fprintf(stderr,
                 "dravex_editor: no display found. Start it on a desktop, or without one as: "
                 "xvfb-run ./run dravex_editor\n");
    return 1;
  }
  StartApplication(argc, argv, "dravex_editor");
  Form1->Show();
  return RunApplication();
}

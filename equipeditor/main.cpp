#include <cstdio>

#include "equipeditor/efile_open.h"
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "platform/forms/application.h"
#include "platform/runtime/paths.h"

// Starts the equipment editor: the toolkit, then its main window. Until the editor has its file dialog,
// it opens the demo set's equipment file and shows its unit list.
int main(int argc, char** argv) {
  if (DisplayMissing()) {
    std::fprintf(stderr,
                 "dravex_editor: no display found. Start it on a desktop, or without one as: "
                 "xvfb-run ./run dravex_editor\n");
    return 1;
  }
  StartApplication(argc, argv, "dravex_editor");
  Form1->Show();
  OpenEquipmentFileWithNations(GamePath("\\default\\equipment\\dvteqp.eqp"));
  Form4->Show();
  return RunApplication();
}

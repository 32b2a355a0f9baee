/*
 * Drives the equipment editor from start-up through opening a demo equipment file to its filter
 * dialog, saving a screenshot at each stage and printing the message boxes shown, with no
 * expectations checked.
 */
#include <gtest/gtest.h>
#include "equipeditor/record_editor_window.h"
#include "equipeditor/unit_list_window.h"
#include "equipeditor/weapons_window.h"
#include "equipeditor/file_open_window.h"
#include "equipeditor/class_filter_window.h"
#include "tests/equipeditor/editor_folder.h"

// The order matters: the demo files are copied before Form1 shows, Dir1 is pointed at their folder
// before row 0 is picked, and the modal hook is set before Command6_Click, whose dialog it
// captures.
TEST(Scratch, Shots) {
  EditorFolder folder;
  CopyDemoFiles(folder.Path(), {"default/nations/nations.txt", "default/equipment/dvteqp.eqp", "default/equipment/dvteqp.txt"});
  Form1->Show();
  SaveScreenshot(*Form1, "/tmp/i18/start.png");
  Form1->OpenFile_Click();
  Form5->Dir1->SetPath(folder / "default/equipment");
  SaveScreenshot(*Form5, "/tmp/i18/fileopen.png");
  SelectListItem(*Form5->List1, 0);
  ClickControl(*Form5->Command1);
  Form1->mListUnits_Click();
  SaveScreenshot(*Form1, "/tmp/i18/open.png");
  SaveScreenshot(*Form4, "/tmp/i18/unitlist.png");
  for (const auto& b : ShownBoxes()) printf("BOX: %s\n", b.prompt.c_str());
  OnModalShown([](Form& f){ SaveScreenshot(f, "/tmp/i18/filter.png"); });
  Form1->Command6_Click();
}

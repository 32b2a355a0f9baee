// Imports the demo folder's foreign set through the map editor's file dialog, as a person does, and
// saves the imported map with "Save Map File As" under the name "ostmark", so that its map set, its
// order of battle and its scenario file lie side by side for the game's suite to open with the game's
// own start. Beside them, "done.txt" names the scenario written.
//
// Usage: map_editor_import_writer <folder> <demo game folder>  (the editor runs on a program folder of
// its own holding the demo's tables, pictures and foreign set)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "mapeditor/document/file_dialog.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "tests/exchange/writer_folders.h"
#include "tests/support/temp_game_folder.h"

namespace {

int Fail(const std::string& what) {
  std::fprintf(stderr, "map_editor_import_writer: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: map_editor_import_writer <folder> <demo game folder>");
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(argv[1]), demo = fs::absolute(argv[2]);
  if (const std::string fault = EmptyWriterFolder(folder); !fault.empty()) return Fail(fault);

  StartHeadlessApplication(argc, argv);
  TempGameFolder program_folder;  // the editor's own folder while it runs
  if (const std::string fault = CopyDemoTrees(demo, program_folder.Path(),
                                              {"data", "default", "mapedit", "flags", "bmp", "dvset", "dv_files"});
      !fault.empty())
    return Fail(fault);
  Form1->Show();

  PickMenu(*Form1->opendvset);
  LoadSave->Dir1->SetPath((fs::path(program_folder.Path()) / "dvset").string());
  LoadSave->Text1->SetText("map12.set");
  ClickControl(*LoadSave->Command1);
  if (import_set_path.empty()) return Fail("the demo set was not imported");

  PickMenu(*Form1->menu_file_save_as);
  LoadSave->Dir1->SetPath(folder.string());
  LoadSave->Text1->SetText("ostmark");
  ClickControl(*LoadSave->Command2);
  if (!import_set_path.empty()) return Fail("the imported map was not saved with its scenario");

  // The only box expected is the start-up's note on the random tables.
  const auto& boxes = ShownBoxes();
  if (boxes.size() != 1) return Fail("unexpected message: " + boxes.back().prompt);
  std::ofstream(folder / "done.txt", std::ios::binary) << "ostmark.scn\n";
  Form1->Unload();
  return 0;
}

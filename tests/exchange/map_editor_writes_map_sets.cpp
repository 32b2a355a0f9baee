// Writes map sets the way the map editor saves them, for the game's suite to read with the game's own
// reader: each map is made in the editor at its size, filled with the pattern of map_pattern.h (every
// grid, objectives, elevation and hex names) and saved with the editor's save. The game's test knows
// what each hex should hold from the same pattern. Beside the maps, "done.txt" lists the maps written.
//
// Usage: map_editor_exchange_writer <folder>  (the maps go to <folder>; the editor runs on a program
// folder of its own with a small tile sheet)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/new_map.h"
#include "platform/forms/application.h"
#include "platform/forms/test_hooks.h"
#include "tests/exchange/writer_folders.h"
#include "tests/support/editor_map_pattern.h"
#include "tests/support/map_editor_folder.h"

namespace {

int Fail(const std::string& what) {
  std::fprintf(stderr, "map_editor_exchange_writer: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: map_editor_exchange_writer <folder>");
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(argv[1]);
  if (const std::string fault = EmptyWriterFolder(folder); !fault.empty()) return Fail(fault);

  StartHeadlessApplication(argc, argv);
  MapEditorFolder program_folder;  // the editor's own folder while it runs
  Form1.Window();
  std::ofstream done(folder / "done.txt", std::ios::binary);
  for (const auto& [max_x, max_y] : {std::pair{0, 0}, std::pair{7, 3}, std::pair{23, 17}, std::pair{299, 299}}) {
    const std::string name = "map" + std::to_string(max_x + 1) + "x" + std::to_string(max_y + 1) + ".map";
    ed_map_max_x = static_cast<int16_t>(max_x);
    ed_map_max_y = static_cast<int16_t>(max_y);
    map_file_name = name;
    map_path = (folder / name).string();
    CreateNewMap();
    FillEditorMapWithPattern();
    if (!Form1->SaveMap()) return Fail(map_path + " was not saved");
    done << name << '\n';
  }
  done.close();
  if (!done) return Fail((folder / "done.txt").string() + ": could not be written");

  // The only box expected is the start-up's note on the random tables.
  const auto& boxes = ShownBoxes();
  if (boxes.size() != 1) return Fail("unexpected message: " + boxes.back().prompt);
  map_edited = false;
  Form1->Unload();
  return 0;
}

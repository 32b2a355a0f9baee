// Starts the equipment editor's record window on move-mode files of 0 to 12 modes and notes which of
// them it tells the person of as too few for the game's rules, for the game's suite to read the same
// files with the game's own reader: the two programs agree on the modes the rules need only if the game
// refuses exactly the files the editor tells of. Each file is left as "movemode<count>.txt", and
// "expected.txt" lists them one a line: movemode<count>.txt|<count>|told or quiet.
//
// Usage: editor_move_modes_writer <folder>  (the folder becomes the editor's program folder)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "equipeditor/record_editor_window.h"
#include "platform/draw/surface.h"
#include "platform/forms/application.h"
#include "platform/forms/list_box.h"
#include "platform/forms/test_hooks.h"
#include "platform/runtime/paths.h"
#include "tests/exchange/editor_program_folder.h"

namespace {

// More modes than the game's rules move units of, so that both sides of their count are written.
constexpr int kMostModes = 12;

int Fail(const std::string& what) {
  std::fprintf(stderr, "editor_move_modes_writer: %s\n", what.c_str());
  return 1;
}

// A move-mode file of `count` modes, numbered and named by their position, every other one using fuel.
std::string MoveModes(int count) {
  std::string text = "Move modes\r\n" + std::to_string(count) + "\r\n";
  for (int m = 0; m < count; ++m)
    text += std::to_string(m) + ",Mode " + std::to_string(m) + "," + std::to_string(m % 2) + "\r\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Fail("usage: editor_move_modes_writer <folder>");
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(argv[1]);
  const std::string made = MakeEditorProgramFolder(folder, "1\r\nAlvora,5\r\n", {"Infantry"});
  if (!made.empty()) return Fail(made);

  StartHeadlessApplication(argc, argv);
  SetProgramFolder(folder.string());
  // The icon picker beside the main window shows the default sheet: two cells will do.
  if (!Surface(120, 50).SaveBmp((folder / "default/equipment/icons.bmp").string())) return Fail("no icon sheet");
  Form1->Show();
  if (!ShownBoxes().empty()) return Fail("the window started with a message: " + ShownBoxes()[0].prompt);

  std::ofstream listing(folder / "expected.txt", std::ios::binary);
  for (int count = 0; count <= kMostModes; ++count) {
    const std::string name = "movemode" + std::to_string(count) + ".txt";
    std::ofstream(folder / "data/movemode.txt", std::ios::binary) << MoveModes(count);
    const size_t shown = ShownBoxes().size();
    Form1->LoadList2();
    if (Form1->List2->ListCount() != count) return Fail(name + ": the move-mode list does not hold its modes");
    const bool told = ShownBoxes().size() > shown && ShownBoxes().back().prompt.find("movemode.txt") != std::string::npos;
    fs::copy_file(folder / "data/movemode.txt", folder / name, fs::copy_options::overwrite_existing);
    listing << name << '|' << count << '|' << (told ? "told" : "quiet") << '\n';
  }
  listing.close();
  if (!listing) return Fail((folder / "expected.txt").string() + ": could not be written");
  return 0;
}

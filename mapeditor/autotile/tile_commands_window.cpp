#include "mapeditor/autotile/tile_commands_window.h"

#include "platform/forms/constants.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/item_text_file.h"
#include "platform/runtime/paths.h"

namespace {

// The help lines that s2_help.txt may replace, label 0..7.
constexpr int kReplaceableLines = 8;

}  // namespace

TileCommandsWindow::TileCommandsWindow() {
  SetCaption("Tile Screen Commands");
  SetBorderStyle(vbFixedToolWindow);
  Move(0, 0, 340 * kTwipsPerPixel, 250 * kTwipsPerPixel);
  const struct {
    int index;
    const char* caption;
  } lines[] = {{0, "F1 - Display this screen"},
               {8, "F2 - Set Tile Terrain Type"},
               {1, "F3 - Set Tile Road Connections"},
               {2, "F4 - Set Tile Terrain Patterns (AutoTile Info)"},
               {3, "Terrain NOT Tile based patterns. "},
               {4, "For more info see \\dvt_info\\patterns."},
               {5, "Left Click - Select tile to place on Map Screen."},
               {6, "Right Click - Open Road Connections screen."},
               {7, "Same as hitting F2."}};
  int top = 8;
  for (const auto& line : lines) {
    Add(Label1, "Label1", line.index, 10, top, 316, 20)->SetCaption(line.caption);
    top += 24;
  }
}

void TileCommandsWindow::Form_Load() {
  const std::string path = GamePath("\\dvt_info\\s2_help.txt");
  if (!FileExists(path)) return;
  try {
    ItemReader reader(path);
    // A file of fewer lines replaces those it has; the others keep their own words.
    for (int i = 0; i < kReplaceableLines && !reader.AtEnd(); ++i) Label1[i]->SetCaption(reader.ReadText());
  } catch (const DataFileError&) {
    // An unreadable file leaves the window's own words.
  }
}

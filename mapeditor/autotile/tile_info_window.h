#pragma once
// What the three tile information windows share: each shows and edits the declared facts of one
// tile, current_tile, drawn enlarged from the tile sheet; Back and Next step round the sheet (and so
// change the tile the next map click places). Road Connections and Terrain Based Tile Pattern also
// carry six side marks round the tile, clockwise from the top.

#include <string>

#include "mapeditor/autotile/tile_files.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"

class TileInfoWindow : public Form {
 public:
  PictureBox* Picture1;            // the tile, enlarged
  ::Image* Image1 = nullptr;       // where the window has one: shows Picture1's tile (Picture1 hidden)
  ControlArray<::Image> Image2;    // the side marks (0 N, 1 NE, 2 SE, 3 S, 4 SW, 5 NW), where the window has them
  ControlArray<CommandButton> Command1;  // (0) "&Back", (1) "&Next", (2) "&Save", where the window has buttons

  // Shows current_tile's declarations (each window its own).
  virtual void GetStuff() = 0;
  // Writes what the window shows of current_tile (each window its own).
  virtual void SaveStuff() = 0;
  // Copies current_tile from the tile sheet, stretched over the whole of Picture1, and repaints it;
  // Image1, where there is one, then shows it.
  void DrawTile();
  // The next tile (0 after max_tile), shown.
  void nTile();
  // The previous tile (max_tile before 0), shown.
  void pTile();

 protected:
  // A window with its caption and Picture1 at the given place (pixels); it sees keys first.
  TileInfoWindow(const std::string& caption, int tile_left, int tile_top, int tile_width, int tile_height);

  // Shows the tile through Image1, at Picture1's place, instead of Picture1 itself.
  void CreateTileImage();
  // Side marks keep their state in their tags, "0" off or "1" on, and show \bmp\c0.bmp or \bmp\c1.bmp.
  // Creates the six marks round the rectangle of the tile; a click toggles one.
  void CreateSideMarks(int tile_left, int tile_top, int tile_width, int tile_height);
  // Sets mark i (0..5) on or off (its tag only; ShowSideMarks shows it).
  void SetSideMark(int i, bool on);
  // The marks as side bytes, sides 1..6: 1 for a mark whose tag is "1", else 0.
  TileSides SideMarkBytes() const;
  // Shows each mark's picture by its tag.
  void ShowSideMarks();
  // Toggles mark i: tag "0" becomes "1", any other tag "0"; its picture follows. Nothing is written.
  void ToggleSideMark(int i);

  // Runs command 0 Back (pTile), 1 Next (nTile) or 2 Save (SaveStuff).
  virtual void RunCommand(int index);
  // The command of a key: B 0, N 1, S 2, with or without shift; -1 for any other key.
  static int CommandOfKey(int keycode);
  // Creates the buttons Command1(0..2) side by side from (left, top); a click runs the command and
  // makes its caption the bold one.
  void CreateCommandButtons(int left, int top);
  // A key runs its command and moves the focus to its button (any other key: to "&Back", running
  // nothing); the key is then discarded.
  void CommandButtonKey(int& keycode);
  // Makes every button's caption plain.
  void PlainCommandButtons();
};

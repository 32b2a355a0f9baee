#pragma once
// The "Terrain Based Tile Pattern" window: whether the terrain auto-draw may choose the tile, and the
// sides that must border its own kind of terrain (ptiles.dat, patterns.dat); saving rebuilds the
// terrain pattern lists the tile leaves and joins. Opened from the tile sheet (key F4, Options >
// "Tile Patterns").

#include <string>

#include "mapeditor/autotile/tile_info_window.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/option_button.h"

class TilePatternWindow : public TileInfoWindow {
 public:
  TilePatternWindow();

  Label* Label1;                     // tile number and the terrain name tiletype.dat gives
  Label* Label2;                     // "Tile Pattern"
  Label* Label3;                     // "Auto-Draw Tile ?"
  ControlArray<OptionButton> Option1;  // (0) "NO", (1) "Yes"
  Label* Label4;                     // which neighbours to mark

  // The pattern key of the tile as patterns.dat held it when the tile was shown ("" before).
  std::string loaded_pattern_key;

  // Rewrites one terrain pattern list for the terrain kind of current_tile.
  void BuildPatternFile(const std::string& list_path, const std::string& key);
  // Shows the tile's auto-draw flag, terrain and side marks.
  void GetStuff() override;
  // Writes the flag and marks, and rebuilds the list the tile leaves and the list it joins.
  void SaveStuff() override;

  // Shows the tile when the window opens.
  void Form_Load() override;
  // The window stops following the tile sheet.
  void Form_Unload(int& cancel) override;
  // B, N and S run Back, Next and Save; the focus goes to that button (any other key: "&Back").
  void Form_KeyDown(int& keycode, int shift) override;
  // The pointer over the window makes the buttons' captions plain.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // "Yes" shows the side marks and the hint, "NO" hides them; nothing is written.
  void Option1_Click(int index);
};

// The "Terrain Based Tile Pattern" window's one instance.
inline FormHandle<TilePatternWindow> Form13;

#pragma once
// The "Tile Terrain Type" window: the tile's terrain kind and whether random placement may choose it
// (tiletype.dat, randomtile.dat). Choosing a kind or a random choice saves at once. Opened from the
// tile sheet (key F2, Options > "Terrain Type").

#include "mapeditor/autotile/tile_info_window.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/list_box.h"
#include "platform/forms/option_button.h"

class TileTerrainWindow : public TileInfoWindow {
 public:
  TileTerrainWindow();

  Label* Label1;                       // tile number and terrain name (the table in memory)
  Label* Label4;                       // terrain name the file declares; bold where the two differ
  ListBox* List1;                      // the terrain kinds, list position = kind
  Frame* Frame1;                       // "Random"
  ControlArray<Label> Label5;          // (0) "Include this tile when ", (1) "randomly placing tiles ?"
  ControlArray<OptionButton> Option1;  // (0) "NO", (1) "YES"

  // Shows the tile, its kind and its random flag; writes nothing.
  void GetStuff() override;
  // Writes the kind (the list's choice) and the random flag of the tile; the kind counts at once.
  void SaveStuff() override;

  // Fills the terrain list and shows the tile when the window opens.
  void Form_Load() override;
  // The window stops following the tile sheet.
  void Form_Unload(int& cancel) override;
  // B, N and S run Back, Next and Save (the focus goes to that button, any other key to "&Back"); the
  // terrain list takes no input from a key's press to its release.
  void Form_KeyDown(int& keycode, int shift) override;
  void Form_KeyUp(int& keycode, int shift) override;
  // The pointer over the window makes the buttons' captions plain.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // The person chose a terrain kind: shown, and saved.
  void List1_Click();
  // The person chose "NO" or "YES": saved.
  void Option1_Click(int index);

 protected:
  // The terrain list takes no input while a command runs.
  void RunCommand(int index) override;
};

// The "Tile Terrain Type" window's one instance.
inline FormHandle<TileTerrainWindow> Form14;

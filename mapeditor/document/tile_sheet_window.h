#pragma once
// The tile sheet window "Map Tiles": the picture \bmp\mapl.bmp of every tile, 16 tiles a row in cells
// of one hex. A click chooses the tile that map clicks place; loading the sheet fixes max_tile. From
// it the tile information windows open and, while linked, follow the chosen tile.

#include <array>
#include <cstdint>

#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"

// 1 while the "Road Connections" window follows the sheet, else 0.
extern uint8_t road_connections_linked;
// 1 while the "Terrain Based Tile Pattern" window follows the sheet, else 0.
extern uint8_t tile_patterns_linked;
// 1 while the "Tile Terrain Type" window follows the sheet, else 0.
extern uint8_t tile_terrain_linked;

// Tiles a row of every tile sheet.
inline constexpr int kSheetTilesPerRow = 16;

class TileSheetWindow : public Form {
 public:
  TileSheetWindow();

  PictureBox* Picture1;  // the viewport, at the window's top left
  PictureBox* Picture2;  // the tile sheet inside the viewport, sized to its picture
  VScrollBar* VScroll1;  // scrolls the sheet up and down by whole tiles
  HScrollBar* HScroll1;  // scrolls the sheet across by whole tiles
  Menu* mOptions;        // "Options", also the sheet's right-click menu
  Menu* mTerrain;        // "Terrain Type": the "Tile Terrain Type" window
  Menu* mRoads;          // "Road Connections": the "Road Connections" window
  Menu* mPatterns;       // "Tile Patterns": the "Terrain Based Tile Pattern" window

  // Loads the sheet and sets max_tile; a missing sheet is reported and leaves max_tile as it was.
  void Form_Load() override;
  // Fits the viewport and the scroll bars to the window.
  void Form_Resize() override;
  // F1 the tile commands help; F2, F3 and F4 link (and show) or unlink the three tile windows.
  void Form_KeyDown(int& keycode, int shift) override;
  // Scroll the sheet inside the viewport.
  void HScroll1_Change();
  void VScroll1_Change();
  // Shows the tile under the pointer, with its terrain, in the caption.
  void Picture2_MouseMove(int button, int shift, float x, float y);
  // Chooses the tile under the pointer; the left button also sets the tools to place it by hand, the
  // right button opens the Options menu.
  void Picture2_MouseDown(int button, int shift, float x, float y);
  // The Options menu: links and shows one tile window.
  void mTerrain_Click();
  void mRoads_Click();
  void mPatterns_Click();

  // Puts the window over the top right corner of the main window's map view, under its buttons and
  // clear of the tools beside the view: as wide as the sheet where the view allows, and in whole rows
  // of tiles no more than half the view's height. Before the main window shows, it stands at the
  // screen's top right until the main window, shown and laid out, places it.
  void PlaceOverMapView();
  // True until the window stands over the laid-out map view, and while it stays as it was put there
  // (at its place by the main window's inner area, at its size): the main window, laid out anew once
  // the desktop has framed it or it is maximised again, then places it again.
  bool AwaitsPlaceOverMapView() const;

  // The tile at a point of the sheet, or -1 where the sheet has no tile.
  static int TileAt(float x, float y);
  // True when the tile's cell lies on the loaded sheet.
  static bool TileOnSheet(int tile);
  // Forgets the size of the sheet loaded last, as when the program started.
  static void ForgetSheetSize();

 private:
  // Where the window stands from the main window's inner area, and its size, in pixels.
  std::array<int, 4> PlaceByMainWindow() const;

  bool placed_over_map_view_ = false;
  std::array<int, 4> placed_by_main_window_{};  // PlaceByMainWindow() when last placed over the map view
  static int sheet_columns_;  // whole cells across the loaded sheet
  static int sheet_rows_;     // whole cells down the loaded sheet
};

// The tile sheet window's one instance.
inline FormHandle<TileSheetWindow> Form2;

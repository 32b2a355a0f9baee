#pragma once
// The jump map window "Jump Map (F1)" (Form5): the whole map in the colours of its terrain, drawn at as
// many pixels a hex as fit the window fitted round it, with the main view outlined on it. A click moves
// the main view there; its menus show the objectives with their controllers' flags, or the objectives of
// one nation, and choose whether road or city hexes are drawn black. The picture it keeps at one pixel a
// hex is the one the map save writes beside the map.

#include <cstdint>

#include "platform/draw/fill_scale.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/draw/surface.h"

class JumpMapWindow : public Form {
 public:
  JumpMapWindow();

  // Controls.
  PictureBox* Picture1;  // the viewport, black, filling the window but for the scroll bars
  PictureBox* Picture2;  // the map picture inside the viewport, PixelsPerHex() pixels a hex each way
  HScrollBar* HScroll1;  // moves the picture across the viewport
  VScrollBar* VScroll1;  // moves the picture up and down the viewport
  ListBox* List1;        // the country list: every nation of the set, sorted; shown by "Country"
  ListBox* List2;        // never filled, hidden

  // Menus.
  Menu* showcountry;      // "Country": shows the country list
  Menu* show_objectives;  // "Objectives": the objectives with their controllers' flags
  Menu* mTerrain;         // "Terrain"
  Menu* mRoads;           // "Roads": road hexes drawn black
  Menu* mCities;          // "Cities": city hexes drawn black

  // 0: hexes whose tile is a road tile are drawn black; any other value: hexes of that terrain kind are
  // ("Roads" sets 0, "Cities" 5). Kept while the window is closed.
  static int16_t terrain_filter;
  // The nation last chosen in the country list (0 none). Kept while the window is closed.
  static int16_t chosen_nation;

  // The map's picture at one pixel a hex (pixel (x, y) is hex (x, y)), without the last column and row
  // of hexes: what the window shows scaled, and what the map save writes beside the map.
  Surface map_picture;

  // Operations other parts call.
  // Draws the whole picture from the grids, one pixel a hex, and shows it as the picture's background.
  void DrawStrategicMap();
  // Gives hex (x, y) its colour in the map's picture and on the window's picture, over what is drawn.
  void SetHexColour(int x, int y, int32_t colour);
  // The pixels a hex the window draws the map at: the most at which the whole map fits the window (a
  // pixel a hex, scrolled, where even that does not).
  int PixelsPerHex() const { return fit_.cell; }
  // Does nothing (the second list is never filled).
  void LoadList2();
  // Draws an overlay over the base picture and fixes it: 0 every objective with its controller's flag,
  // a nation number the objectives that nation owns at home, -1 the objectives as coloured pixels, -2
  // the objective path's own hex with the chosen controller's flag.
  void ZoomFlags(int16_t test);
  // Fills the country list with the nations of the loaded set.
  void FillCountryList();
  // Shows the second list (nothing calls it).
  void ShowList2();
  // Outlines the main view on the picture's drawing layer in view_box_colour, over what is drawn.
  void OutlineMainView();

  // Events of the window.
  void Form_Load() override;        // sizes and lays out the window for the map, then draws the picture
  void Form_Unload(int& cancel) override;  // marks the jump map closed
  void Form_Resize() override;      // the viewport and scroll bars fill the window
  void Form_Activate() override;    // the viewport follows the main view, then the view box
  void Form_GotFocus() override;    // the view box
  void Form_KeyDown(int& keycode, int shift) override;  // F1, F2, F3 and C
  void HScroll1_Change();           // moves the picture across
  void VScroll1_Change();           // moves the picture up and down
  // A click on the picture, any button: the main view is centred on the hex, within its scroll range.
  void Picture2_MouseDown(int button, int shift, float x, float y);
  void List1_Click();               // a country chosen: its objectives
  void List2_Click();               // does nothing
  void showcountry_Click();         // "Country"
  void show_objectives_Click();     // "Objectives"
  void mRoads_Click();              // "Roads"
  void mCities_Click();             // "Cities"

 private:
  // Places the viewport, the picture and the scroll bars the picture needs in the client area, and sets
  // the scroll ranges.
  void LayOut();
  // Scrolls the picture so that the lower right corner of the main view stands in the middle of the
  // window's client area.
  void ScrollToMainView();
  // The picture the overlays are drawn over: the open map's saved picture beside it when it fits the
  // map, else the land and water picture drawn in memory.
  void LoadOverlayBase();
  // Shows a picture of one pixel a hex on the window's picture at PixelsPerHex(), as its background.
  void ShowScaled(const Surface& picture);
  // Fills hex (x, y)'s block of the window's picture with `colour`.
  void FillHex(int x, int y, int32_t colour);

  // The overlay mark of the plain map's picture (the overlays are -2, -1, 0 and nation numbers).
  static constexpr int16_t kNoOverlay = -100;

  OverviewFit fit_;                     // how the window shows the map: pixels a hex, the view and its bars
  int16_t shown_overlay_ = kNoOverlay;  // the overlay last drawn (kNoOverlay: the map's picture)
};

// The jump map window's one instance.
inline FormHandle<JumpMapWindow> Form5;

// Clears the drawings on the jump map's picture and outlines on it the part of the map the main view
// shows in view_box_colour. Loads the jump map, hidden, when it is not loaded.
void DrawJumpMapViewRect();

// The colour the jump map gives hex (x, y) under a terrain filter: black for a road tile (filter 0) or
// for a hex of the filtered kind, else its terrain's colour (black for a kind the terrain table lacks).
int32_t StrategicMapColour(int x, int y, int terrain_filter);

#pragma once
// The strategic view window `Form18`, "Strategic View": the strategic map picture at its own scale,
// scrolled in map columns and rows, with a frame round the part of the map that the main map window
// shows. A click moves the main map there; the pointer names the hex below it in the main window's hex
// label; the menus choose the flags or unit marks the picture carries; N and B step through the units
// and keep the view on them; every other key goes on to the main window. While it is open
// (strategic_view_open -1) the main window's redraws copy the picture to it again.

#include <cstdint>
#include <vector>

#include "platform/draw/fill_scale.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/scroll_bar.h"

// The window's outer width in twips when it last closed (0 until then): the next opening takes it.
extern int32_t strategic_view_width;
// The window's outer height in twips when it last closed (0 until then).
extern int32_t strategic_view_height;

class StrategicViewWindow : public Form {
 public:
  StrategicViewWindow();

  // ---- Controls ----
  ListBox* List1;      // the nations in play, shown by "Countries"; a pick shows that nation's overlay
  std::vector<int16_t> nation_rows;  // List1 row -> nation
  HScrollBar* HScroll1;  // the first map column shown; hidden when the whole map fits across
  VScrollBar* VScroll1;  // the first map row shown; hidden when the whole map fits down

  // ---- Menus ----
  Menu* mDisplay;           // "Display"
  Menu* DisplayObjectives;  // "Objectives": every objective's flag
  Menu* DisplayOil;         // "Oil Resources": oil resources with their holders' flags
  Menu* DisplayUnits;       // "Units": the default unit marks
  Menu* dWeather;           // "Weather": the hexes of rain and snow in blue
  Menu* ShowDepots;         // "Depots": the supply depots, for one redraw (only with depot supply rules)
  Menu* listcountries;      // "Countries": shows the nation list
  Menu* mCities;            // "Cities"
  Menu* mCHN;               // "Captured Home Nation": the side's home objectives held by others
  Menu* mEO;                // "Enemy Objectives": objectives held by nations at war with the current one

  // Copies the visible part of the strategic picture into the window and frames the main map's view.
  void Blit18();
  // The pixels a hex, across and down, at which the window shows the strategic picture.
  int PixelsPerHex() const { return fit_.cell; }

  // ---- Events ----

  // Places the window, takes its remembered size, scrolls toward the main view, fills the nation list.
  void Form_Load() override;
  // Shows or hides the scroll bars for the new size and centres the view on the main view.
  void Form_Resize() override;
  // Closing: strategic_view_open := 0 and the size is remembered.
  void Form_Unload(int& cancel) override;
  // B and N step to the previous or next unit, Z closes the window, every other key goes to the main
  // window; then the view centres on the unit or the main view.
  void Form_KeyDown(int& keycode, int shift) override;
  // A click moves the main map so that the clicked hex lies in its view.
  void Form_MouseDown(int button, int shift, float x, float y) override;
  // The pointer names the hex under it in the main window's hex label.
  void Form_MouseMove(int button, int shift, float x, float y) override;
  // The view follows its horizontal bar.
  void HScroll1_Change();
  // The view follows its vertical bar; the main window's combat label shows the value.
  void VScroll1_Change();
  void DisplayObjectives_Click();
  void DisplayOil_Click();
  void DisplayUnits_Click();
  void dWeather_Click();
  void ShowDepots_Click();
  void listcountries_Click();
  // A nation picked: its home objectives and seen units.
  void List1_Click();
  void mCHN_Click();
  void mEO_Click();

 private:
  // Fills the nation list with the nations in play in name order.
  void LoadNationList();
  // Lays the rain and snow of the weather grid over the picture in blue (per-hex weather only).
  void DrawWeatherOverlay();
  // Draws the frame of the main view over the window.
  void DrawViewFrame();
  // Clears the window, shows the plain picture and copies it (nothing calls it).
  void ShowFlagOverlay();
  // The hex (cx, cy) in the middle of the main view.
  static void MainViewCentre(int& cx, int& cy);
  // The map columns the window shows at once, whole ones; the rows likewise.
  int ShownColumns() const;
  int ShownRows() const;

  OverviewFit fit_;  // how the window shows the map: pixels a hex, the view's size and its bars
};

// The strategic view window's one instance.
inline FormHandle<StrategicViewWindow> Form18;

// The pixels a hex at which the strategic view shows the strategic picture: the most at which the whole
// map fits the view (a pixel a hex, scrolled, where even that does not). Loads the view when it is not
// loaded.
int StrategicViewPixelsPerHex();

// The main window's Z key and its "sMap" button: closes the strategic view when it is open, else opens
// it with the picture redrawn and copied to it.
void ToggleStrategicView();

#pragma once
// The map editor's main window "Main": the map view with its scroll bars, the status line, the tool
// buttons and boxes, and the menus of every command. Its load is the editor's start-up (a fresh random
// map of 33 by 31 hexes); closing it ends the program, after asking about unsaved edits.

#include <cstdint>
#include <string>

#include "mapeditor/document/map_file_set.h"
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/form_handle.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/text_box.h"

class MapEditorWindow : public Form {
 public:
  MapEditorWindow();

  // Controls.
  TextBox* Text1;            // the status line: the hex under the pointer
  PictureBox* Picture1;      // the map view
  HScrollBar* HScroll1;      // first visible column
  VScrollBar* VScroll1;      // first visible row
  PictureBox* Picture2;      // the hexside piece strip the side tool picks from
  PictureBox* Picture5;      // hidden canvas of the map section picture
  CommandButton* Command1;   // "Block Fill"
  CommandButton* Command3;   // "Map Tiles": shows the tile sheet
  CommandButton* Command5;   // "clear hex sides"
  CommandButton* Command6;   // "deployment hexes on/off"
  CommandButton* Command2;   // the auto-tile switch
  Label* Label3;             // "Progress": what long commands are doing
  Label* Label1;             // "Roads": the side tool draws roads
  Label* Label2;             // "Rail Roads": the side tool draws railroads
  TextBox* Text2;            // the selected hex's name
  Label* Label4;             // "Hex Name"
  CommandButton* Command4;   // "Rename": names the selected hex
  CommandButton* Command7;   // "Clear": clears the selected hex's name
  ControlArray<TextBox> Text3;  // (0), (1) coordinate boxes; (2) the bitmap utility's divisor
  CommandButton* Command8;   // "Convert"
  Label* Label5;             // "Divisor"
  Label* Label6;             // "Elevation"
  TextBox* Text4;            // the elevation the elevation mode sets
  CommandButton* Command9;   // the elevation mode switch

  // Menus, in the order the bar shows them.
  Menu* mFile;
  Menu* menu_file_new;       // "&New Map file"
  Menu* menu_file_open;      // "&Open Map File"
  Menu* menu_file_save;      // "&Save Map File"
  Menu* menu_file_save_as;   // "Save Map File &As"
  Menu* opendvset;           // "Open DV set file"
  Menu* mBitmapUtilities;    // "Bitmap Utilities"
  Menu* mNewNations;         // "Open New Nations Set"
  Menu* menu_file_exit;      // "E&xit"
  Menu* mEdit;
  Menu* mUndo;               // "Undo"
  Menu* mCopy;               // "&Copy"
  Menu* mPaste;              // "&Paste"
  Menu* mMode;               // "Mode", disabled
  Menu* Obj_on;              // "Objective Path ON"
  Menu* Obj_off;             // "Objective Path Off"
  Menu* mTiles;
  Menu* autoredrawroads;     // "auto redraw Roads"
  Menu* autoredrawterrain;   // "auto redraw Terrain"
  Menu* mAutoForest;         // "auto redraw Forests"
  Menu* mAutoMoutains;       // "auto redraw Mountains"
  Menu* mMapRebuild;         // "Redraw Map based on Terrain"
  Menu* mRandom;             // "Random Tiles", ticked while random tiles are on
  Menu* mHexSidesMenu;
  Menu* mHexSides;           // "&Hexsides on": the hex outlines switch
  Menu* mHexControl;
  Menu* HexControlON;        // "Hex Control ON"
  Menu* HexControlOFF;       // "Hex Control OFF"
  Menu* mDefaultHC;          // "Set Hex Control (Screen Area)"
  Menu* mRoadsOnly;          // "Set Roads ONLY"
  Menu* mOriginalOwner;      // "Set Original Owner to Current Owner"
  Menu* mOptions;
  Menu* Background;          // "&Background Bitmap", disabled
  Menu* mDefaultArea;        // "Default Area (Screen)"
  Menu* doroads;             // "Fill in Possible Road connections"
  Menu* mGrid;               // "Grid Lines"
  Menu* MemorizeRoads;       // "Memorize Road Tile Patterns"
  Menu* MemoriseRivers;      // "Memorise River Tile Patterns"
  Menu* mMountains;          // "Memorise Mountain Patterns"
  Menu* mRedoTerrain;        // "Rebuild Terrain based on Tiles"
  Menu* mRoadStuff;          // submenu "Road Stuff"
  Menu* mCountRoad;          // "Count road hexes"
  Menu* mNextUnconnected;    // "Find connection/control problems"
  Menu* mShowRoadControl;    // "Show Road Control"
  Menu* mRndWoods;           // "Scattered Woods"
  Menu* mGridSet;            // "Set Grid Dimensions"
  Menu* menu_LandMass;       // "Determine Separate Land Masses"
  Menu* BuildAITables;       // "Build AI Tables", disabled
  Menu* VerifyHexData;       // "Verify Hex Data"
  Menu* mStrategic;
  Menu* StrategicShow;       // "Show"
  Menu* StrategicHide;       // "Hide"
  Menu* helpscreen;          // "Help": a command itself

  // The start-up sequence: geometry, tile sheet and tables, a fresh random map, the layout.
  void Form_Load() override;
  // Asks before unsaved edits are dropped: Yes saves, No drops them, Cancel keeps the editor open.
  void Form_QueryUnload(int& cancel, int unload_mode) override;
  // Closes every other window and the hex-name files, and ends the program.
  void Form_Unload(int& cancel) override;
  // Lays the window out again when it is maximised.
  void Form_Resize() override;

  // File > "&New Map file": asks for the size and makes a new random map.
  void menu_file_new_Click();
  // File > "&Open Map File": the file dialog, to open a map.
  void menu_file_open_Click();
  // File > "&Save Map File": writes the map's file set; a map without a place asks for a name first.
  void menu_file_save_click();
  // File > "Save Map File &As": the file dialog, to save the map under a name.
  void menu_file_save_as_Click();
  // File > "Open DV set file": the file dialog, to import another wargame's map set.
  void opendvset_Click();
  // File > "Open New Nations Set": the file dialog, to switch the nations set.
  void mNewNations_Click();
  // File > "E&xit": closes the main window, which ends the program.
  void menu_file_exit_Click();
  // File > "Bitmap Utilities": opens the Bitmap Utility beside the main window.
  void mBitmapUtilities_Click();
  // "Map Tiles": shows the tile sheet.
  void Command3_Click();
  // "Rename": names the selected hex with the text of the name box.
  void Command4_Click();
  // "Clear": clears the selected hex's name.
  void Command7_Click();

  // Writes the map file set of map_path (.map, .lev, .ctl and the jump map's picture as .bmp), each
  // file whole beside its place and then renamed over it. False, after saying which file failed and
  // that the old set is untouched, when it could not be written, and when the map has no place yet.
  bool SaveMap();
  // Reads the map file set of map_path into the document, whichever layout its map file has. A
  // missing, short or damaged file is named in a message and the map that was open stays (false).
  bool LoadMap();

  // Drawing (the back buffer and the map picture).
  // Draws hex (x, y) into the back buffer for the current view; mark 2 adds the highlight marker.
  // Negative indexes draw nothing; indexes above the map are the caller's to avoid.
  void Print_hex(int16_t x, int16_t y, int16_t mark);
  // Draws every buffered hex into the back buffer (grid marks while the grid is on) and shows it.
  void RedrawBuffers();
  // Redraws the selected hex (and its pixel of the jump map's picture) and shows it.
  void RedrawHex();
  // Copies the back buffer into the map picture and shows it.
  void BlitPic1();
  // Draws the highlight marker straight onto the map picture at hex (x, y); the next copy of the
  // buffer removes it.
  void BlueHex(int16_t x, int16_t y);
  // Options > "Grid Lines": switches the grid marks of the next full redraw.
  void mGrid_Click();
  // Options > "Set Grid Dimensions": the grid spacing window.
  void mGridSet_Click();
  // Hex Sides > the hex outlines switch: switches the outlines and redraws.
  void mHexSides_Click();

  // Scrolling.
  // The scroll bars moved: one column or row shifts the buffer, a longer move redraws it; the buffer is
  // then shown.
  void HScroll1_Change();
  void VScroll1_Change();
  // Shift the back buffer by one column or row and draw the hexes that come in; nothing is shown.
  void ScrollLeft();
  void ScrollRight();
  void ScrollUp();
  void ScrollDown();
  // Moves the view so that hex (x, y) comes near its centre (a hex within a quarter of the view of
  // the centre does not move it along that axis); does not redraw.
  void Center_Hex(int16_t x, int16_t y);

  // Hex control, land masses and objective tables (the tools' commands of the menus).
  // Hex Control > "Hex Control ON": map clicks become control clicks; the control window shows.
  void HexControlON_Click();
  // Hex Control > "Hex Control OFF": map clicks place tiles again; the control window stays open.
  void HexControlOFF_Click();
  // Hex Control > "Set Hex Control (Screen Area)": default control by terrain over the bulk area, after
  // an undo snapshot.
  void mDefaultHC_Click();
  // Hex Control > "Set Roads ONLY": the chosen controller on the road hexes of the bulk area, after an
  // undo snapshot.
  void mRoadsOnly_Click();
  // Hex Control > "Set Original Owner to Current Owner": every hex's controller becomes its original
  // owner, and the objective list follows.
  void mOriginalOwner_Click();
  // Options > Road Stuff > "Count road hexes": says how many road hexes the map has.
  void mCountRoad_Click();
  // Options > Road Stuff > "Find connection/control problems": links set again from the tiles (after a
  // question when that loses links, and an undo snapshot), then the next problem from the view's first
  // column is centred and marked.
  void mNextUnconnected_Click();
  // Options > Road Stuff > "Show Road Control": the small flags of controlled hexes without objective.
  void mShowRoadControl_Click();
  // Options > "Determine Separate Land Masses": numbers the land and sea areas.
  void menu_LandMass_Click();
  // Options > "Build AI Tables": the objective distance tables of the map.
  void BuildAITables_Click();
  // Mode > "Objective Path ON" and "Objective Path Off": a click on an objective shows its distances.
  void Obj_on_Click();
  void Obj_off_Click();

 private:
  // Wires the tools' menu entries.
  void WireToolCommands();
  // Places the status line, map view, scroll bars, side strip and the tool rows (start-up's first half,
  // or the layout of a maximised window when `resizing`) and sets the view's size and origin.
  void LayOutView(bool resizing);
  // Reads a map set whose contents passed every check into the document: the older layout's steps.
  void LoadMapOld(MapSetContents& contents);
  // Places the coordinate, divisor and elevation boxes (start-up's second half).
  void LayOutBoxes();
  // Creates the menus with every entry.
  void AddMenus();
  // Wires the commands whose work comes with later parts of the editor to a "not yet" message.
  void WireCommandsNotYetBuilt();
};

// The main window's one instance.
inline FormHandle<MapEditorWindow> Form1;

// Tells the person that a command exists but does not work yet: "<caption>: not yet ...".
void ShowNotYet(const std::string& caption);

#pragma once
// The map editor's main window "Main": the map view with its scroll bars, the status line, the tool
// buttons and boxes, and the menus of every command. Its load is the editor's start-up (a fresh random
// map of 33 by 31 hexes); closing it ends the program, after asking about unsaved edits.

#include <string>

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
  // File > "E&xit": closes the main window, which ends the program.
  void menu_file_exit_Click();
  // File > "Bitmap Utilities": opens the Bitmap Utility beside the main window.
  void mBitmapUtilities_Click();
  // File > "Save Map File &As": gives the map a place and saves it.
  void menu_file_save_as_Click();
  // "Map Tiles": shows the tile sheet.
  void Command3_Click();
  // Writes the map file set of map_path.
  void SaveMap();
  // Draws every visible hex into the back buffer and copies it into the map picture.
  void RedrawBuffers();

 private:
  // Places the status line, map view, scroll bars, side strip and the tool rows (start-up's first half).
  void LayOutView();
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

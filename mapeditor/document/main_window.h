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

  // File > "&New Map file": asks about unsaved edits as Exit does, then for the size, and makes a new
  // random map.
  void menu_file_new_Click();
  // File > "&Open Map File": asks about unsaved edits as Exit does, then the file dialog, to open a map.
  void menu_file_open_Click();
  // File > "&Save Map File": writes the map's file set; a map without a place asks for a name first.
  void menu_file_save_click();
  // File > "Save Map File &As": the file dialog, to save the map under a name.
  void menu_file_save_as_Click();
  // File > "Open DV set file": asks about unsaved edits as Exit does, then the file dialog, to import
  // another wargame's map set.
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

  // Before the map in memory makes way for another: with unsaved edits asks "Save the changes to
  // <map> ?" (Yes, No, Cancel). True when the caller may go on: nothing was edited, the edits were saved,
  // or No lets them go. Cancel, or a save that did not happen (a map without a place gets the Save As
  // dialog instead), keeps the map and its edits (false).
  bool UnsavedEditsMayGo();
  // Writes the map file set of map_path (.map, .lev, .ctl and the jump map's picture as .bmp), each
  // file whole beside its place and then renamed over it. False, after saying which file failed and
  // that the old set is untouched, when it could not be written, and when the map has no place yet.
  bool SaveMap();
  // Reads the map file set of map_path into the document, whichever layout its map file has, and says
  // once how many hexes hold tiles or terrain kinds the tables lack. A missing, short or damaged file
  // is named in a message and the map that was open stays (false).
  bool LoadMap();

  // Editing hex by hex: the map click applies the tool that the switches of editing_state.h make up.
  // Applies the current tool to hex (x, y) of the map: places the tile or draws the hexside (edit mode
  // 0), clears the six hexsides (clear sides on, any mode), toggles the deployment nation (1), sets the
  // control and objective (2) or shows the objective's path (3). Redraws the hex itself only after
  // clearing sides and after a control edit; after the others the caller redraws.
  void SetHex(int16_t x, int16_t y);
  // The map click: selects the hex and, by the button and the shift state of the last key, sets the
  // elevation (elevation mode), grows the copy rectangle (Shift + left), applies the tool (left) or
  // picks the hex's tile up with every automatic switch off (right).
  void Picture1_MouseDown(int button, int shift, float x, float y);
  // The status line: what the hex under the pointer holds.
  void Picture1_MouseMove(int button, int shift, float x, float y);
  // A click on the hexside strip: arms the hexside tool for the piece's direction.
  void Picture2_MouseDown(int button, int shift, float x, float y);
  // "Block Fill": the visible hexes take the current tile (a random tile each with random tiles on).
  void Command1_Click();
  // The auto-tile switch.
  void Command2_Click();
  // The clear-sides switch.
  void Command5_Click();
  // Deployment mode on or off.
  void Command6_Click();
  // Makes `mode` the tool (editing_state.h's edit_mode) and has the deployment button and the "Hex
  // Control" menu's ticks say which it is.
  void SetEditMode(int16_t mode);
  // "Convert": scrolls to the hex of a position given in units of the divisor.
  void Command8_Click();
  // The elevation mode switch; reads the level from the elevation box.
  void Command9_Click();
  // "Roads" and "Rail Roads": the kind of hexside the strip draws.
  void Label1_Click();
  void Label2_Click();
  // The pointer over "Hex Name" makes it bold.
  void Label4_MouseMove(int button, int shift, float x, float y);
  // While the hex-name box (or a number box) has the focus, the keys are typed into it and run no command.
  void Text2_GotFocus();
  void Text2_LostFocus();
  // "Help": the help window.
  void helpscreen_Click();
  // Options > "Default Area": bulk commands cover the whole map or the visible area.
  void mDefaultArea_Click();
  // Options > "Verify Hex Data": repairs tiles, terrain kinds and objectives the tables cannot hold, and
  // shows the repaired hexes.
  void VerifyHexData_Click();

  // Tiling by itself: the whole-map passes (the "Tiles" menu, Options > "Fill in Possible Road
  // connections", "Rebuild Terrain based on Tiles", "Scattered Woods") and the learning passes.
  // Each pass that changes the map takes the undo snapshot first.
  // Tiles > "auto redraw Roads": the road tiles of the area, from the learnt road patterns.
  void autoredrawroads_Click();
  // Tiles > "auto redraw Terrain": every tile of the area but clear ones, chosen anew by its kind.
  void autoredrawterrain_Click();
  // Tiles > "auto redraw Forests": the forest tiles of the area.
  void mAutoForest_Click();
  // Tiles > "auto redraw Mountains": the pieces round the area's mountain tiles.
  void mAutoMoutains_Click();
  // Tiles > "Redraw Map based on Terrain": every tile that does not fit its hex's terrain, anew.
  void mMapRebuild_Click();
  // Gives every hex whose tile does not fit its terrain a new tile, and redraws.
  void UpdateTiles();
  // Tiles > "Random Tiles": switches random tiles, shown by the entry's tick and caption.
  void mRandom_Click();
  // Options > "Fill in Possible Road connections": every hex's links from its tile, one-sided roads removed.
  void doroads_Click();
  // Options > "Rebuild Terrain based on Tiles": every hex's terrain from its tile.
  void mRedoTerrain_Click();
  // Options > "Scattered Woods": forest tiles on one clear hex in twenty, at random.
  void mRndWoods_Click();
  // Options > "Memorize Road Tile Patterns", with its progress in Label3.
  void MemorizeRoads_Click();
  // Options > "Memorise River Tile Patterns".
  void MemoriseRivers_Click();
  // Options > "Memorise Mountain Patterns".
  void mMountains_Click();

  // Keys: every key reaches the window first (key preview), whatever control has the focus.
  // The key commands (F1 to F8, arrows, A, B, C, H, N, R, X, "/"), then the jump map's view box.
  void Form_KeyDown(int& keycode, int shift) override;
  // Keeps the shift state for the copy tool.
  void Form_KeyUp(int& keycode, int shift) override;

  // Undo and copy buffers.
  // Writes the undo snapshot (key F5, and the bulk commands before they change the map) with its note of
  // the map it is taken of; a write that fails is reported and keeps the old snapshot, a note that
  // cannot be written is reported as leaving the snapshot to no map.
  void WriteAutosave();
  // Undo: puts the snapshot back into the map it was taken of and redraws; nothing without a snapshot,
  // and a damaged one, one of another map size or one of another map is reported and changes nothing.
  void RestoreAutosave();
  // Edit > "Undo".
  void mUndo_Click();
  // Edit > "&Copy": the tiles of the copy rectangle into the copy buffer.
  void mCopy_Click();
  // Edit > "&Paste": the copy buffer's tiles at the selected hex (the copy rectangle's, without one).
  void mPaste_Click();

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
  // Strategic Map > "Show": shows the jump map with the main view outlined on it.
  void StrategicShow_Click();
  // Strategic Map > "Hide": closes the jump map.
  void StrategicHide_Click();
  // Loads the picture of the open map's name from the scenario folder into the hexside strip, moved to
  // the window's corner and hidden (nothing calls it).
  void LoadStrategicMap();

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
  // Wires the editing tools' buttons, labels, pictures and menu entries, and the buffers' commands.
  void WireEditingCommands();
  // Wires the tile passes and learning passes of the menus.
  void WireTilingCommands();

  // The steps of SetHex, one for each tool.
  void PlaceTile(int16_t x, int16_t y);
  void DrawHexside(int16_t x, int16_t y);
  void ClearHexsides(int16_t x, int16_t y);
  void ToggleDeployment(int16_t x, int16_t y);
  void SetControl(int16_t x, int16_t y);
  void ShowObjectivePath(int16_t x, int16_t y);
  // The hex under a point of the map picture, kept on the map.
  void HexAtViewPoint(float x, float y, int16_t& column, int16_t& row) const;
  // Keys B, N and R: the current tile into the selected hex, which is redrawn; the tile is shown.
  void PutCurrentTileInSelectedHex();
  // The arrow keys: the map picture takes the focus and the bar moves one step within its range.
  void StepScrollBar(ScrollBar& bar, int step);
};

// The main window's one instance.
inline FormHandle<MapEditorWindow> Form1;

// Tells the person that a command exists but does not work yet: "<caption>: not yet ...".
void ShowNotYet(const std::string& caption);

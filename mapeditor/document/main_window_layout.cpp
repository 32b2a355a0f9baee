// The main window's controls and menus, and where start-up places them.

#include <algorithm>

#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/view_layout.h"
#include "platform/forms/constants.h"
#include "platform/runtime/paths.h"

namespace {

constexpr int kRowHeight = 24;        // buttons and the status line
constexpr int kBoxHeight = 22;        // text boxes
constexpr int kLabelHeight = 20;
constexpr int kScrollBarThickness = 17;
constexpr int kSideStripWidth = 360;  // six hexside pieces of 60 pixels, while no strip picture is loaded
constexpr int kLargeScrollStep = 10;  // columns or rows a click in a scroll bar's trough moves, after a layout
constexpr int kStatusBoxWidth = 300;  // the least width of the status box
// A status line with every piece at its longest: the status box is made wide enough to show it whole.
constexpr const char* kLongestStatusLine =
    "Hex: ( 999,  999) Mountains(12)  LM(255) Corvenia (Estrava)  Primary Obj.(02) Tile # ( 255)"
    "Kestrel Hill Ridges  d=999 Elev:-127";

int RightOf(const Control* control) { return control->Left() + control->Width(); }
int Below(const Control* control) { return control->Top() + control->Height(); }

}  // namespace

MapEditorWindow::MapEditorWindow() {
  SetCaption("Main");
  SetBorderStyle(vbSizable);
  SetKeyPreview(true);

  Text1 = Add<TextBox>("Text1", 0, 0, kStatusBoxWidth, kRowHeight);
  Text1->SetLocked(true);
  const int frame = Text1->Width() - Text1->TextRoom().width;
  Text1->SetWidth(std::max(kStatusBoxWidth, Text1->MeasureText(kLongestStatusLine).width + frame));
  Picture1 = Add<PictureBox>("Picture1", 45, kRowHeight, 600, 400);
  Picture1->SetBorderStyle(0);
  Picture1->SetBackColor(vbBlack);
  HScroll1 = Add<HScrollBar>("HScroll1", 45, 424, 600, kScrollBarThickness);
  VScroll1 = Add<VScrollBar>("VScroll1", 645, kRowHeight, kScrollBarThickness, 400);
  Picture2 = Add<PictureBox>("Picture2", 45, 441, kSideStripWidth, 50);
  Picture2->SetBorderStyle(0);
  Picture2->SetBackColor(vbBlack);
  Picture5 = Add<PictureBox>("Picture5", 0, 0, 1, 1);
  Picture5->SetBorderStyle(0);
  Picture5->SetBackColor(vbBlack);
  Picture5->SetVisible(false);

  const auto button = [this](const char* name, int width, const char* caption) {
    CommandButton* added = Add<CommandButton>(name, 0, 0, width, kRowHeight);
    added->SetCaption(caption);
    return added;
  };
  const auto label = [this](const char* name, int width, int height, const char* caption) {
    Label* added = Add<Label>(name, 0, 0, width, height);
    added->SetCaption(caption);
    return added;
  };
  Command1 = button("Command1", 80, "Block Fill");
  Command3 = button("Command3", 80, "Map Tiles");
  Command5 = button("Command5", 110, "clear hex sides");
  Command6 = button("Command6", 170, "deployment hexes on/off");
  Command2 = button("Command2", 100, "AutoTile Off");
  Label3 = label("Label3", 240, kRowHeight, "Progress");
  Label1 = label("Label1", 80, kLabelHeight, "Roads");
  Label2 = label("Label2", 80, kLabelHeight, "Rail Roads");
  Text2 = Add<TextBox>("Text2", 0, 0, 160, kBoxHeight);
  Label4 = label("Label4", 160, kLabelHeight, "Hex Name");
  Command4 = button("Command4", 70, "Rename");
  Command7 = button("Command7", 70, "Clear");
  for (int index = 0; index <= 2; ++index) Add(Text3, "Text3", index, 0, 0, 60, kBoxHeight);
  Command8 = button("Command8", 70, "Convert");
  Label5 = label("Label5", 60, kLabelHeight, "Divisor");
  Label6 = label("Label6", 70, kLabelHeight, "Elevation");
  Text4 = Add<TextBox>("Text4", 0, 0, 60, kBoxHeight);
  Command9 = button("Command9", 100, "Set Elev OFF");

  AddMenus();
  menu_file_new->Click = [this] { menu_file_new_Click(); };
  menu_file_open->Click = [this] { menu_file_open_Click(); };
  menu_file_save->Click = [this] { menu_file_save_click(); };
  menu_file_save_as->Click = [this] { menu_file_save_as_Click(); };
  opendvset->Click = [this] { opendvset_Click(); };
  mNewNations->Click = [this] { mNewNations_Click(); };
  mHexSides->Click = [this] { mHexSides_Click(); };
  mGrid->Click = [this] { mGrid_Click(); };
  mGridSet->Click = [this] { mGridSet_Click(); };
  Command4->Click = [this] { Command4_Click(); };
  Command7->Click = [this] { Command7_Click(); };
  HScroll1->Change = [this] { HScroll1_Change(); };
  VScroll1->Change = [this] { VScroll1_Change(); };
  menu_file_exit->Click = [this] { menu_file_exit_Click(); };
  mBitmapUtilities->Click = [this] { mBitmapUtilities_Click(); };
  Command3->Click = [this] { Command3_Click(); };
  WireEditingCommands();
  WireTilingCommands();
  WireToolCommands();
}

void MapEditorWindow::AddMenus() {
  mFile = AddMenu("mFile", "&File");
  menu_file_new = AddMenu("menu_file_new", "&New Map file", mFile);
  menu_file_open = AddMenu("menu_file_open", "&Open Map File", mFile);
  menu_file_save = AddMenu("menu_file_save", "&Save Map File", mFile);
  menu_file_save_as = AddMenu("menu_file_save_as", "Save Map File &As", mFile);
  opendvset = AddMenu("opendvset", "Open DV set file", mFile);
  mBitmapUtilities = AddMenu("mBitmapUtilities", "Bitmap Utilities", mFile);
  mNewNations = AddMenu("mNewNations", "Open New Nations Set", mFile);
  menu_file_exit = AddMenu("menu_file_exit", "E&xit", mFile);

  mEdit = AddMenu("mEdit", "&Edit");
  mUndo = AddMenu("mUndo", "Undo", mEdit);
  mCopy = AddMenu("mCopy", "&Copy", mEdit);
  mPaste = AddMenu("mPaste", "&Paste", mEdit);

  mMode = AddMenu("mMode", "Mode");
  Obj_on = AddMenu("Obj_on", "Objective Path ON", mMode);
  Obj_off = AddMenu("Obj_off", "Objective Path Off", mMode);
  mMode->SetEnabled(false);

  mTiles = AddMenu("mTiles", "Tiles");
  autoredrawroads = AddMenu("autoredrawroads", "auto redraw Roads", mTiles);
  autoredrawterrain = AddMenu("autoredrawterrain", "auto redraw Terrain", mTiles);
  mAutoForest = AddMenu("mAutoForest", "auto redraw Forests", mTiles);
  mAutoMoutains = AddMenu("mAutoMoutains", "auto redraw Mountains", mTiles);
  mMapRebuild = AddMenu("mMapRebuild", "Redraw Map based on Terrain", mTiles);
  mRandom = AddMenu("mRandom", "Random Tiles", mTiles);

  mHexSidesMenu = AddMenu("mHexSidesMenu", "Hex Sides");
  mHexSides = AddMenu("mHexSides", "&Hexsides on", mHexSidesMenu);

  mHexControl = AddMenu("mHexControl", "Hex Control");
  HexControlON = AddMenu("HexControlON", "Hex Control ON", mHexControl);
  HexControlOFF = AddMenu("HexControlOFF", "Hex Control OFF", mHexControl);
  mDefaultHC = AddMenu("mDefaultHC", "Set Hex Control (Screen Area)", mHexControl);
  mRoadsOnly = AddMenu("mRoadsOnly", "Set Roads ONLY", mHexControl);
  mOriginalOwner = AddMenu("mOriginalOwner", "Set Original Owner to Current Owner", mHexControl);

  mOptions = AddMenu("mOptions", "Options");
  Background = AddMenu("Background", "&Background Bitmap", mOptions);
  Background->SetEnabled(false);
  mDefaultArea = AddMenu("mDefaultArea", "Default Area (Screen)", mOptions);
  doroads = AddMenu("doroads", "Fill in Possible Road connections", mOptions);
  mGrid = AddMenu("mGrid", "Grid Lines", mOptions);
  MemorizeRoads = AddMenu("MemorizeRoads", "Memorize Road Tile Patterns", mOptions);
  MemoriseRivers = AddMenu("MemoriseRivers", "Memorise River Tile Patterns", mOptions);
  mMountains = AddMenu("mMountains", "Memorise Mountain Patterns", mOptions);
  mRedoTerrain = AddMenu("mRedoTerrain", "Rebuild Terrain based on Tiles", mOptions);
  mRoadStuff = AddMenu("mRoadStuff", "Road Stuff", mOptions);
  mCountRoad = AddMenu("mCountRoad", "Count road hexes", mRoadStuff);
  mNextUnconnected = AddMenu("mNextUnconnected", "Find connection/control problems", mRoadStuff);
  mShowRoadControl = AddMenu("mShowRoadControl", "Show Road Control", mRoadStuff);
  mRndWoods = AddMenu("mRndWoods", "Scattered Woods", mOptions);
  mGridSet = AddMenu("mGridSet", "Set Grid Dimensions", mOptions);
  menu_LandMass = AddMenu("menu_LandMass", "Determine Separate Land Masses", mOptions);
  BuildAITables = AddMenu("BuildAITables", "Build AI Tables", mOptions);
  BuildAITables->SetEnabled(false);
  VerifyHexData = AddMenu("VerifyHexData", "Verify Hex Data", mOptions);

  mStrategic = AddMenu("mStrategic", "Strategic Map");
  StrategicShow = AddMenu("StrategicShow", "Show", mStrategic);
  StrategicHide = AddMenu("StrategicHide", "Hide", mStrategic);

  helpscreen = AddMenu("helpscreen", "Help");
}

void MapEditorWindow::LayOutView(bool resizing) {
  Text1->Move(0, 0, Text1->Width(), Text1->Height());

  // The map view holds whole columns and rows, plus the pointed edge of the last column.
  int width = ScaleWidth() - (2 * ed_column_step + VScroll1->Width());
  width = ed_column_step * (width / ed_column_step) + ed_point_offset + 5;
  int height = ScaleHeight() - (HScroll1->Height() + Text1->Height() + ed_row_step);
  height = ed_row_step * (height / ed_row_step) + 4;
  Picture1->Move(ed_column_step, Below(Text1), std::max(1, width), std::max(1, height));

  ed_view_width_px = Picture1->ScaleWidth();
  ed_view_height_px = Picture1->ScaleHeight();
  // Start-up shows the map from its first column and row; a later layout from the second, the first
  // serving as the margin.
  ed_view_left = ed_view_top = resizing ? 1 : 0;
  ed_view_rows = static_cast<int16_t>(Picture1->Height() / ed_row_step - 1);
  ed_view_columns = static_cast<int16_t>(Picture1->Width() / ed_column_step - 1);
  scroll_max_col = static_cast<int16_t>(std::max(0, ed_map_max_x - ed_view_columns));
  scroll_max_row = static_cast<int16_t>(std::max(0, ed_map_max_y - ed_view_rows));

  HScroll1->Move(Picture1->Left(), Below(Picture1), Picture1->Width(), HScroll1->Height());
  HScroll1->SetMin(0);
  HScroll1->SetMax(scroll_max_col);
  HScroll1->SetLargeChange(resizing ? kLargeScrollStep : std::max<int>(1, ed_view_columns));
  HScroll1->SetSmallChange(1);

  // At start-up the strip shows the road pieces; a later layout shows the picker picture.
  Picture2->Move(Picture1->Left(), Below(HScroll1), Picture2->Width(), Picture2->Height());
  Picture2->SetAutoSize(true);
  Picture2->LoadPicture(GamePath(resizing ? "\\bmp\\roadsp.bmp" : "\\bmp\\roads.bmp"));

  VScroll1->Move(RightOf(Picture1), Picture1->Top(), VScroll1->Width(), Picture1->Height());
  VScroll1->SetMin(0);
  VScroll1->SetMax(scroll_max_row);
  VScroll1->SetLargeChange(resizing ? kLargeScrollStep : std::max<int>(1, ed_view_rows));
  VScroll1->SetSmallChange(1);

  int left = RightOf(Text1);
  for (CommandButton* button : {Command1, Command3, Command5, Command6, Command2}) {
    button->Move(left, Text1->Top(), button->Width(), button->Height());
    left = RightOf(button);
  }
  Label3->Move(left + 8, Command6->Top(), Label3->Width(), Label3->Height());

  Label1->Move(RightOf(Picture2), Picture2->Top(), Label1->Width(), Label1->Height());
  Label2->Move(Label1->Left(), Below(Label1), Label2->Width(), Label2->Height());
  Text2->Move(RightOf(Label1) + 40, Label1->Top(), Text2->Width(), Text2->Height());
  Label4->Move(Text2->Left(), Below(Text2), Label4->Width(), Label4->Height());
  Command4->Move(RightOf(Text2), Text2->Top(), Command4->Width(), Command4->Height());
  Command7->Move(Command4->Left(), Below(Command4), Command7->Width(), Command7->Height());
}

void MapEditorWindow::LayOutBoxes() {
  Text3[0]->Move(RightOf(Command4), Command4->Top(), Text3[0]->Width(), Text3[0]->Height());
  Text3[1]->Move(RightOf(Command7), Command7->Top(), Text3[1]->Width(), Text3[1]->Height());
  Command8->Move(RightOf(Text3[0]), Text3[0]->Top(), Command8->Width(), Command8->Height());
  Text3[2]->Move(Command8->Left(), Below(Command8), Text3[2]->Width(), Text3[2]->Height());
  Label5->Move(Text3[2]->Left(), Below(Text3[2]), Label5->Width(), Label5->Height());
  Label6->Move(RightOf(Command8), Command8->Top(), Label6->Width(), Label6->Height());
  Text4->Move(Label6->Left(), Below(Label6), Text4->Width(), Text4->Height());
  Command9->Move(RightOf(Label6), Label6->Top(), Command9->Width(), Command9->Height());
}

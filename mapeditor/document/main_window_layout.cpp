// The main window's controls and menus, and where start-up places them.

#include <algorithm>
#include <vector>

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

// Controls that stand one under another, and the room kept right of them.
struct ToolColumn {
  std::vector<Control*> controls;
  int gap_after = 0;
};

// Where a control goes.
struct Place {
  Control* control;
  int left;
  int top;
};

// Columns laid out left to right from `left`, `top`: a column that would cross `right` starts a new row
// at `row_left`, under the lowest of the row before (at least `row_bottom`, what stands beside the first
// row). The places, and the bottom of the last row.
struct Flow {
  std::vector<Place> places;
  int bottom = 0;
};
Flow FlowColumns(const std::vector<ToolColumn>& columns, int left, int top, int row_left, int right, int row_bottom) {
  Flow flow;
  int x = left;
  int y = top;
  int lowest = row_bottom;
  bool row_empty = true;
  for (const ToolColumn& column : columns) {
    int width = 0;
    for (const Control* control : column.controls) width = std::max(width, control->Width());
    if (!row_empty && x + width > right) {
      x = row_left;
      y = lowest;
      row_empty = true;
    }
    int below = y;
    for (Control* control : column.controls) {
      flow.places.push_back({control, x, below});
      below += control->Height();
    }
    lowest = std::max(lowest, below);
    x += width + column.gap_after;
    row_empty = false;
  }
  flow.bottom = lowest;
  return flow;
}

void PlaceAll(std::vector<Place>::const_iterator from, std::vector<Place>::const_iterator to) {
  for (auto place = from; place != to; ++place)
    place->control->Move(place->left, place->top, place->control->Width(), place->control->Height());
}

// The tools beside the side strip, each right of the one before: the roads labels, the hex name box,
// its two buttons (start-up's first half places these six controls), then the coordinate boxes, the
// conversion, the elevation box and its button.
constexpr std::size_t kFirstHalfControls = 6;
std::vector<ToolColumn> ToolStripColumns(const MapEditorWindow& window) {
  return {{{window.Label1, window.Label2}, 40},
          {{window.Text2, window.Label4}},
          {{window.Command4, window.Command7}},
          {{window.Text3[0], window.Text3[1]}},
          {{window.Command8, window.Text3[2], window.Label5}},
          {{window.Label6, window.Text4}},
          {{window.Command9}}};
}

// The tools flowed right of the side strip standing at `strip_top`: in one row beside it while the
// window is wide enough, the rest in rows under it.
Flow StripToolsFlow(const MapEditorWindow& window, int strip_top) {
  const PictureBox* strip = window.Picture2;
  return FlowColumns(ToolStripColumns(window), RightOf(strip), strip_top, strip->Left(), window.ScaleWidth(),
                     strip_top + strip->Height());
}

}  // namespace

MapEditorWindow::MapEditorWindow() {
  SetCaption("Main");
  SetBorderStyle(vbSizable);
  SetKeyPreview(true);
  // The editor's own window: a window opened while the person is in none of the editor's windows (just
  // after File Open closed itself) is opened by it, belongs to it and stands clear of its commands.
  SetStandsAlone(true);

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
  // The progress label also repeats the status line: as wide as the status box, to hold it whole.
  Label3 = label("Label3", kStatusBoxWidth, kRowHeight, "Progress");
  Label3->SetWidth(std::max(Text1->Width(), Label3->MeasureText(kLongestStatusLine).width + 2));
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
  // The progress label, under the status box, reads whole on a window no wider than the status line.
  Label3->Move(0, Below(Text1), Label3->Width(), Label3->Height());

  // The button row stands right of the status box; a window too narrow for it there has it under the
  // progress label, in as many rows as it needs, and the map view under those.
  const std::vector<ToolColumn> buttons = {{{Command1}}, {{Command3}}, {{Command5}}, {{Command6}}, {{Command2}}};
  int row_width = 0;
  for (const ToolColumn& button : buttons) row_width += button.controls[0]->Width();
  const Flow button_rows = RightOf(Text1) + row_width <= ScaleWidth()
                               ? FlowColumns(buttons, RightOf(Text1), Text1->Top(), 0, RightOf(Text1) + row_width, 0)
                               : FlowColumns(buttons, 0, Below(Label3), 0, ScaleWidth(), Below(Label3));
  PlaceAll(button_rows.places.begin(), button_rows.places.end());
  const int view_top = std::max(Below(Label3), button_rows.bottom);

  // At start-up the strip shows the road pieces; a later layout shows the picker picture. Its size
  // and the tools beside it make the room kept under the map: one row of hexes, or more when the tools
  // stand higher or need rows of their own on a narrow window.
  Picture2->SetAutoSize(true);
  Picture2->LoadPicture(GamePath(resizing ? "\\bmp\\roadsp.bmp" : "\\bmp\\roads.bmp"));
  Picture2->Move(ed_column_step, 0, Picture2->Width(), Picture2->Height());
  const int below_view = std::max<int>(ed_row_step, StripToolsFlow(*this, 0).bottom);

  // The map view holds whole columns and rows, plus the pointed edge of the last column.
  int width = ScaleWidth() - (2 * ed_column_step + VScroll1->Width());
  width = ed_column_step * (width / ed_column_step) + ed_point_offset + 5;
  // Whole rows and 4 pixels more, inside the room left.
  int height = ScaleHeight() - (HScroll1->Height() + view_top + below_view);
  height = ed_row_step * ((height - 4) / ed_row_step) + 4;
  Picture1->Move(ed_column_step, view_top, std::max(1, width), std::max(1, height));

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

  Picture2->Move(Picture1->Left(), Below(HScroll1), Picture2->Width(), Picture2->Height());

  VScroll1->Move(RightOf(Picture1), Picture1->Top(), VScroll1->Width(), Picture1->Height());
  VScroll1->SetMin(0);
  VScroll1->SetMax(scroll_max_row);
  VScroll1->SetLargeChange(resizing ? kLargeScrollStep : std::max<int>(1, ed_view_rows));
  VScroll1->SetSmallChange(1);

  const Flow tools = StripToolsFlow(*this, Picture2->Top());
  PlaceAll(tools.places.begin(), tools.places.begin() + kFirstHalfControls);
}

void MapEditorWindow::LayOutBoxes() {
  const Flow tools = StripToolsFlow(*this, Picture2->Top());
  PlaceAll(tools.places.begin() + kFirstHalfControls, tools.places.end());
}

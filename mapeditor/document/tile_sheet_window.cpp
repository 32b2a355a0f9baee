#include "mapeditor/document/tile_sheet_window.h"

#include <algorithm>

#include "mapeditor/autotile/road_connections_window.h"
#include "mapeditor/autotile/tile_commands_window.h"
#include "mapeditor/autotile/tile_pattern_window.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/autotile/tile_terrain_window.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/twips.h"

uint8_t road_connections_linked = 0;
uint8_t tile_patterns_linked = 0;
uint8_t tile_terrain_linked = 0;

int TileSheetWindow::sheet_columns_ = 0;
int TileSheetWindow::sheet_rows_ = 0;

void TileSheetWindow::ForgetSheetSize() { sheet_columns_ = sheet_rows_ = 0; }

namespace {

constexpr int kScrollBarThickness = 17;
constexpr int kRowsShown = 5;  // rows of tiles the window opens with
// How far in from the corner of the map view the window stands, so that its frame, whatever the
// window manager draws round it, stays over the map.
constexpr int kViewInset = 8;

// A key that links a tile window links it and shows it, or unlinks it when it was linked (the window
// stays open, no longer following the sheet).
template <class W>
void ToggleLink(uint8_t& linked, FormHandle<W>& window, int style) {
  if (linked == 0) {
    linked = 1;
    window->Show(style);
  } else {
    linked = 0;
  }
}

}  // namespace

TileSheetWindow::TileSheetWindow() {
  SetCaption("Map Tiles");
  SetBorderStyle(vbSizableToolWindow);
  SetKeyPreview(true);
  Picture1 = Add<PictureBox>("Picture1", 0, 0, 100, 100);
  Picture1->SetBorderStyle(0);
  Picture2 = Add<PictureBox>("Picture2", 0, 0, 100, 100, Picture1);
  Picture2->SetBorderStyle(0);
  Picture2->SetAutoSize(true);
  VScroll1 = Add<VScrollBar>("VScroll1", 100, 0, kScrollBarThickness, 100);
  HScroll1 = Add<HScrollBar>("HScroll1", 0, 100, 100, kScrollBarThickness);
  mOptions = AddMenu("mOptions", "Options");
  mTerrain = AddMenu("mTerrain", "Terrain Type", mOptions);
  mRoads = AddMenu("mRoads", "Road Connections", mOptions);
  mPatterns = AddMenu("mPatterns", "Tile Patterns", mOptions);

  HScroll1->Change = [this] { HScroll1_Change(); };
  VScroll1->Change = [this] { VScroll1_Change(); };
  Picture2->MouseMove = [this](int button, int shift, float x, float y) { Picture2_MouseMove(button, shift, x, y); };
  Picture2->MouseDown = [this](int button, int shift, float x, float y) { Picture2_MouseDown(button, shift, x, y); };
  mTerrain->Click = [this] { mTerrain_Click(); };
  mRoads->Click = [this] { mRoads_Click(); };
  mPatterns->Click = [this] { mPatterns_Click(); };
}

void TileSheetWindow::Form_Load() {
  const std::string path = GamePath("\\bmp\\mapl.bmp");
  if (!Picture2->LoadPicture(path)) {
    MsgBox(path + " not found. The map editor needs its tile sheet.", vbOKOnly + vbCritical);
    return;
  }
  sheet_columns_ = Picture2->PictureWidth() / ed_hex_width;
  sheet_rows_ = Picture2->PictureHeight() / ed_hex_height;
  // Tiles are numbered 16 a row: the last tile is the last whole cell of that layout on the sheet.
  // Cells beyond the sixteenth column are not tiles, and a narrower sheet lacks some tiles.
  const int columns = std::min(sheet_columns_, kSheetTilesPerRow);
  max_tile = sheet_rows_ > 0 && columns > 0 ? static_cast<int16_t>((sheet_rows_ - 1) * kSheetTilesPerRow + columns - 1)
                                            : static_cast<int16_t>(-1);
  if (max_tile < 0) {
    MsgBox(path + " holds no whole tile of " + std::to_string(ed_hex_width) + " by " +
               std::to_string(ed_hex_height) + " pixels.",
           vbOKOnly + vbCritical);
  } else if (sheet_columns_ < kSheetTilesPerRow) {
    MsgBox(path + " is " + std::to_string(sheet_columns_) + " tiles wide, not " +
               std::to_string(kSheetTilesPerRow) + ": the tiles of its missing columns cannot be chosen.",
           vbOKOnly + vbExclamation);
  }

  placed_over_map_view_ = false;
  PlaceOverMapView();
}

void TileSheetWindow::PlaceOverMapView() {
  // The map view on the screen; without a main window shown, the screen itself.
  int view_left = 0, view_top = 0, view_width = ScreenWidthPixels(), view_height = ScreenHeightPixels();
  placed_over_map_view_ = Form1.Loaded() && Form1->Visible();
  if (placed_over_map_view_) {
    const PictureBox& view = *Form1->Picture1;
    view_left = view.ScreenLeft();
    view_top = view.ScreenTop();
    view_width = view.Width();
    view_height = view.Height();
  }
  const int menu_bar = Height() / kTwipsPerPixel - ScaleHeight();
  const int columns = std::min(sheet_columns_, kSheetTilesPerRow);
  const int width = std::max(1, std::min(view_width - 2 * kViewInset, columns * ed_hex_width + kScrollBarThickness));
  const int rows_in_half = (view_height / 2 - 2 * kViewInset - kScrollBarThickness - menu_bar) / std::max<int>(1, ed_hex_height);
  const int rows = std::clamp(rows_in_half, 1, std::max(1, std::min(sheet_rows_, kRowsShown)));
  const int height = rows * ed_hex_height + kScrollBarThickness + menu_bar;
  Move((view_left + view_width - kViewInset - width) * kTwipsPerPixel, (view_top + kViewInset) * kTwipsPerPixel,
       width * kTwipsPerPixel, height * kTwipsPerPixel);
  if (placed_over_map_view_) placed_by_main_window_ = PlaceByMainWindow();
}

std::array<int, 4> TileSheetWindow::PlaceByMainWindow() const {
  // The main window's inner area on the screen, where the map view's own place there says it is.
  const PictureBox& view = *Form1->Picture1;
  const int inside_left = view.ScreenLeft() - view.Left(), inside_top = view.ScreenTop() - view.Top();
  return {Left() / kTwipsPerPixel - inside_left, Top() / kTwipsPerPixel - inside_top, Width() / kTwipsPerPixel,
          Height() / kTwipsPerPixel};
}

bool TileSheetWindow::AwaitsPlaceOverMapView() const {
  // A window manager frames the main window after it shows, and the view is laid out anew for the
  // smaller inner area: the window placed over the first layout is placed over the new one.
  return !placed_over_map_view_ ||
         (Form1.Loaded() && Form1->Visible() && PlaceByMainWindow() == placed_by_main_window_);
}

void TileSheetWindow::Form_Resize() {
  if (WindowState() == vbMinimized) return;
  Picture1->Move(0, 0, std::max(1, ScaleWidth() - VScroll1->Width()), std::max(1, ScaleHeight() - HScroll1->Height()));
  Picture2->SetLeft(0);
  Picture2->SetTop(0);
  // A sheet smaller than the viewport cannot scroll: it stays at the top left.
  VScroll1->Move(Picture1->Width(), Picture1->Top(), VScroll1->Width(), Picture1->Height());
  VScroll1->SetMax(std::max(0, Picture2->Height() - Picture1->Height()));
  VScroll1->SetSmallChange(ed_hex_height);
  VScroll1->SetLargeChange(ed_hex_height);
  VScroll1->SetValue(0);
  HScroll1->Move(Picture1->Left(), Picture1->Height(), Picture1->Width(), HScroll1->Height());
  HScroll1->SetMax(std::max(0, Picture2->Width() - Picture1->Width()));
  HScroll1->SetSmallChange(ed_hex_width);
  HScroll1->SetLargeChange(ed_hex_width);
  HScroll1->SetValue(0);
}

void TileSheetWindow::HScroll1_Change() { Picture2->SetLeft(-HScroll1->Value()); }

void TileSheetWindow::VScroll1_Change() { Picture2->SetTop(-VScroll1->Value()); }

int TileSheetWindow::TileAt(float x, float y) {
  const long long column = RoundHalfEven(x) / ed_hex_width;
  const long long row = RoundHalfEven(y) / ed_hex_height;
  if (x < 0 || y < 0 || column >= std::min(sheet_columns_, kSheetTilesPerRow) || row >= sheet_rows_) return -1;
  const long long tile = row * kSheetTilesPerRow + column;
  return tile <= max_tile ? static_cast<int>(tile) : -1;
}

bool TileSheetWindow::TileOnSheet(int tile) {
  return tile >= 0 && tile <= max_tile && tile % kSheetTilesPerRow < sheet_columns_ &&
         tile / kSheetTilesPerRow < sheet_rows_;
}

void TileSheetWindow::Picture2_MouseMove(int, int, float x, float y) {
  const int tile = TileAt(x, y);
  if (tile < 0) return;  // past the last tile the caption keeps its text
  SetCaption("Tiles F2 " + Str(tile) + "(x" + Hex(tile) + ")" + " " + TerrainName(TerrainOfTile(tile)));
}

void TileSheetWindow::Picture2_MouseDown(int button, int, float x, float y) {
  const int tile = TileAt(x, y);
  if (tile >= 0) current_tile = static_cast<int16_t>(tile);
  if (button == vbRightButton) {
    PopupMenu(*mOptions);
    return;
  }
  if (button != vbLeftButton || tile < 0) return;
  // The next map click places the chosen tile by hand, so that the placement is learnt.
  side_mode = 0;
  auto_tile_on = 0;
  random_tiles_on = 0;
  edit_mode = 0;
  if (Form1.Loaded()) {
    Form1->SetEditMode(0);
    Form1->Command2->SetCaption("Auto-Tile Off");
    Form1->mRandom->SetCaption("Random Tiles OFF");
    Form1->mRandom->SetChecked(false);
  }
  if (road_connections_linked == 1) {
    Form11->GetStuff();
    Form11->Show();
  }
  if (tile_patterns_linked == 1) {
    Form13->GetStuff();
    Form13->Show();
  }
  if (tile_terrain_linked == 1) {
    Form14->GetStuff();
    Form14->Show();
  }
}

void TileSheetWindow::mTerrain_Click() {
  tile_terrain_linked = 1;
  Form14->Show();
}

void TileSheetWindow::mRoads_Click() {
  road_connections_linked = 1;
  Form11->Show();
}

void TileSheetWindow::mPatterns_Click() {
  tile_patterns_linked = 1;
  Form13->Show();
}

void TileSheetWindow::Form_KeyDown(int& keycode, int) {
  switch (keycode) {
    case vbKeyF1: Form12->Show(); break;
    case vbKeyF1 + 1: ToggleLink(tile_terrain_linked, Form14, vbModeless); break;
    case vbKeyF1 + 2: ToggleLink(road_connections_linked, Form11, vbModal); break;
    case vbKeyF1 + 3: ToggleLink(tile_patterns_linked, Form13, vbModeless); break;
    default: break;
  }
}

#include "mapeditor/tools/jump_map_window.h"

#include <algorithm>
#include <array>
#include <vector>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/bitmap_utility_state.h"
#include "mapeditor/tools/bitmap_utility_window.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/draw/blit.h"
#include "platform/draw/fill_scale.h"
#include "platform/forms/constants.h"
#include "platform/forms/overview_fit.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"
#include "platform/runtime/twips.h"

int16_t JumpMapWindow::terrain_filter = 0;
int16_t JumpMapWindow::chosen_nation = 0;

namespace {

constexpr int kStartSizePixels = 600;
constexpr int kScrollBarThickness = 17;
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kSeaBase = 0xFFFFC0;  // light cyan: the sea of the overlays' land and water picture
constexpr int kCityKind = 5;

// Flag cells of the strips, and the sizes the overlays draw them at.
struct FlagCell {
  FlagSize size;
  int width, height;
};
constexpr FlagCell kLargeFlag{FlagSize::kLarge, 21, 14};
constexpr FlagCell kMediumFlag{FlagSize::kMedium, 20, 13};

// The picture is one pixel a hex, without the last column and row of hexes; a map of one column or
// one row still gets a picture of one pixel, so that it can be shown and saved.
int MapPictureWidth() { return std::max(1, static_cast<int>(ed_map_max_x)); }
int MapPictureHeight() { return std::max(1, static_cast<int>(ed_map_max_y)); }

int32_t TerrainColour(int kind) {
  if (kind > ed_terrain_max || kind > ed_terrain_colours.Upper(2)) return 0;  // a kind without a row is black
  return RGB(ed_terrain_colours(2, kind) & 0xFF, ed_terrain_colours(1, kind) & 0xFF, ed_terrain_colours(0, kind) & 0xFF);
}

// Nation `nation`'s flag cell stretched onto (x, y) of the target at w x h; a nation the set does not
// have gets the crossed blank cell, and nation 0 nothing.
void StretchFlag(Surface& target, int x, int y, int w, int h, const FlagCell& cell, int nation) {
  if (nation == 0) return;
  const Surface& strip = cell.size == FlagSize::kLarge ? flag_dc_large : flag_dc_medium;
  if (NationInSet(nation) && (nation + 1) * cell.width <= strip.Width()) {
    StretchBlt(target, x, y, w, h, strip, nation * cell.width, 0, cell.width, cell.height, SRCCOPY);
    return;
  }
  Surface mark(cell.width, cell.height);
  DrawNationFlag(mark, 0, 0, cell.size, nation);
  StretchBlt(target, x, y, w, h, mark, 0, 0, cell.width, cell.height, SRCCOPY);
}

// A cell size times a scale, the fraction cut off (21 x 0.8 is 16).
int Scaled(int size, int tenths) { return size * tenths / 10; }

// The jump map's colours, looked up once for a drawing rather than at each of its hexes: every terrain
// kind's colour and every tile's road mark.
class StrategicColours {
 public:
  StrategicColours() : road_(static_cast<size_t>(std::max(road_tile.Upper() + 1, 0))) {
    for (size_t kind = 0; kind < kind_colours_.size(); ++kind) kind_colours_[kind] = TerrainColour(static_cast<int>(kind));
    for (size_t tile = 0; tile < road_.size(); ++tile) road_[tile] = road_tile(static_cast<int>(tile)) == 1;
  }
  // The colour of a hex of terrain `kind` holding `tile` under the terrain filter.
  int32_t Of(uint8_t kind, int tile, int terrain_filter) const {
    if (terrain_filter != 0) {
      if (kind == terrain_filter) return 0;
    } else if (tile >= 0 && static_cast<size_t>(tile) < road_.size() && road_[static_cast<size_t>(tile)]) {
      return 0;
    }
    return kind_colours_[kind];
  }

 private:
  std::array<int32_t, 256> kind_colours_{};
  std::vector<bool> road_;
};

}  // namespace

int32_t StrategicMapColour(int x, int y, int terrain_filter) {
  return StrategicColours().Of(ed_terrain_map(x, y, 0), ed_tile_map(x, y), terrain_filter);
}

JumpMapWindow::JumpMapWindow() {
  SetCaption("Jump Map (F1)");
  SetBorderStyle(vbSizableToolWindow);
  Move(0, 0, kStartSizePixels * kTwipsPerPixel, kStartSizePixels * kTwipsPerPixel);
  Picture1 = Add<PictureBox>("Picture1", 0, 0, 300, 300);
  Picture1->SetBorderStyle(0);
  Picture1->SetBackColor(vbBlack);
  Picture2 = Add<PictureBox>("Picture2", 0, 0, 1, 1, Picture1);
  Picture2->SetBorderStyle(0);
  Picture2->SetAutoRedraw(true);
  Picture2->MouseDown = [this](int button, int shift, float x, float y) { Picture2_MouseDown(button, shift, x, y); };
  HScroll1 = Add<HScrollBar>("HScroll1", 0, 300, 300, kScrollBarThickness);
  HScroll1->Change = [this] { HScroll1_Change(); };
  VScroll1 = Add<VScrollBar>("VScroll1", 300, 0, kScrollBarThickness, 300);
  VScroll1->Change = [this] { VScroll1_Change(); };
  List1 = Add<ListBox>("List1", 8, 8, 160, 260, Picture1);
  List1->SetSorted(true);
  List1->Click = [this] { List1_Click(); };
  List2 = Add<ListBox>("List2", 176, 8, 160, 260, Picture1);
  List2->Click = [this] { List2_Click(); };

  auto item = [this](const std::string& name, const std::string& caption, Menu* parent, void (JumpMapWindow::*handler)()) {
    Menu* menu = AddMenu(name, caption, parent);
    if (handler) menu->Click = [this, handler] { (this->*handler)(); };
    return menu;
  };
  showcountry = item("showcountry", "Country", nullptr, &JumpMapWindow::showcountry_Click);
  show_objectives = item("show_objectives", "Objectives", nullptr, &JumpMapWindow::show_objectives_Click);
  mTerrain = item("mTerrain", "Terrain", nullptr, nullptr);
  mRoads = item("mRoads", "Roads", mTerrain, &JumpMapWindow::mRoads_Click);
  mCities = item("mCities", "Cities", mTerrain, &JumpMapWindow::mCities_Click);
}

// ---- Load, layout and scrolling ----

void JumpMapWindow::Form_Load() {
  jump_map_open = -1;
  SetKeyPreview(true);
  Move(Left(), Top(), kStartSizePixels * kTwipsPerPixel, kStartSizePixels * kTwipsPerPixel);
  // Beside the Bitmap Utility while its painting mode is on, at its size.
  if (bitmap_convert_on == -1 && Form4.Loaded())
    Move(Form4->Left() + Form4->Width(), Form4->Top(), Form4->Width(), Form4->Height());
  // That size is the room the map may take: the window is fitted round the whole map at as many whole
  // pixels a hex as fit it, and grows to the screen's room for a map larger than the room at a pixel a
  // hex, scrolling only where the screen cannot hold that either. A window of the size alone cut a
  // map's first columns behind its scroll bars, or left black bands beside and below a map that fitted.
  fit_ = FitOverviewInWindow(*this, MapPictureWidth(), MapPictureHeight(), kScrollBarThickness);
  SetInnerSize(fit_.width, fit_.height);
  LayOut();
  ScrollToMainView();
  FillCountryList();
  List1->SetVisible(false);
  LoadList2();
  List2->SetVisible(false);
  mRoads->SetChecked(terrain_filter == 0);
  mCities->SetChecked(terrain_filter == kCityKind);
  DrawStrategicMap();
  // The objectives are only read here: the list is not rebuilt, so opening the jump map changes no
  // objective of the map.
}

void JumpMapWindow::Form_Unload(int&) { jump_map_open = 0; }

void JumpMapWindow::Form_Resize() {
  if (WindowState() == vbMinimized) return;
  // The whole map at as many whole pixels a hex as fit the window's new size; a new scale draws it again.
  const int cell = fit_.cell;
  fit_ = FitOverview(MapPictureWidth(), MapPictureHeight(), ScaleWidth(), ScaleHeight(), ScaleWidth(), ScaleHeight(),
                     kScrollBarThickness);
  LayOut();
  if (fit_.cell != cell && map_picture.Width() > 0) {
    if (shown_overlay_ == kNoOverlay) ShowScaled(map_picture);
    else ZoomFlags(shown_overlay_);
    DrawJumpMapViewRect();
  }
}

void JumpMapWindow::LayOut() {
  // The viewport fills the window but for a bar where the picture does not fit: a bar over nothing to
  // scroll covered the map's first columns. The window fitted round the picture shows it edge to edge.
  Picture1->Move(0, 0, std::max(1, ScaleWidth() - (fit_.down_bar ? VScroll1->Width() : 0)),
                 std::max(1, ScaleHeight() - (fit_.across_bar ? HScroll1->Height() : 0)));
  Picture2->Move(Picture2->Left(), Picture2->Top(), fit_.cell * MapPictureWidth(), fit_.cell * MapPictureHeight());
  VScroll1->Move(Picture1->Width(), 0, VScroll1->Width(), Picture1->Height());
  HScroll1->Move(0, Picture1->Height(), Picture1->Width(), HScroll1->Height());
  VScroll1->SetVisible(fit_.down_bar);
  HScroll1->SetVisible(fit_.across_bar);
  VScroll1->SetMin(0);
  VScroll1->SetMax(std::max(0, Picture2->Height() - Picture1->ScaleHeight()));
  VScroll1->SetLargeChange(10);
  HScroll1->SetMin(0);
  HScroll1->SetMax(std::max(0, Picture2->Width() - Picture1->ScaleWidth()));
  HScroll1->SetLargeChange(20);
  // A picture that no longer scrolls stands at the viewport's corner.
  Picture2->Move(-HScroll1->Value(), -VScroll1->Value(), Picture2->Width(), Picture2->Height());
}

void JumpMapWindow::ScrollToMainView() {
  const auto follow = [](ScrollBar& bar, long long corner, int client) {
    long long value = corner - client / 2;
    if (value > bar.Max()) value = bar.Max();
    if (value < bar.Min()) value = bar.Min();
    bar.SetValue(static_cast<int>(value));
  };
  // The view's corner in the picture's pixels.
  if (HScroll1->Visible()) follow(*HScroll1, (static_cast<long long>(ed_view_columns) + ed_view_left) * fit_.cell, ScaleWidth());
  if (VScroll1->Visible()) follow(*VScroll1, (static_cast<long long>(ed_view_rows) + ed_view_top) * fit_.cell, ScaleHeight());
}

void JumpMapWindow::Form_Activate() {
  ScrollToMainView();
  DrawJumpMapViewRect();
}

void JumpMapWindow::Form_GotFocus() { DrawJumpMapViewRect(); }

void JumpMapWindow::HScroll1_Change() { Picture2->SetLeft(-HScroll1->Value()); }

void JumpMapWindow::VScroll1_Change() { Picture2->SetTop(-VScroll1->Value()); }

void JumpMapWindow::Form_KeyDown(int& keycode, int) {
  switch (keycode) {
    case vbKeyF1: Show(); break;
    case vbKeyF2: Form2->Show(); break;
    case vbKeyF3: ShowControlWindow(); break;
    case vbKeyA + ('C' - 'A'):
      view_box_colour = view_box_colour == kWhite ? 0 : kWhite;
      DrawJumpMapViewRect();
      break;
    default: break;
  }
}

// ---- The picture ----

void JumpMapWindow::DrawStrategicMap() {
  const int width = MapPictureWidth(), height = MapPictureHeight();
  Picture2->SetDrawWidth(1);
  // Every pixel at once, in one write of the picture's bits. Hexes of the last column and row lie
  // outside the picture.
  std::vector<uint8_t> bits(static_cast<size_t>(width) * height * 4);
  // The grids are read a row at a time from their storage (column fastest; the terrain's layer 0 is
  // its first plane): a map of millions of hexes is drawn in one pass.
  const int columns = std::min({width - 1, static_cast<int>(ed_map_max_x), ed_terrain_map.Upper(1), ed_tile_map.Upper(1)});
  const int rows = std::min({height - 1, static_cast<int>(ed_map_max_y), ed_terrain_map.Upper(2), ed_tile_map.Upper(2)});
  const StrategicColours colours;
  const uint8_t* kinds = ed_terrain_map.data();
  const int16_t* tiles = ed_tile_map.data();
  const size_t kind_row = static_cast<size_t>(ed_terrain_map.Upper(1)) + 1, tile_row = static_cast<size_t>(ed_tile_map.Upper(1)) + 1;
  for (int y = 0; y <= rows; ++y)
    for (int x = 0; x <= columns; ++x) {
      const int32_t colour = colours.Of(kinds[kind_row * y + x], tiles[tile_row * y + x], terrain_filter);
      uint8_t* pixel = &bits[(static_cast<size_t>(y) * width + x) * 4];
      pixel[0] = static_cast<uint8_t>(colour >> 16);
      pixel[1] = static_cast<uint8_t>(colour >> 8);
      pixel[2] = static_cast<uint8_t>(colour);
    }
  map_picture.Create(width, height);
  map_picture.SetBitmapBits(bits, 4);
  shown_overlay_ = kNoOverlay;
  ShowScaled(map_picture);
  Picture2->Refresh();
}

void JumpMapWindow::ShowScaled(const Surface& picture) {
  const int width = MapPictureWidth(), height = MapPictureHeight();
  if (Picture2->Width() != fit_.cell * width || Picture2->Height() != fit_.cell * height)
    Picture2->Move(Picture2->Left(), Picture2->Top(), fit_.cell * width, fit_.cell * height);
  Picture2->Cls();
  StretchBlt(Picture2->Image(), 0, 0, fit_.cell * width, fit_.cell * height, picture, 0, 0, width, height, SRCCOPY);
  Picture2->FixImage();
}

void JumpMapWindow::FillHex(int x, int y, int32_t colour) {
  Surface& image = Picture2->Image();
  for (int dy = 0; dy < fit_.cell; ++dy)
    for (int dx = 0; dx < fit_.cell; ++dx) image.SetPixel(fit_.cell * x + dx, fit_.cell * y + dy, colour);
}

void JumpMapWindow::SetHexColour(int x, int y, int32_t colour) {
  map_picture.SetPixel(x, y, colour);
  Picture2->Cls();
  FillHex(x, y, colour);
  Picture2->FixImage();
}

void JumpMapWindow::LoadList2() {}

void JumpMapWindow::ShowList2() { List2->SetVisible(true); }

void JumpMapWindow::LoadOverlayBase() {
  const int width = MapPictureWidth(), height = MapPictureHeight();
  if (map_path.size() > 3) {
    Surface saved;
    if (saved.Load(WithoutLastCharacters(map_path, 3) + "bmp") && saved.Width() == width && saved.Height() == height) {
      ShowScaled(saved);
      return;
    }
  }
  // No picture of the open map: the land and water picture, drawn here and written nowhere.
  Surface land_and_water(width, height);
  for (int x = 0; x < width && x <= ed_map_max_x; ++x)
    for (int y = 0; y < height && y <= ed_map_max_y; ++y)
      land_and_water.SetPixel(x, y, ed_terrain_map(x, y, 0) == 0 ? kSeaBase : kWhite);
  ShowScaled(land_and_water);
}

void JumpMapWindow::ZoomFlags(int16_t test) {
  LoadOverlayBase();
  shown_overlay_ = test;
  Surface& image = Picture2->Image();
  // Marks stand at the corners of their hexes' blocks; the flags keep their sizes in pixels.
  const int c = fit_.cell;
  switch (test) {
    case -2:
      for (int x = 0; x <= ed_map_max_x; ++x)
        for (int y = 0; y <= ed_map_max_y; ++y)
          if (ed_objective_path(x, y) == 1)
            StretchFlag(image, c * x, c * y, Scaled(kMediumFlag.width, 8), Scaled(kMediumFlag.height, 8), kMediumFlag,
                        chosen_controller);
      break;
    case -1:
      for (int x = 0; x <= ed_map_max_x; ++x)
        for (int y = 0; y <= ed_map_max_y; ++y) {
          const int kind = ed_control_map(x, y, 1);
          if (kind != 0) FillHex(x, y, kind == 1 ? 0xFF0000 : kind == 2 ? 0 : 0x0000FF);
        }
      break;
    default:
      // Every objective of the map, or those whose home nation is `test`, column by column as the
      // objective list numbers them; a hex whose kind has no controller is no objective of the list.
      for (int x = 0; x <= ed_map_max_x; ++x)
        for (int y = 0; y <= ed_map_max_y; ++y) {
          const int kind = ed_control_map(x, y, 1), controller = ed_control_map(x, y, 0);
          if (kind == 0 || controller == 0) continue;
          if (test != 0 && ed_original_owner(x, y) != test) continue;
          const int tenths = test == 0 ? 8 : 9;
          if (kind == 2)
            StretchFlag(image, c * x, c * y, Scaled(kLargeFlag.width, tenths), Scaled(kLargeFlag.height, tenths),
                        kLargeFlag, controller);
          if (kind == 1)
            StretchFlag(image, c * x, c * y, Scaled(kMediumFlag.width, tenths), Scaled(kMediumFlag.height, tenths),
                        kMediumFlag, controller);
        }
      break;
  }
  Picture2->FixImage();
  Picture2->Refresh();
}

void JumpMapWindow::FillCountryList() {
  List1->Clear();
  for (int n = 1; n <= ed_nation_count; ++n) List1->AddItem(ed_nation_names(n));
}

// ---- Clicks and menus ----

void JumpMapWindow::Picture2_MouseDown(int, int, float x, float y) {
  MapEditorWindow& main = *Form1;
  scroll_redraw_off = -1;
  // The hex under the pointer: the block of the picture it was drawn in.
  double column = static_cast<int>(x) / fit_.cell - ed_view_columns / 2, row = static_cast<int>(y) / fit_.cell - ed_view_rows / 2;
  column = std::max(column, 1.0);
  row = std::max(row, 1.0);
  column = std::min(column, static_cast<double>(main.HScroll1->Max()));
  row = std::min(row, static_cast<double>(main.VScroll1->Max()));
  const int left = static_cast<int>(RoundHalfEven(column)), top = static_cast<int>(RoundHalfEven(row));
  main.HScroll1->SetValue(left);
  ed_view_left = left;
  main.VScroll1->SetValue(top);
  ed_view_top = top;
  main.RedrawBuffers();
  scroll_redraw_off = 0;
  List1->SetVisible(false);
  DrawJumpMapViewRect();
}

void JumpMapWindow::showcountry_Click() { List1->SetVisible(true); }

void JumpMapWindow::List1_Click() {
  const std::string chosen = List1->Text();
  for (int n = 1; n <= ed_nation_count; ++n)
    if (ed_nation_names(n) == chosen) {
      chosen_nation = static_cast<int16_t>(n);
      break;
    }
  ZoomFlags(chosen_nation);
  List1->SetVisible(false);
}

void JumpMapWindow::List2_Click() {}

void JumpMapWindow::show_objectives_Click() {
  ZoomFlags(0);
  OutlineMainView();
}

void JumpMapWindow::mRoads_Click() {
  terrain_filter = 0;
  mRoads->SetChecked(true);
  mCities->SetChecked(false);
  DrawStrategicMap();
}

void JumpMapWindow::mCities_Click() {
  terrain_filter = kCityKind;
  mRoads->SetChecked(false);
  mCities->SetChecked(true);
  DrawStrategicMap();
}

void JumpMapWindow::OutlineMainView() {
  const int c = fit_.cell;
  Picture2->Box(static_cast<float>(c * ed_view_left), static_cast<float>(c * ed_view_top),
                static_cast<float>(c * (ed_view_left + ed_view_columns)), static_cast<float>(c * (ed_view_top + ed_view_rows)),
                view_box_colour);
  Picture2->Refresh();
}

void DrawJumpMapViewRect() {
  JumpMapWindow& window = *Form5;
  window.Picture2->Cls();
  window.OutlineMainView();
}

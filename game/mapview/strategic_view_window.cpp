#include "game/mapview/strategic_view_window.h"

#include <algorithm>
#include <string>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/map_set.h"
#include "game/data/nations_file.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_map.h"
#include "game/mapview/strategic_marks.h"
#include "platform/draw/blit.h"
#include "platform/draw/fill_scale.h"
#include "platform/forms/constants.h"
#include "platform/forms/overview_fit.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/twips.h"

int32_t strategic_view_width = 0;
int32_t strategic_view_height = 0;

namespace {

// Where the window opens and its size, in twips.
constexpr int kOpeningLeft = 855, kOpeningTop = 870;
constexpr int kOpeningWidth = 4680, kOpeningHeight = 3090;
// The nation list's place and size at the window's top, in twips.
constexpr int kListLeft = 840, kListWidth = 1575, kListHeight = 2400;
// The size of the window in a world of several sectors, in pixels.
constexpr int kWorldWidth = 612, kWorldHeight = 660;
// What a window's frame and title take of the screen, in pixels.
constexpr int kFrameRoom = 40;
constexpr int kBarThickness = 17;
constexpr int kKeyB = 66, kKeyN = 78, kKeyZ = 90;
// Pure blue (0x00BBGGRR): rain and snow on the weather overlay.
constexpr int32_t kWeatherBlue = 0xFF0000;

int Rounded(double value) { return static_cast<int>(RoundHalfEven(value)); }

// Whole pixels per map column (ax) and per row (ay) of the strategic picture; at least 1, so that a
// picture smaller than the map still gives a position to click.
int ColumnPixels() {
  return std::max(1, Rounded(static_cast<double>(Form1->Picture2->ScaleWidth()) / std::max<int>(map_max_x, 1)));
}
int RowPixels() {
  return std::max(1, Rounded(static_cast<double>(Form1->Picture2->ScaleHeight()) / std::max<int>(map_max_y, 1)));
}

// The map's columns and rows as the strategic picture shows them (the picture of a pixel a hex the map
// editor saves has no pixel for the last column and row); one at least.
int PictureColumns() { return std::max<int>(map_max_x, 1); }
int PictureRows() { return std::max<int>(map_max_y, 1); }

// Sets a scroll bar's value within its range.
void SetBarValue(ScrollBar& bar, int value) { bar.SetValue(std::clamp(value, bar.Min(), std::max(bar.Min(), bar.Max()))); }

}  // namespace

StrategicViewWindow::StrategicViewWindow() {
  SetCaption("Strategic View");
  SetBackColor(vbBlack);
  Move(kOpeningLeft, kOpeningTop, kOpeningWidth, kOpeningHeight);

  mDisplay = AddMenu("mDisplay", "Display");
  DisplayObjectives = AddMenu("DisplayObjectives", "Objectives", mDisplay);
  DisplayOil = AddMenu("DisplayOil", "Oil Resources", mDisplay);
  DisplayUnits = AddMenu("DisplayUnits", "Units", mDisplay);
  dWeather = AddMenu("dWeather", "Weather", mDisplay);
  ShowDepots = AddMenu("ShowDepots", "Depots", mDisplay);
  listcountries = AddMenu("listcountries", "Countries");
  mCities = AddMenu("mCities", "Cities");
  mCHN = AddMenu("mCHN", "Captured Home Nation", mCities);
  mEO = AddMenu("mEO", "Enemy Objectives", mCities);

  List1 = Add<ListBox>("List1", TwipsToPixels(kListLeft), 0, TwipsToPixels(kListWidth), TwipsToPixels(kListHeight));
  List1->SetVisible(false);
  HScroll1 = Add<HScrollBar>("HScroll1", 0, 150, 280, kBarThickness);
  VScroll1 = Add<VScrollBar>("VScroll1", 280, 0, kBarThickness, 150);
  for (ScrollBar* bar : {static_cast<ScrollBar*>(HScroll1), static_cast<ScrollBar*>(VScroll1)}) {
    bar->SetMin(0);
    bar->SetMax(0);
    bar->SetSmallChange(1);
    bar->SetLargeChange(10);
    bar->SetVisible(false);
  }

  HScroll1->Change = [this] { HScroll1_Change(); };
  VScroll1->Change = [this] { VScroll1_Change(); };
  DisplayObjectives->Click = [this] { DisplayObjectives_Click(); };
  DisplayOil->Click = [this] { DisplayOil_Click(); };
  DisplayUnits->Click = [this] { DisplayUnits_Click(); };
  dWeather->Click = [this] { dWeather_Click(); };
  ShowDepots->Click = [this] { ShowDepots_Click(); };
  listcountries->Click = [this] { listcountries_Click(); };
  mCHN->Click = [this] { mCHN_Click(); };
  mEO->Click = [this] { mEO_Click(); };
  List1->Click = [this] { List1_Click(); };
}

void StrategicViewWindow::Form_Load() {
  SetKeyPreview(true);
  SetTop(kOpeningTop);
  SetLeft(kOpeningLeft);
  if (world_sectors > 1) {
    // No larger than the screen leaves room for, with the window's frame and title: 660 pixels ran past
    // an 800 x 600 screen. The view scrolls over what it does not show.
    // Where its opening place leaves too little room below it, it opens in the middle of the screen's
    // height.
    const int screen_width = ScreenWidthTwips() / kTwipsPerPixel;
    const int screen_height = ScreenHeightTwips() / kTwipsPerPixel;
    const int width = std::min(kWorldWidth, screen_width - kFrameRoom);
    const int height = std::min(kWorldHeight, screen_height - kFrameRoom);
    SetTop(PixelsToTwips(std::clamp((screen_height - height) / 2, 0, kOpeningTop / kTwipsPerPixel)));
    SetWidth(PixelsToTwips(width));
    SetHeight(PixelsToTwips(height));
  }
  if (strategic_view_width != 0) {
    if (Width() != strategic_view_width) SetWidth(strategic_view_width);
    if (Height() != strategic_view_height) SetHeight(strategic_view_height);
  }
  // That size is the room the picture may take: the window is fitted round the whole map drawn at as
  // many whole pixels a hex as fit it, and grows to the screen's room for a map larger than the room at
  // a pixel a hex. A window of the size alone left black bands beside and below the picture.
  fit_ = FitOverviewInWindow(*this, PictureColumns(), PictureRows(), kBarThickness);
  SetInnerSize(fit_.width, fit_.height);
  // Toward the main view when it lies beyond the window's first screenful; the opening's resize
  // centres the view on it.
  const int inner_width = ScaleWidth(), inner_height = ScaleHeight();
  if (view_left + view_columns > inner_width)
    SetBarValue(*HScroll1, view_left + view_columns - inner_width + inner_width / 2);
  if (view_top + view_rows > inner_height)
    SetBarValue(*VScroll1, view_top + view_rows - inner_height + inner_height / 2);
  List1->SetVisible(false);
  if (new_unit_pending != 0) Form1->ZoomFlags(FlagOverlay::placement_hexes);
  ShowDepots->SetEnabled(Supply_Rules == 4);
  LoadNationList();
}

void StrategicViewWindow::Form_Resize() {
  if (WindowState() == vbMinimized) return;
  const int inner_width = ScaleWidth(), inner_height = ScaleHeight();
  // The whole map at as many whole pixels a hex as fit the window's new size; where even a pixel a hex
  // does not fit, it scrolls under bars, and only then.
  fit_ = FitOverview(PictureColumns(), PictureRows(), inner_width, inner_height, inner_width, inner_height,
                     kBarThickness);
  if (Form1.Loaded()) {
    const PictureBox& picture = *Form1->Picture2;
    if (picture.ScaleWidth() != fit_.cell * PictureColumns() || picture.ScaleHeight() != fit_.cell * PictureRows())
      Form1->ZoomMap();
  }
  HScroll1->SetVisible(fit_.across_bar);
  HScroll1->SetMax(fit_.across_bar ? PictureColumns() - ShownColumns() : 0);
  if (fit_.across_bar) HScroll1->Move(0, inner_height - HScroll1->Height(), fit_.view_width, HScroll1->Height());
  VScroll1->SetVisible(fit_.down_bar);
  VScroll1->SetMax(fit_.down_bar ? PictureRows() - ShownRows() : 0);
  if (fit_.down_bar) VScroll1->Move(inner_width - VScroll1->Width(), 0, VScroll1->Width(), fit_.view_height);

  int cx = 0, cy = 0;
  MainViewCentre(cx, cy);
  SetBarValue(*HScroll1, std::max(cx - ShownColumns() / 2, 0));
  SetBarValue(*VScroll1, std::max(cy - ShownRows() / 2, 0));
  Blit18();
}

int StrategicViewWindow::ShownColumns() const { return std::max(1, fit_.view_width / fit_.cell); }

int StrategicViewWindow::ShownRows() const { return std::max(1, fit_.view_height / fit_.cell); }

void StrategicViewWindow::Form_Unload(int&) {
  Hide();
  strategic_view_open = 0;
  strategic_view_width = Width();
  strategic_view_height = Height();
}

void StrategicViewWindow::MainViewCentre(int& cx, int& cy) {
  cx = Rounded(view_columns / 2.0 + view_left);
  cy = Rounded(view_rows / 2.0 + view_top);
}

void StrategicViewWindow::Form_KeyDown(int& keycode, int shift) {
  int cx = 0, cy = 0;
  MainViewCentre(cx, cy);
  const int key = keycode;
  // The window takes every key: none reaches its scroll bars or list.
  keycode = 0;
  if (key == kKeyB || key == kKeyN) {
    int16_t step = key == kKeyB ? -1 : 1;
    Form1->NextUnit(step);
    if (IsUnit(cur_unit)) {
      cx = unit_table(cur_unit, UnitField::mapx);
      cy = unit_table(cur_unit, UnitField::mapy);
    }
  } else if (key == kKeyZ) {
    strategic_view_open = 0;
    Unload();
    return;
  } else {
    int passed = key;
    PassKeyDown(*Form1, passed, shift);
  }
  if (HScroll1->Visible()) SetBarValue(*HScroll1, cx - ShownColumns() / 2);
  if (VScroll1->Visible()) SetBarValue(*VScroll1, cy - ShownRows() / 2);
  Blit18();
}

void StrategicViewWindow::Form_MouseDown(int button, int, float x, float y) {
  // The hex under the pointer: on a picture of several pixels a hex, the block it was drawn in.
  double hx = Int(x / ColumnPixels()), hy = Int(y / RowPixels());
  if (List1->Visible()) List1->SetVisible(false);
  MainMapWindow& main = *Form1;
  hx = hx - view_columns / 2 + HScroll1->Value();
  hy = hy - view_rows / 2 + VScroll1->Value();
  auto within_main_view_range = [&main](double& column, double& row) {
    column = std::min<double>(std::max<double>(column, main.HScroll1->Min()), main.HScroll1->Max());
    row = std::min<double>(std::max<double>(row, main.VScroll1->Min()), main.VScroll1->Max());
  };
  within_main_view_range(hx, hy);
  if (button == vbRightButton && scenario_type == 2) {
    int wx = Rounded(sector_col * sector_width + hx);
    if (wx > world_max_x) wx -= world_max_x;
    const int wy = Rounded(sector_row * sector_height + hy);
    RecentreWorldWindow(static_cast<int16_t>(wx), static_cast<int16_t>(wy));
    main.ZoomMap();
    // The main view keeps the world place the click chose, now inside the recentred window. Half the
    // strategic view's size in pixels is no place on a map of window columns and rows: a view put there
    // lay past the map's last column and row, and the main map showed only black.
    hx = WindowColumnOfWorldColumn(wx);
    hy = wy - sector_row * sector_height;
    within_main_view_range(hx, hy);
  }
  scroll_hold = -1;
  view_left = static_cast<int16_t>(Rounded(hx));
  view_top = static_cast<int16_t>(Rounded(hy));
  main.HScroll1->SetValue(std::min<int>(view_left, main.HScroll1->Max()));
  main.VScroll1->SetValue(std::min<int>(view_top, main.VScroll1->Max()));
  main.RedrawBuffers();
  scroll_hold = 0;
  // The view shows its picture again with the frame where the main view now lies.
  Blit18();
}

void StrategicViewWindow::Form_MouseMove(int, int, float x, float y) {
  // Window pixels become map columns and rows before the view's scroll, counted in them, is added.
  const int hx = std::clamp(static_cast<int>(Int(x / ColumnPixels())) + HScroll1->Value(), 0, std::max<int>(map_max_x, 0));
  const int hy = std::clamp(static_cast<int>(Int(y / RowPixels())) + VScroll1->Value(), 0, std::max<int>(map_max_y, 0));
  std::string name = LookUpHexName(static_cast<int16_t>(hx), static_cast<int16_t>(hy));
  if (name.find_first_not_of(' ') == std::string::npos) {
    const bool on_map = terrain_map.Dimensions() == 3 && hx <= terrain_map.Upper(1) && hy <= terrain_map.Upper(2);
    const int kind = on_map ? terrain_map(hx, hy, 0) : -1;
    name = kind >= 0 && kind <= terrain_names.Upper() ? terrain_names(kind) : std::string();
  }
  Form1->Label3->SetCaption(name);
}

void StrategicViewWindow::HScroll1_Change() { Blit18(); }

void StrategicViewWindow::VScroll1_Change() {
  Blit18();
  Form1->CmbtInfoLabel->SetCaption("vscroll value = " + std::to_string(VScroll1->Value()));
}

void StrategicViewWindow::Blit18() {
  // The box the display options' marks draw on the picture frames the main view, as this window's
  // frame does: it follows the view before the picture is shown.
  FollowViewWithViewBox();
  const int w = ScaleWidth();
  const int h = TwipsToPixels(Height());
  Surface& image = Image();
  BitBlt(image, 0, 0, w, h, image, 0, 0, BLACKNESS);
  BitBlt(image, 0, 0, w, h, Form1->Picture2->Image(), ColumnPixels() * HScroll1->Value(), RowPixels() * VScroll1->Value(),
         SRCCOPY);
  DrawViewFrame();
  Refresh();
}

void StrategicViewWindow::DrawViewFrame() {
  SetDrawWidth(2);
  if (view_frame_colour == 0) view_frame_colour = 0xFFFFFF;
  // The corners of the main view's first and past-last hexes on the picture as it is drawn, a block of
  // whole pixels a hex with no column lower than another, less the view's scroll. The half row the
  // even columns once added, by the parity of the column less the scroll, made the frame jump half a
  // row at every step of the bar.
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ZoomHexCorner(view_left - HScroll1->Value(), view_top - VScroll1->Value(), x1, y1);
  ZoomHexCorner(view_left + view_columns - HScroll1->Value(), view_top + view_rows - VScroll1->Value(), x2, y2);
  Box(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2), view_frame_colour);
}

int StrategicViewPixelsPerHex() { return Form18->PixelsPerHex(); }

void ToggleStrategicView() {
  if (strategic_view_open != 0) {
    strategic_view_open = 0;
    Form18.Unload();
    return;
  }
  strategic_view_open = -1;
  Form18->Show(vbModeless);
  Form1->ZoomMap();
  if (strategic_view_open == -1) Form18->Blit18();
}

void StrategicViewWindow::LoadNationList() {
  nation_rows = FillNationList(*List1);
  // The list floats over the view's picture: it widens to its longest row (a nation and its side), so
  // that every row reads whole.
  int widest = 0;
  for (int row = 0; row < List1->ListCount(); ++row) widest = std::max(widest, List1->MeasureText(List1->List(row)).width);
  List1->SetWidth(std::max(List1->Width(), widest + List1->Width() - List1->TextRoom().width));
}

void StrategicViewWindow::DrawWeatherOverlay() {
  if (Weather_Rules != 1) return;
  SetBackColor(vbWhite);
  Surface& picture = Form1->Picture2->Image();
  const bool grid = weather_map.Dimensions() == 2;
  for (int x = 0; x <= map_max_x && grid && x <= weather_map.Upper(1); ++x)
    for (int y = 0; y <= map_max_y && y <= weather_map.Upper(2); ++y) {
      const int code = weather_map(x, y) & 7;
      if (code < 4) continue;
      // The hex's block of the picture: its one pixel on a picture of a pixel a hex.
      int32_t px = 0, py = 0;
      ZoomHexCorner(x, y, px, py);
      for (int dy = 0; dy < ZoomRowPixels(); ++dy)
        for (int dx = 0; dx < ZoomColumnPixels(); ++dx) picture.SetPixel(px + dx, py + dy, kWeatherBlue);
    }
  Form1->Picture2->Refresh();
  Blit18();
}

void StrategicViewWindow::ShowFlagOverlay() {
  Cls();
  Form1->ZoomFlags(FlagOverlay::none);
  Blit18();
}

void StrategicViewWindow::DisplayObjectives_Click() {
  Cls();
  Form1->ZoomFlags(FlagOverlay::objectives);
  Blit18();
}

void StrategicViewWindow::DisplayOil_Click() {
  Cls();
  Form1->ZoomFlags(FlagOverlay::oil_resources);
  Blit18();
}

void StrategicViewWindow::DisplayUnits_Click() {
  Cls();
  display_filter = DisplayFilter::normal;
  Form1->ZoomMap();
  Blit18();
}

void StrategicViewWindow::dWeather_Click() { DrawWeatherOverlay(); }

void StrategicViewWindow::ShowDepots_Click() {
  display_filter = DisplayFilter::depots;
  Form1->ZoomMap();
  Blit18();
  display_filter = DisplayFilter::normal;
}

void StrategicViewWindow::listcountries_Click() {
  // The window is as large as the map's picture, which may be narrower or lower than the list's place
  // at its design size: the list moves left, and shortens, to stand inside it.
  const int width = std::min(List1->Width(), ScaleWidth()), height = std::min(TwipsToPixels(kListHeight), ScaleHeight());
  List1->Move(std::clamp(ScaleWidth() - width, 0, TwipsToPixels(kListLeft)), 0, width, height);
  List1->SetVisible(true);
}

void StrategicViewWindow::List1_Click() {
  const int16_t nation = NationOfRow(nation_rows, List1->ListIndex());
  if (nation == 0) return;
  List1->SetVisible(false);
  Form1->ZoomFlags(nation);
  Refresh();
  Blit18();
}

void StrategicViewWindow::mCHN_Click() {
  Cls();
  Form1->ZoomFlags(FlagOverlay::captured_home);
  Blit18();
}

void StrategicViewWindow::mEO_Click() {
  Cls();
  Form1->ZoomFlags(FlagOverlay::enemy_objectives);
  Blit18();
}

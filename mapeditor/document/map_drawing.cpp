// The map view's pictures and back buffer, and the main window's drawing: one hex, the whole view,
// the selected hex, the copy to the screen, the marker drawn straight onto it, and the display switches.

#include "mapeditor/document/map_drawing.h"

#include <algorithm>
#include <string>

#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/grid_dimensions_window.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/tile_sheet_window.h"
#include "mapeditor/document/view_layout.h"
#include "mapeditor/tools/jump_map_window.h"
#include "mapeditor/tools/nations_set.h"
#include "platform/draw/blit.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

Surface blackhex_dc;
Surface hexp_dc;
Surface hexm_dc;
Surface fx2_dc;
Surface fx2m_dc;
Surface roads_dc;
Surface roadsm_dc;
Surface rr_dc;
Surface rrm_dc;
Surface ed_buffer_dc;
int32_t ed_buffer_width = 0;
int32_t ed_buffer_height = 0;

namespace {

// The small flag of a controlled hex without objective sits this far right of the flag place.
constexpr int kSmallFlagShift = 5;
// Marker frames of the objective kinds.
constexpr int kPrimaryFrame = 5, kOilFrame = 8;
// Hexside links.
constexpr uint8_t kRoad = 1, kRailway = 2;

// Loads one picture of the bmp folder. A mask that is missing is made white, so it cuts nothing out;
// a missing picture stays empty, which draws as black and so adds nothing.
void LoadEditorPicture(Surface& surface, const char* name, bool mask) {
  surface = Surface();
  if (surface.Load(GamePath(std::string("\\bmp\\") + name)) || !mask) return;
  surface.Create(std::max(9 * ed_hex_width, kHighlightMarkerX + ed_hex_width), ed_hex_height);
  surface.Clear(vbWhite);
}

// Paints a cell-sized piece of a picture through its mask: the mask's black cuts the shape out, the
// picture (black outside its shape) fills it.
void PaintMasked(Surface& target, int x, int y, const Surface& mask, const Surface& picture, int source_x) {
  MaskedPaint(target, x, y, ed_hex_width, ed_hex_height, mask, source_x, 0, picture, source_x, 0);
}

// The control flag and objective mark of a hex (or its deployment flag while deployment is edited).
// A nation the set does not have shows the flag strips' mark for it.
void DrawFlags(int x, int y, int bx, int by) {
  const int fx = bx + ed_flag_offset_x, fy = by + ed_flag_offset_y;
  if (edit_mode == 1) {
    const int nation = ed_deployment_nation(x, y);
    if (nation > 0) DrawNationFlag(ed_buffer_dc, fx, fy, FlagSize::kMedium, nation);
    return;
  }
  const int controller = ed_control_map(x, y, 0);
  if (controller == 0) return;
  switch (ed_control_map(x, y, 1)) {
    case 0:
      if (show_road_control == -1) DrawNationFlag(ed_buffer_dc, fx + kSmallFlagShift, fy, FlagSize::kSmall, controller);
      break;
    case 1:
      DrawNationFlag(ed_buffer_dc, fx, fy, FlagSize::kMedium, controller);
      break;
    case 2:
    case 3: {
      DrawNationFlag(ed_buffer_dc, fx, fy, FlagSize::kLarge, controller);
      const int frame = ed_control_map(x, y, 1) == 2 ? kPrimaryFrame : kOilFrame;
      PaintMasked(ed_buffer_dc, bx, by, fx2m_dc, fx2_dc, frame * ed_hex_width);
      break;
    }
    default:
      break;
  }
}

// How many times the highlight marker goes over a hex: once for each reason to mark it.
int HighlightsOf(int x, int y, int mark) {
  int count = 0;
  if (CopyRectangleSet() && copy_left <= x && x <= copy_right && copy_top <= y && y <= copy_bottom)
    ++count;
  if (mark == 2) ++count;
  if (highlight_tile != -1 && ed_tile_map(x, y) == highlight_tile) ++count;
  if (elevation_mode_on == -1 && ed_elevation_map(x, y) - 127 == elevation_value) ++count;
  return count;
}

}  // namespace

void PaintHexTile(Surface& target, int x, int y, int tile) {
  // The sheet is read where the tile window keeps it.
  const Surface& sheet = Form2->Picture2->Image();
  if (!IsTile(tile)) {
    BitBlt(target, x, y, ed_hex_width, ed_hex_height, blackhex_dc, 0, 0, SRCAND);
    return;
  }
  MaskedPaint(target, x, y, ed_hex_width, ed_hex_height, blackhex_dc, 0, 0, sheet,
              tile % kSheetTilesPerRow * ed_hex_width, tile / kSheetTilesPerRow * ed_hex_height);
}

void LoadEditorBitmaps() {
  LoadEditorPicture(blackhex_dc, "blackhex.bmp", true);
  LoadEditorPicture(hexp_dc, "hexp.bmp", false);
  LoadEditorPicture(hexm_dc, "hexm.bmp", true);
  LoadEditorPicture(fx2_dc, "fx2.bmp", false);
  LoadEditorPicture(fx2m_dc, "fx2m.bmp", true);
  BuildFlagStrips();
  LoadEditorPicture(roads_dc, "roads.bmp", false);
  LoadEditorPicture(roadsm_dc, "roadsm.bmp", true);
  LoadEditorPicture(rr_dc, "rr.bmp", false);
  LoadEditorPicture(rrm_dc, "rrm.bmp", true);
}

void SizeBackBuffer() {
  ed_buffer_width = ed_column_step * (ed_view_columns + 2) + ed_hex_width;
  ed_buffer_height = static_cast<int32_t>(RoundHalfEven(ed_hex_height * 2.5 + (ed_view_rows + 1) * ed_row_step));
  ed_buffer_dc.Create(std::max(1, ed_buffer_width), std::max(1, ed_buffer_height));
}

void CreateBackBuffer() {
  SizeBackBuffer();
  MapEditorWindow& window = *Form1;
  window.Picture1->Cls();
  BitBlt(ed_buffer_dc, 0, 0, ed_buffer_width, ed_buffer_height, window.Picture1->Image(), 0, 0, SRCCOPY);
  const int last_column = std::min<int>(ed_map_max_x, ed_view_left + ed_view_columns + 1);
  const int last_row = std::min<int>(ed_map_max_y, ed_view_top + ed_view_rows + 1);
  for (int x = ed_view_left - 1; x <= last_column; ++x)
    for (int y = ed_view_top - 1; y <= last_row; ++y)
      window.Print_hex(static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
  window.BlitPic1();
}

void DeleteEditorBitmaps() {
  for (Surface* surface : {&blackhex_dc, &hexp_dc, &hexm_dc, &fx2_dc, &fx2m_dc, &roads_dc, &roadsm_dc, &rr_dc, &rrm_dc,
                           &ed_buffer_dc})
    *surface = Surface();
  DeleteFlagStrips();
}

void MapEditorWindow::Print_hex(int16_t x, int16_t y, int16_t mark) {
  if (x < 0 || y < 0) return;
  const int bx = ed_hex_pixel(x, y, 0) - ed_column_step * (ed_view_left - 1);
  const int by = ed_hex_pixel(x, y, 1) - ed_row_step * (ed_view_top - 1);
  const int width = ed_hex_width;
  PaintHexTile(ed_buffer_dc, bx, by, ed_tile_map(x, y));
  if (ed_hex_outlines_on == -1) PaintMasked(ed_buffer_dc, bx, by, hexm_dc, hexp_dc, 0);
  DrawFlags(x, y, bx, by);
  // Road pieces show only while the hexside tool is armed; railways always.
  if (side_mode > 0)
    for (int side = 1; side <= 6; ++side)
      if (ed_terrain_map(x, y, side) == kRoad) PaintMasked(ed_buffer_dc, bx, by, roadsm_dc, roads_dc, (side - 1) * width);
  for (int side = 1; side <= 6; ++side)
    if (ed_terrain_map(x, y, side) == kRailway) PaintMasked(ed_buffer_dc, bx, by, rrm_dc, rr_dc, (side - 1) * width);
  for (int count = HighlightsOf(x, y, mark); count > 0; --count)
    PaintMasked(ed_buffer_dc, bx, by, fx2m_dc, fx2_dc, kHighlightMarkerX);
}

void MapEditorWindow::RedrawBuffers() {
  BitBlt(ed_buffer_dc, 0, 0, ed_buffer_width, ed_buffer_height, ed_buffer_dc, 0, 0, BLACKNESS);
  const int first_column = std::max(0, ed_view_left - 1);
  const int last_column = std::min<int>(ed_map_max_x, ed_view_left + ed_view_columns + 1);
  const int first_row = std::max(0, ed_view_top - 2);
  const int last_row = std::min<int>(ed_map_max_y, ed_view_top + ed_view_rows + 1);
  for (int x = first_column; x <= last_column; ++x)
    for (int y = first_row; y <= last_row; ++y) {
      int16_t mark = 0;
      if (grid_on == -1 && ((grid_width > 0 && x % grid_width == 0) || (grid_height > 0 && y % grid_height == 0)))
        mark = 2;
      Print_hex(static_cast<int16_t>(x), static_cast<int16_t>(y), mark);
    }
  BlitPic1();
}

void MapEditorWindow::RedrawHex() {
  if (!HexOnMap(sel_x, sel_y)) return;  // a hex picked on a larger map that is no longer open
  // The jump map's picture keeps the hex's terrain colour.
  const int kind = ed_terrain_map(sel_x, sel_y, 0);
  const int32_t colour = kind <= ed_terrain_max ? RGB(ed_terrain_colours(2, kind), ed_terrain_colours(1, kind),
                                                      ed_terrain_colours(0, kind))
                                                : vbBlack;
  Form5->SetHexColour(sel_x, sel_y, colour);
  Print_hex(sel_x, sel_y, 0);
  BlitPic1();
  Picture1->Refresh();
}

void MapEditorWindow::BlitPic1() {
  BitBlt(Picture1->Image(), 0, 0, ed_view_width_px, ed_view_height_px, ed_buffer_dc, ed_column_step, ed_row_step,
         SRCCOPY);
  Picture1->Refresh();
  // The jump map's own box shows which part of the map the view holds.
  if (jump_map_open == -1) DrawJumpMapViewRect();
}

void MapEditorWindow::BlueHex(int16_t x, int16_t y) {
  const int px = ed_hex_pixel(x, y, 0) - ed_column_step * ed_view_left;
  const int py = ed_hex_pixel(x, y, 1) - ed_row_step * ed_view_top;
  PaintMasked(Picture1->Image(), px, py, fx2m_dc, fx2_dc, kHighlightMarkerX);
  Picture1->Refresh();
}

void MapEditorWindow::mGrid_Click() {
  grid_on = static_cast<int16_t>(~grid_on);
  mGrid->SetChecked(grid_on == -1);
}

void MapEditorWindow::mGridSet_Click() { Form10->Show(vbModal); }

void MapEditorWindow::mHexSides_Click() {
  ed_hex_outlines_on = static_cast<int16_t>(~ed_hex_outlines_on);
  mHexSides->SetChecked(ed_hex_outlines_on == -1);
  mHexSides->SetCaption(ed_hex_outlines_on == -1 ? "Hex Outlines ON" : "Hex Outlines OFF");
  RedrawBuffers();
}

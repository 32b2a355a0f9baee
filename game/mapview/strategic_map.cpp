// The strategic map picture of the main map window: its base picture, the objective flags, the flag
// overlays and the unit marks of the display filter.

#include "game/mapview/strategic_map.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/map_set.h"
#include "game/data/move_modes.h"
#include "game/data/pictures.h"
#include "game/data/scenario_file.h"
#include "game/data/tables.h"
#include "game/data/world_map.h"
#include "game/purchase/purchase_lists.h"
#include "game/mapview/display_options_window.h"
#include "game/mapview/hex_drawing.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/mapview/strategic_marks.h"
#include "game/mapview/strategic_view_window.h"
#include "platform/draw/blit.h"
#include "platform/forms/message_box.h"
#include "platform/forms/picture_box.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"

namespace {

// Flag sizes of the three flag strips: nation n's flag lies at n times the width, row 0.
constexpr int kLargeFlagWidth = 21, kLargeFlagHeight = 14;
constexpr int kSmallFlagWidth = 20, kSmallFlagHeight = 13;
constexpr int kTinyFlagSize = 9;
// The supply depot class, marked with a smaller flag.
constexpr int kSupplyDepotClass = 18;

// The base picture as read from its file, kept between redraws: every redraw starts from it again.
struct BasePicture {
  bool held = false;         // a picture (or the black stand-in for a missing one) is held
  std::string path;          // the file it was read from
  int64_t modified = 0;      // the file's time when it was read
  int64_t length = 0;        // and its length
  int width = 0, height = 0; // the black stand-in's size, which follows the map
  Surface picture;           // the picture
  std::string reported;      // the file whose fault was named already
  int64_t generation = 0;    // counts the pictures held, so that a scaled copy knows its own is gone
};
BasePicture& Base() {
  static BasePicture base;
  return base;
}

// The base picture of the scenario's strategic map: read from its file when it changed. A missing or
// unreadable file is named once and stands as a black picture of one pixel per hex.
const Surface& BaseStrategicPicture() {
  BasePicture& base = Base();
  const std::string path = StrategicPicturePath();
  const int64_t modified = FileModifiedTime(path);
  const int64_t length = FileLength(path);
  const int width = map_max_x + 1, height = map_max_y + 1;
  if (base.held && base.path == path && base.modified == modified && base.length == length &&
      (modified != 0 || (base.width == width && base.height == height)))
    return base.picture;
  base.held = true;
  ++base.generation;
  base.path = path;
  base.modified = modified;
  base.length = length;
  base.width = width;
  base.height = height;
  Surface loaded;
  if (modified != 0 && loaded.Load(path)) {
    base.picture = std::move(loaded);
    return base.picture;
  }
  base.picture.Create(std::max(width, 1), std::max(height, 1));
  // A game without a picture named has none to miss.
  if (base.reported != path && !strategic_map_file.empty()) {
    base.reported = path;
    MsgBox(FileExists(path) ? loaded.LastError() : path + " not found.", vbOKOnly);
  }
  return base.picture;
}

// The strategic picture as the open view shows it: the picture given, scaled whole, kept until the
// picture or the scale changes.
struct ScaledPicture {
  const Surface* from = nullptr;  // the picture given
  int64_t generation = -1;        // the base picture's generation it was scaled from
  std::vector<uint8_t> bits;      // or the world window's picture, whose content changes in place
  std::vector<uint8_t> now;       // the world window's picture as it is now, read into kept storage
  int from_width = 0, from_height = 0, width = 0, height = 0;
  Surface picture;                // the picture scaled
};
ScaledPicture& Scaled() {
  static ScaledPicture scaled;
  return scaled;
}

// The `from_width` x `from_height` pixels at the top left of `given`, scaled to `width` x `height`:
// each hex takes the block of the scaled picture that its part of the given one becomes.
const Surface& ScaledStrategicPicture(const Surface& given, int from_width, int from_height, int width, int height) {
  ScaledPicture& scaled = Scaled();
  const bool base = &given == &Base().picture;
  // A world window's picture is drawn anew in place as the window moves: its content tells.
  if (!base) given.GetBitmapBits(scaled.now, 4);
  if (scaled.from == &given && scaled.from_width == from_width && scaled.from_height == from_height &&
      scaled.width == width && scaled.height == height &&
      (base ? scaled.generation == Base().generation : scaled.bits == scaled.now))
    return scaled.picture;
  scaled.from = &given;
  scaled.generation = base ? Base().generation : -1;
  if (base) scaled.bits.clear();
  else scaled.bits = scaled.now;
  scaled.from_width = from_width;
  scaled.from_height = from_height;
  scaled.width = width;
  scaled.height = height;
  scaled.picture.Create(std::max(width, 1), std::max(height, 1));
  StretchBlt(scaled.picture, 0, 0, width, height, given, 0, 0, from_width, from_height, SRCCOPY);
  return scaled.picture;
}

// Makes `picture` the strategic picture box's picture, at its size, with nothing drawn over it.
void ShowBasePicture(PictureBox& box, const Surface& picture) {
  box.PictureSurface() = picture;
  box.Move(0, 0, picture.Width(), picture.Height());
  box.Cls();
}

// A zoom step rounded to whole pixels, at least 1.
int WholePixels(float step) { return std::max(1, static_cast<int>(RoundHalfEven(step))); }

// The value of a per-hex table at (x, y), 0 off the table.
template <typename T>
int HexValue(const VbTable<T>& table, int x, int y, int layer) {
  if (table.Dimensions() != 3 || x < 0 || y < 0 || layer < 0 || x > table.Upper(1) || y > table.Upper(2) ||
      layer > table.Upper(3))
    return 0;
  return table(x, y, layer);
}

int MazeValue(int x, int y) {
  if (maze.Dimensions() != 2 || x < 0 || y < 0 || x > maze.Upper(1) || y > maze.Upper(2)) return 0;
  return maze(x, y);
}

int Field(int u, int field) { return unit_table(u, field); }

// Copies the w x h block of a flag strip at (sx, 0), scaled to tw x th, to (x, y).
void DrawFlagBlock(Surface& target, int x, int y, int tw, int th, const Surface& strip, int sx, int w, int h) {
  if (tw == w && th == h)
    BitBlt(target, x, y, w, h, strip, sx, 0, SRCCOPY);
  else
    StretchBlt(target, x, y, tw, th, strip, sx, 0, w, h, SRCCOPY);
}

// Nation n's large flag (21 x 14), scaled to w x h.
void DrawLargeFlag(Surface& target, int x, int y, int nation, int w = kLargeFlagWidth, int h = kLargeFlagHeight) {
  DrawFlagBlock(target, x, y, w, h, flag_strip_dc, kLargeFlagWidth * nation, kLargeFlagWidth, kLargeFlagHeight);
}

// The 21 x 14 block at column 20 n of the small-flag strip, scaled to w x h: the small flag with a
// sliver of the next one, as the secondary objectives have always been drawn.
void DrawSmallFlagBlock(Surface& target, int x, int y, int nation, int w, int h) {
  DrawFlagBlock(target, x, y, w, h, flag_strip02_dc, kSmallFlagWidth * nation, kLargeFlagWidth, kLargeFlagHeight);
}

// Nation n's small flag (20 x 13), scaled to w x h.
void DrawSmallFlag(Surface& target, int x, int y, int nation, int w, int h) {
  DrawFlagBlock(target, x, y, w, h, flag_strip02_dc, kSmallFlagWidth * nation, kSmallFlagWidth, kSmallFlagHeight);
}

// Nation n's side, 0 for a number outside the nation table.
int SideOfNation(int n) { return n >= 0 && n <= NationRecord.side.Upper() ? NationRecord.side(n) : 0; }

// The coarse point of a hex: the corner of the hex whose column and row are cut down to tens.
void CoarsePoint(int x, int y, int32_t& px, int32_t& py) { ZoomHexCorner(10 * (x / 10), 10 * (y / 10), px, py); }

// Draws unit u's icon, scaled to w x h, through its mask at (x, y); a unit facing east is mirrored.
void DrawUnitIcon(Surface& target, int x, int y, int w, int h, int u) {
  const int icon = unit_equipment(23, u);
  const int per_row = std::max(icons_per_row, 1);
  const int sx = (icon % per_row) * hex_width, sy = (icon / per_row) * hex_height;
  const bool mirrored = Field(u, UnitField::facing) == 1;
  const int source_x = mirrored ? sx + hex_width : sx;
  const int source_w = mirrored ? -hex_width : hex_width;
  StretchBlt(target, x, y, w, h, icons_mask_dc, source_x, sy, source_w, hex_height, SRCAND);
  StretchBlt(target, x, y, w, h, icons_dc, source_x, sy, source_w, hex_height, SRCPAINT);
}

// Marks of the default filter: own depots, every seen unit with its flag and icon, and the marks of
// other sides' units at the coarse points.
void DrawDefaultUnitMarks(Surface& image) {
  const int w = static_cast<int>(RoundHalfEven(zoom_column_step));
  const int h = static_cast<int>(RoundHalfEven(zoom_row_step));
  for (int u = 1; u <= unit_count; ++u) {
    const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    int32_t px = 0, py = 0;
    HexToPixelZoomed(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    const int nation = Field(u, UnitField::nation);
    const bool own = Field(u, UnitField::side) == current_side;
    const bool alive = Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= 0;
    if (own && alive && Field(u, UnitField::clss) == kSupplyDepotClass) DrawTinyFlag(image, px, py, nation, 6, 6);
    if (!alive) continue;
    const int seen = SightOfHex(1, static_cast<int16_t>(x), static_cast<int16_t>(y));
    if (seen == 1) {
      DrawTinyFlag(image, px, py, nation);
      if (w > 0 && h > 0) DrawUnitIcon(image, px, py, w, h, u);
    }
    if (own) continue;
    CoarsePoint(x, y, px, py);
    if (seen == 2) DrawContactMark(image, px, py);
    if (seen == 1) DrawTinyFlag(image, px, py, nation);
  }
}

}  // namespace

int ZoomColumnPixels() { return WholePixels(zoom_column_step); }

int ZoomRowPixels() { return WholePixels(zoom_row_step); }

void ZoomHexCorner(int x, int y, int32_t& px, int32_t& py) {
  // Hex numbers stood for pixels on the pictures of a pixel a hex; on a larger picture they would put
  // every mark into its top-left corner.
  px = x * ZoomColumnPixels();
  py = y * ZoomRowPixels();
}

void ZoomMarkerPoint(int16_t x, int16_t y, int32_t& px, int32_t& py) {
  HexToPixelZoomed(x, y, px, py);
  px += static_cast<int32_t>(RoundHalfEven(zoom_column_step)) / 2;
  py += static_cast<int32_t>(RoundHalfEven(zoom_row_step)) / 2;
}

void DrawTinyFlag(Surface& target, int x, int y, int nation, int w, int h) {
  DrawFlagBlock(target, x, y, w, h, flag_strip03_dc, kTinyFlagSize * nation, kTinyFlagSize, kTinyFlagSize);
}

void DrawContactMark(Surface& target, int x, int y) { BitBlt(target, x, y, 6, 6, target, 0, 0, BLACKNESS); }

std::string StrategicPicturePath() {
  const std::string path = GamePath(scenario_folder + strategic_map_file);
  if (FileExists(path) || map_file.empty()) return path;
  // The picture lies beside the map set, which may have been found in the other scenario folder.
  const std::string beside_map = GamePath(MapSetFolder(scenario_folder, map_file) + strategic_map_file);
  return FileExists(beside_map) ? beside_map : path;
}

void ForgetStrategicPicture() {
  // The scaled copy goes with its picture, so the generations may count afresh.
  Base() = BasePicture();
  Scaled() = ScaledPicture();
  ForgetViewBox();
}

void MainMapWindow::LoadStrategicMap() {
  const int columns = std::max<int>(map_max_x, 1), rows = std::max<int>(map_max_y, 1);
  // Every redraw starts from the plain picture: the main view's box of the marks goes with them.
  ForgetViewBox();
  // The picture given: the loaded world window's, a pixel a hex, or the scenario's from its file.
  const bool world = scenario_type == 2;
  const Surface& given = world ? world_picture_dc : BaseStrategicPicture();
  if (Form18.Loaded()) {
    // The open strategic view shows the whole picture given, scaled to the pixels a hex at which the
    // view shows the whole map, whatever the picture's own scale (the map editor saves a pixel a hex):
    // every mark, the view's frame and its clicks follow the picture at the scale it is drawn. The
    // picture is scaled when it or the view's scale changes, not at every redraw.
    const int cell = StrategicViewPixelsPerHex();
    ShowBasePicture(*Picture2, ScaledStrategicPicture(given, world ? columns : given.Width(),
                                                      world ? rows : given.Height(), cell * columns, cell * rows));
  } else if (world) {
    // The box takes the size the graphics set-up gave it; the loaded window's picture fills it.
    Picture2->Move(0, 0, columns, rows);
    BitBlt(Picture2->Image(), 0, 0, columns, rows, world_picture_dc, 0, 0, SRCCOPY);
    Picture2->FixImage();
  } else {
    ShowBasePicture(*Picture2, given);
  }
  // A map of one column or one row has nothing to divide by: its one pixel span is the whole picture.
  zoom_column_step = static_cast<float>(Picture2->ScaleWidth()) / static_cast<float>(columns);
  zoom_row_step = static_cast<float>(Picture2->ScaleHeight()) / static_cast<float>(rows);
}

void MainMapWindow::BlitObjs() {
  Surface& image = Picture2->Image();
  const int max_x = Picture2->ScaleWidth() - 7, max_y = Picture2->ScaleHeight() - 10;
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      const int kind = HexValue(control_map.Table(), x, y, 1);
      if (kind == 0) continue;
      int32_t px = 0, py = 0;
      ZoomMarkerPoint(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
      px = std::min<int32_t>(px, max_x);
      py = std::min<int32_t>(py, max_y);
      const int controller = HexValue(control_map.Table(), x, y, 0);
      if (kind > 1)
        DrawLargeFlag(image, px, py, controller);
      else
        DrawSmallFlagBlock(image, px, py, controller, 10, 6);
    }
}

void MainMapWindow::ZoomFlags(int16_t test) {
  LoadStrategicMap();
  Surface& image = Picture2->Image();
  auto objective = [](int k, int field) { return static_cast<int>(objectives(k, field)); };
  const int objective_rows = std::min<int>(objective_count, objectives.Upper(1));
  if (test == FlagOverlay::objectives) BlitObjs();
  for (int k = 1; k <= objective_rows && test < FlagOverlay::placement_hexes; ++k) {
    const int x = objective(k, ObjectiveField::x), y = objective(k, ObjectiveField::y);
    const int owner = objective(k, ObjectiveField::owner);
    const int home = objective(k, ObjectiveField::home_nation);
    const int controller = HexValue(control_map.Table(), x, y, 0);
    const int kind = HexValue(control_map.Table(), x, y, 1);
    int32_t px = 0, py = 0;
    ZoomMarkerPoint(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
    if (test == FlagOverlay::enemy_objectives) {
      const bool at_war = owner >= 0 && current_nation >= 0 && owner <= war_matrix.Upper(1) &&
                          current_nation <= war_matrix.Upper(2) && war_matrix(owner, current_nation) == 1;
      if (SideOfNation(owner) != current_side && at_war) DrawTinyFlag(image, px, py, owner);
    } else if (test == FlagOverlay::captured_home) {
      if (SideOfNation(home) != current_side || owner == home) continue;
      if (kind == 1)
        DrawSmallFlagBlock(image, px, py, controller, 16, 10);
      else
        DrawLargeFlag(image, px, py, controller, 16, 11);
    } else if (test == FlagOverlay::oil_resources && kind == 3) {
      DrawLargeFlag(image, px, py, controller, 18, 12);
    }
  }
  if (test == FlagOverlay::placement_hexes) {
    // The hexes a bought unit may go to are marked on the strategic view itself, over its picture.
    Surface& view = Form18->Image();
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y) {
        if (MazeValue(x, y) != 1) continue;
        int32_t px = 0, py = 0;
        ZoomMarkerPoint(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
        DrawSmallFlag(view, px, py, current_nation, 16, 10);
      }
    Form18->Refresh();
  }
  if (test >= 1) {
    const int home_code =
        test <= NationRecord.home_code.Upper() ? NationRecord.home_code(test) : static_cast<int>(test);
    // Primary objectives are drawn in both passes and secondary ones in the first only, so the
    // primary flags end on top.
    for (int pass = 1; pass <= 2; ++pass)
      for (int k = 1; k <= objective_rows; ++k) {
        if (objective(k, ObjectiveField::home_nation) != home_code) continue;
        const int x = objective(k, ObjectiveField::x), y = objective(k, ObjectiveField::y);
        const int kind = HexValue(control_map.Table(), x, y, 1);
        if (kind < pass) continue;
        const int controller = HexValue(control_map.Table(), x, y, 0);
        int32_t px = 0, py = 0;
        ZoomHexCorner(x, y, px, py);
        if (kind == 2) DrawLargeFlag(image, px, py, controller, 18, 12);
        if (kind == 1) DrawSmallFlag(image, px, py, controller, 18, 11);
      }
    for (int u = 1; u <= unit_count; ++u) {
      if (Field(u, UnitField::strength) <= 0 || Field(u, UnitField::status) < 0 || Field(u, UnitField::nation) != test)
        continue;
      const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
      if (SightOfHex(1, static_cast<int16_t>(x), static_cast<int16_t>(y)) != 1) continue;
      const int px = static_cast<int>(RoundHalfEven(x * static_cast<double>(zoom_column_step)));
      const int py = static_cast<int>(RoundHalfEven(y * static_cast<double>(zoom_row_step)));
      if (Field(u, UnitField::clss) == kSupplyDepotClass)
        DrawTinyFlag(image, px, py, test, 6, 6);
      else
        DrawTinyFlag(image, px, py, test);
    }
  }
  Picture2->FixImage();
  Picture2->Refresh();
}

void MainMapWindow::ZoomMap() {
  int16_t mode = display_filter;
  // Placing a bought unit shows where it may go, whatever the filter.
  if (new_unit_pending != 0 && free_purchase == 0) mode = FlagOverlay::placement_hexes;
  LoadStrategicMap();
  Surface& image = Picture2->Image();
  if (mode == FlagOverlay::placement_hexes) {
    for (int x = 0; x <= map_max_x; ++x)
      for (int y = 0; y <= map_max_y; ++y)
        if (MazeValue(x, y) == 1) {
          int32_t px = 0, py = 0;
          CoarsePoint(x, y, px, py);
          DrawTinyFlag(image, px, py, current_nation);
        }
    Picture2->FixImage();
  } else if (mode == DisplayFilter::normal || mode == DisplayFilter::core_units) {
    BlitObjs();
    DrawDefaultUnitMarks(image);
    Picture2->FixImage();
  } else if (mode >= DisplayFilter::unit_class && mode <= 399) {
    MarkUnitClass(static_cast<int16_t>(mode - DisplayFilter::unit_class));
  } else if (mode == DisplayFilter::air_units) {
    MarkAirOrNavalUnits(MoveMode::air);
  } else if (mode == DisplayFilter::naval_units) {
    MarkAirOrNavalUnits(MoveMode::naval);
  } else if (mode == DisplayFilter::ground_units) {
    MarkGroundUnits();
  } else if (mode >= DisplayFilter::unit_state && mode <= 599) {
    MarkUnitsInState();
  } else if (mode == DisplayFilter::division) {
    MarkDivision();
  } else if (mode == DisplayFilter::all_units) {
    MarkAllUnits();
  }
  if (display_filter > 0) ZoomOpt.Unload();
}

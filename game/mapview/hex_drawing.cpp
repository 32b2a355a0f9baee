#include "game/mapview/hex_drawing.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_info_file.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/pictures.h"
#include "game/data/reference_files.h"
#include "game/data/side_files.h"
#include "game/data/tables.h"
#include "game/fire/battle_markers.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/mapview/view_redraws.h"
#include "game/movement/hex_queries.h"
#include "platform/draw/blit.h"

namespace {

// Tiles and contours: 16 cells a row.
constexpr int kTilesPerRow = 16;
// Strength counters: 16 x 12 cells, 20 a row.
constexpr int kCounterWidth = 16;
constexpr int kCounterHeight = 12;
constexpr int kCountersPerRow = 20;
// Flags: 21 x 14 and 20 x 13 cells, nation n at n cells across.
constexpr int kFlagWidth = 21, kFlagHeight = 14;
constexpr int kSmallFlagWidth = 20, kSmallFlagHeight = 13;
// Silhouettes: a unit's mask shrunk into 30 x 25.
constexpr int kSilhouetteWidth = 30, kSilhouetteHeight = 25;
// The leader mark: this cell of the icon sheet.
constexpr int kLeaderIcon = 462;
// The counter row of a partly seen air stack: a row without nation.
constexpr int kUnknownCounterRow = 126;
// Unit classes the drawing tells apart.
constexpr int kFighterClass = 8, kTacticalBomberClass = 9, kLeaderClass = 20;
constexpr int kAirMoveMode = MoveMode::air;
// Equipment words of a unit's own copy.
constexpr int kCounterRowWord = 0, kMoveRateWord = 17, kIconWord = 23;
// Offsets inside a hex, fixed whatever the cell size.
constexpr int kCounterX = 22, kCounterY = 37;
constexpr int kSilhouetteX = 15, kGroundSilhouetteY = 16, kAirSilhouetteY = -7, kPartlySeenAirY = 5;
constexpr int kRaisedAirY = -10;

// Columns of the marker sheet.
namespace Marker {
enum : int { destroyed = 0, may_fire = 1, has_fired = 2, may_move = 3, has_moved = 4, primary = 5, frame = 7, oil = 8 };
}

template <class T>
bool InsideTable(const VbTable<T>& table, int i, int j) {
  return i >= 0 && j >= 0 && i <= table.Upper(1) && j <= table.Upper(2);
}

template <class T>
bool InsideTable(const VbTable<T>& table, int i, int j, int k) {
  return InsideTable(table, i, j) && k >= 0 && k <= table.Upper(3);
}

// A field of a unit, 0 for an index that names no unit.
int Field(int unit, int field) {
  return unit >= 0 && unit <= unit_table.Upper(1) && field <= unit_table.Upper(2) ? unit_table(unit, field) : 0;
}

// A word of a unit's equipment copy, 0 for an index that names no unit.
int EquipmentWord(int unit, int word) {
  return InsideTable(unit_equipment, word, unit) ? unit_equipment(word, unit) : 0;
}


// True when the w x h cell at (sx, sy) lies wholly on the sheet; a number from a map or equipment file
// that names a cell past the sheet draws nothing instead of reading beyond it.
bool CellOnSheet(const Surface& sheet, int sx, int sy, int w, int h) {
  return sx >= 0 && sy >= 0 && sx + w <= sheet.Width() && sy + h <= sheet.Height();
}

// While a pass draws hexes column by column, the bomb damage of the column drawn is read at its first
// need in one piece (the rows of the pass), where a read per hex would ask the file for a byte each.
// Outside a pass, or for a world's window (whose wrapped hexes lie apart in the file), a hex reads its
// own byte.
class ColumnBombDamage {
 public:
  // A pass over rows first_row..last_row of the columns it draws.
  explicit ColumnBombDamage(const HexRange& range)
      : first_row_(std::max(range.first_row, 0)), last_row_(range.last_row) {
    active_ = pass_ == nullptr && scenario_type != 2;
    if (active_) pass_ = this;
  }
  ~ColumnBombDamage() {
    if (active_) pass_ = nullptr;
  }
  ColumnBombDamage(const ColumnBombDamage&) = delete;
  ColumnBombDamage& operator=(const ColumnBombDamage&) = delete;

  // Sets bomb_damage to the damage of hex (x, y), as ReadBombDamage does.
  static void Read(int16_t x, int16_t y) {
    ColumnBombDamage* pass = pass_;
    if (pass == nullptr || y < pass->first_row_ || y > pass->last_row_ || x < 0) {
      ReadBombDamage(x, y);
      return;
    }
    if (pass->column_ != x) {
      pass->column_ = x;
      pass->bytes_ = ReadBombDamageBytes(BombDamageOffset(x, pass->first_row_), pass->last_row_ - pass->first_row_ + 1);
    }
    bomb_damage = static_cast<uint8_t>(pass->bytes_[static_cast<size_t>(y - pass->first_row_)]);
  }

 private:
  static inline ColumnBombDamage* pass_ = nullptr;
  bool active_ = false;
  int first_row_, last_row_;
  int column_ = -1;
  std::string bytes_;
};

// The origin of cell n of a sheet of `per_row` cells a row, or false when it lies off the sheet.
bool SheetCell(const Surface& sheet, int n, int per_row, int w, int h, int& sx, int& sy) {
  if (n < 0 || per_row < 1) return false;
  sx = (n % per_row) * w;
  sy = (n / per_row) * h;
  return CellOnSheet(sheet, sx, sy, w, h);
}

// A picture drawn through its mask: the mask ANDed (black where the picture goes), the picture ORed.
void DrawMasked(Surface& target, int x, int y, int w, int h, const Surface& picture, const Surface& mask, int sx,
                int sy) {
  MaskedPaint(target, x, y, w, h, mask, sx, sy, picture, sx, sy);
}

// Column n of the marker sheet, masked.
void DrawMarker(Surface& target, int px, int py, int column) {
  const int sx = column * hex_width;
  if (!CellOnSheet(fx_dc, sx, 0, hex_width, hex_height)) return;
  DrawMasked(target, px, py, hex_width, hex_height, fx_dc, fx_mask_dc, sx, 0);
}

// A nation's flag from a strip of `w` x `h` cells, copied at the flag offset.
void DrawFlag(Surface& target, int px, int py, const Surface& strip, int nation, int w, int h) {
  if (!CellOnSheet(strip, nation * w, 0, w, h)) return;
  BitBlt(target, px + flag_offset_x, py + flag_offset_y, w, h, strip, nation * w, 0, SRCCOPY);
}

// The icon cell of icon n, or false when the sheet has no such cell.
bool IconCell(int icon, int& sx, int& sy) {
  return SheetCell(icons_dc.Empty() ? icons_mask_dc : icons_dc, icon, icons_per_row, icon_width, icon_height, sx, sy);
}

// Icon n in full at (x, y); mirrored left to right when `mirrored`.
void DrawIcon(Surface& target, int x, int y, int icon, bool mirrored) {
  int sx = 0, sy = 0;
  if (!IconCell(icon, sx, sy)) return;
  if (!mirrored) {
    DrawMasked(target, x, y, icon_width, icon_height, icons_dc, icons_mask_dc, sx, sy);
    return;
  }
  // A negative source width reads the cell from its right edge.
  StretchBlt(target, x, y, icon_width, icon_height, icons_mask_dc, sx + icon_width, sy, -icon_width, icon_height,
             SRCAND);
  StretchBlt(target, x, y, icon_width, icon_height, icons_dc, sx + icon_width, sy, -icon_width, icon_height,
             SRCPAINT);
}

// A unit in full: its icon, mirrored when it faces the other way.
void DrawUnitFull(Surface& target, int unit, int x, int y) {
  DrawIcon(target, x, y, EquipmentWord(unit, kIconWord), Field(unit, UnitField::facing) == 1);
}

// A unit as a dark silhouette: its mask alone, shrunk into 30 x 25.
void DrawUnitSilhouette(Surface& target, int unit, int x, int y) {
  int sx = 0, sy = 0;
  if (!IconCell(EquipmentWord(unit, kIconWord), sx, sy)) return;
  const bool mirrored = Field(unit, UnitField::facing) == 1;
  StretchBlt(target, x, y, kSilhouetteWidth, kSilhouetteHeight, icons_mask_dc, mirrored ? sx + icon_width : sx, sy,
             mirrored ? -icon_width : icon_width, icon_height, SRCAND);
}

// The first unit of a hex chain, or 0 when the hex lies off the grid.
int ChainHead(const VbTable<int16_t>& stack, int x, int y) { return InsideTable(stack, x, y) ? stack(x, y) : 0; }

// Calls draw(unit) for every unit of a chain from its head on; a damaged chain is left after
// unit_count steps or at a link that names no unit.
template <class Draw>
void WalkChain(int head, Draw&& draw) {
  int unit = head;
  for (int steps = 0; IsUnit(unit) && steps < unit_count; ++steps) {
    draw(unit);
    unit = Field(unit, UnitField::next_unit);
  }
}

// The picture a unit's drawing lays down, as one number: its icon and whether it is mirrored. Units of
// one picture draw the same pixels, in full or as a silhouette.
int PictureOf(int unit) {
  return 2 * EquipmentWord(unit, kIconWord) + (Field(unit, UnitField::facing) == 1 ? 1 : 0);
}

// Keeps, of a sequence of unit drawings at one place, the drawings that show: the last one of each
// picture, in the sequence's order. Each picture goes on through its mask (each pixel ANDed with the mask, then ORed
// with the picture), so a picture laid again covers every pixel it set before whatever came between, and
// only its last drawing shows: the hex looks as if every drawing were made, at the cost of the pictures
// it shows, however many units its chain holds.
void KeepDrawingsThatShow(std::vector<int>& drawings) {
  std::vector<int> kept;  // from the last drawing back, one a picture
  for (auto unit = drawings.rbegin(); unit != drawings.rend(); ++unit)
    if (std::none_of(kept.begin(), kept.end(), [&](int k) { return PictureOf(k) == PictureOf(*unit); }))
      kept.push_back(*unit);
  drawings.assign(kept.rbegin(), kept.rend());
}

// Draws every unit of the stack of head H (its own chain, at its own hex) whose spotting does not hide
// it, then H once more on top when others lie under it (only the drawings that show are made); returns
// the summed strength of the drawn units.
template <class Draw>
int DrawStack(int head, bool air, Draw&& draw) {
  const VbTable<int16_t>& stack = air ? air_stack : ground_stack.Table();
  std::vector<int> drawings;
  int sum = 0;
  WalkChain(ChainHead(stack, Field(head, UnitField::mapx), Field(head, UnitField::mapy)), [&](int unit) {
    if (Field(unit, UnitField::spotted) < 0) return;
    drawings.push_back(unit);
    sum += Field(unit, UnitField::strength);
  });
  if (Field(head, UnitField::next_unit) >= 1 && Field(head, UnitField::spotted) >= 0) drawings.push_back(head);
  KeepDrawingsThatShow(drawings);
  for (int unit : drawings) draw(unit);
  return sum;
}

// The strength counter for sum s in counter row `row`. The sheet holds 20 counters a row: a larger sum
// shows the last one, and a row past the sheet shows none.
void DrawCounter(Surface& target, int px, int py, int sum, int row) {
  if (sum < 1) return;
  const int sx = (std::min(sum, kCountersPerRow) - 1) * kCounterWidth, sy = row * kCounterHeight;
  if (!CellOnSheet(counters_dc, sx, sy, kCounterWidth, kCounterHeight)) return;
  BitBlt(target, px + kCounterX, py + kCounterY, kCounterWidth, kCounterHeight, counters_dc, sx, sy, SRCCOPY);
}

// The counter of a stack head: its nation's counter row, the core row below it for core units.
void DrawHeadCounter(Surface& target, int px, int py, int sum, int head) {
  DrawCounter(target, px, py, sum, EquipmentWord(head, kCounterRowWord) + Field(head, UnitField::core));
}

// The fire and move marks of a stack head of the side to move.
void DrawHeadMarks(Surface& target, int px, int py, int head) {
  if (Field(head, UnitField::side) != current_side) return;
  const bool cannot_fire = Field(head, UnitField::ammo) <= 0 || Field(head, UnitField::fired) != 0;
  DrawMarker(target, px, py, cannot_fire ? Marker::has_fired : Marker::may_fire);
  DrawMarker(target, px, py, Field(head, UnitField::moved) != 0 ? Marker::has_moved : Marker::may_move);
}

// The computer flag of a side: 0 played by a person.
int ComputerFlag(int side) {
  return side >= 0 && side <= SideRecord.computer.Upper() ? SideRecord.computer(side) : 0;
}

// The terrain tile of the range view: dark beyond the current unit's reach; red where an aircraft could
// reach the hex but not fly back to an airfield or a carrier with room. The flight out costs the hex's
// reach or half the move rate, whichever is more; the whole move rate once the aircraft has fired this
// turn.
const Surface& RangeTileSheet(int16_t x, int16_t y, int ground) {
  const int reach = InsideTable(maze, x, y) ? maze(x, y) : 0;
  if (reach < 1 || reach > range_limit) return dark_tile_dc[static_cast<size_t>(ground)];
  const Surface& light = light_tile_dc[static_cast<size_t>(ground)];
  if (!IsUnit(cur_unit) || Field(cur_unit, UnitField::move_mode) != kAirMoveMode) return light;
  const int rate = Field(cur_unit, UnitField::move_rate);
  const bool whole_rate = Field(cur_unit, UnitField::fired) == 1;
  const int spent = std::max(reach, whole_rate ? rate : rate / 2);
  const int fuel = Field(cur_unit, UnitField::fuel);
  int16_t airfield = 0;
  int distance = NearestOwnAirfield(x, y, airfield);
  const int unit_class = Field(cur_unit, UnitField::clss);
  if ((unit_class == kFighterClass || unit_class == kTacticalBomberClass) && distance > fuel - spent + 1) {
    int16_t carrier = 0;
    const int side = Field(cur_unit, UnitField::side);
    distance = std::min<int>(distance, NearestCarrierWithRoom(static_cast<int16_t>(side), x, y, carrier));
  }
  return distance > fuel - spent + 1 && distance > 1 ? red_tile_dc : light;
}

// Layer 1: the terrain tile of `sheet`, through the hex mask, into `buffer`. A tile number past the sheet
// leaves the hex's black shape alone.
void DrawTerrainTile(Surface& buffer, const Surface& sheet, int16_t x, int16_t y, int px, int py) {
  int sx = 0, sy = 0;
  if (!SheetCell(sheet, tile_map(x, y), kTilesPerRow, hex_width, hex_height, sx, sy))
    BitBlt(buffer, px, py, hex_width, hex_height, hex_mask_dc, 0, 0, SRCAND);
  else
    MaskedPaint(buffer, px, py, hex_width, hex_height, hex_mask_dc, 0, 0, sheet, sx, sy);
}

// Layer 2: the contour overlay, into both buffers.
void DrawContours(int16_t x, int16_t y, int px, int py) {
  const int contour = InsideTable(contour_map, x, y) ? contour_map(x, y) : 0;
  int sx = 0, sy = 0;
  if (contour == 0 || !SheetCell(contour_dc, contour, kTilesPerRow, hex_width, hex_height, sx, sy)) return;
  for (Surface* buffer : {&range_buffer_dc, &map_buffer_dc})
    DrawMasked(*buffer, px, py, hex_width, hex_height, contour_dc, contour_mask_dc, sx, sy);
}

// Layer 3: wrecks and craters that fire left on the hex, every one in list order, into both buffers.
void DrawBattleMarkers(int16_t x, int16_t y, int px, int py) {
  ForEachBattleMarkerAt(x, y, [&](int16_t kind) {
    const int sx = kind * icon_width;
    if (!CellOnSheet(casualties_dc, sx, 0, icon_width, 2 * icon_height)) return;
    // Masks (top row) before pictures (second row), in the range buffer first.
    BitBlt(range_buffer_dc, px, py, icon_width, icon_height, casualties_dc, sx, 0, SRCAND);
    BitBlt(map_buffer_dc, px, py, icon_width, icon_height, casualties_dc, sx, 0, SRCAND);
    BitBlt(range_buffer_dc, px, py, icon_width, icon_height, casualties_dc, sx, icon_height, SRCPAINT);
    BitBlt(map_buffer_dc, px, py, icon_width, icon_height, casualties_dc, sx, icon_height, SRCPAINT);
  });
}

// Layer 4: the controller's flag and the objective marker; a destroyed hex shows its marker instead.
void DrawControl(Surface& target, int16_t x, int16_t y, int px, int py) {
  const int controller = control_map(x, y, 0);
  if (controller == 0) return;
  ColumnBombDamage::Read(x, y);
  if (bomb_damage >= 200) {
    DrawMarker(target, px, py, Marker::destroyed);
    return;
  }
  switch (control_map(x, y, 1)) {
    case 1:  // secondary objective
      DrawFlag(target, px, py, flag_strip02_dc, controller, kSmallFlagWidth, kSmallFlagHeight);
      break;
    case 2:  // primary objective
      DrawFlag(target, px, py, flag_strip_dc, controller, kFlagWidth, kFlagHeight);
      DrawMarker(target, px, py, Marker::primary);
      break;
    case 3:  // oil resource
      DrawMarker(target, px, py, Marker::oil);
      DrawFlag(target, px, py, flag_strip_dc, controller, kFlagWidth, kFlagHeight);
      break;
    default:  // no objective, a deployment mark or an unknown kind
      break;
  }
}

// Layer 5: railway hexsides darken the hex toward each direction with a railroad link.
void DrawRailways(Surface& target, int16_t x, int16_t y, int px, int py) {
  constexpr int kRailroad = 2;
  for (int direction = 1; direction <= 6; ++direction)
    if (terrain_map(x, y, direction) == kRailroad)
      BitBlt(target, px, py, hex_width, hex_height, hexside_mask_dc, (direction - 1) * hex_width, 0, SRCAND);
}

// Layer 6: the stacks, by which heads are present and which layer is active.
void DrawStacks(Surface& target, int px, int py, int air, int ground) {
  auto full_at = [&](int x, int y) { return [&target, x, y](int unit) { DrawUnitFull(target, unit, x, y); }; };
  auto silhouette_at = [&](int x, int y) {
    return [&target, x, y](int unit) { DrawUnitSilhouette(target, unit, x, y); };
  };
  if (air == 0 || ground == 0) {
    const int head = air != 0 ? air : ground;
    const int sum = DrawStack(head, air != 0, full_at(px, py));
    DrawHeadCounter(target, px, py, sum, head);
    DrawHeadMarks(target, px, py, head);
  } else if (cur_layer_air == -1) {
    DrawStack(ground, false, silhouette_at(px + kSilhouetteX, py + kGroundSilhouetteY));
    const int sum = DrawStack(air, true, full_at(px, py + kRaisedAirY));
    // The counter keeps its place while the air icons are raised.
    DrawHeadCounter(target, px, py, sum, air);
    DrawHeadMarks(target, px, py, air);
  } else {
    const int sum = DrawStack(ground, false, full_at(px, py));
    DrawHeadCounter(target, px, py, sum, ground);
    DrawHeadMarks(target, px, py, ground);
    DrawStack(air, true, silhouette_at(px + kSilhouetteX, py + kAirSilhouetteY));
  }
}

// Layer 7: a leader mark for every leader of the hex's ground chain, hidden or not, never mirrored. The
// marks are one picture at one place, so a hex of many leaders shows what one mark draws.
void DrawLeaderMarks(Surface& target, int16_t x, int16_t y, int px, int py) {
  bool leader = false;
  WalkChain(ChainHead(ground_stack.Table(), x, y), [&](int unit) { leader = leader || Field(unit, UnitField::clss) == kLeaderClass; });
  if (leader) DrawIcon(target, px, py, kLeaderIcon, false);
}

// Layer 8: an air stack in sight but not revealed: its head's silhouette and the summed strength of
// the whole chain on a counter without nation.
void DrawPartlySeenAir(Surface& target, int16_t x, int16_t y, int px, int py, int air) {
  DrawUnitSilhouette(target, air, px + kSilhouetteX, py + kPartlySeenAirY);
  int sum = 0;
  WalkChain(ChainHead(air_stack, x, y), [&](int unit) { sum += Field(unit, UnitField::strength); });
  // The plain row lies past the counter sheet the scenario builds; its generic rows stand in for it.
  int row = kUnknownCounterRow + Field(air, UnitField::core);
  if ((row + 1) * kCounterHeight > counters_dc.Height()) row = Field(air, UnitField::core);
  DrawCounter(target, px, py, sum, row);
}

// Layer 9: the frame around the current unit's hex, while no computer move runs.
void DrawSelectionFrame(Surface& target, int16_t x, int16_t y, int px, int py) {
  if (computer_busy != 0 || !IsUnit(cur_unit)) return;
  if (Field(cur_unit, UnitField::mapx) == x && Field(cur_unit, UnitField::mapy) == y)
    DrawMarker(target, px, py, Marker::frame);
}

// Layer 10: one status mark when a unit of the ground chain is pinned, broken or immobilized.
void DrawStatusMark(Surface& target, int16_t x, int16_t y, int px, int py) {
  bool marked = false;
  WalkChain(ChainHead(ground_stack.Table(), x, y), [&](int unit) {
    if (marked) return;
    if (Field(unit, UnitField::morale_state) > 0 || EquipmentWord(unit, kMoveRateWord) < 0) {
      DrawMarker(target, px, py, Marker::destroyed);
      marked = true;
    }
  });
}

// The ground condition the hex's tiles are drawn in (0..2): its own under per-hex weather.
int HexGroundCondition(int16_t x, int16_t y) {
  int condition = ground_condition;
  if (Weather_Rules == 1 && InsideTable(weather_map, x, y)) condition = weather_map(x, y) >> 3;
  return std::clamp(condition, 0, 2);
}

// The control layer of the range view: a destroyed hex is marked only while an aircraft is picked up,
// objectives keep their flags on a destroyed hex (but for the oil flag), and ground held by a nation not
// allied with the picked-up unit's shows that nation's small flag.
void DrawRangeControl(Surface& target, int16_t x, int16_t y, int px, int py) {
  constexpr int kTinyFlag = 9;
  ColumnBombDamage::Read(x, y);
  const bool destroyed = bomb_damage >= 200;
  if (destroyed && IsUnit(cur_unit) && Field(cur_unit, UnitField::surface_or_air) == 1)
    DrawMarker(target, px, py, Marker::destroyed);
  const int controller = control_map(x, y, 0);
  if (controller == 0) return;
  switch (control_map(x, y, 1)) {
    case 1:
      DrawFlag(target, px, py, flag_strip02_dc, controller, kSmallFlagWidth, kSmallFlagHeight);
      break;
    case 2:
      DrawFlag(target, px, py, flag_strip_dc, controller, kFlagWidth, kFlagHeight);
      DrawMarker(target, px, py, Marker::primary);
      break;
    case 3:
      DrawMarker(target, px, py, Marker::oil);
      if (!destroyed) DrawFlag(target, px, py, flag_strip_dc, controller, kFlagWidth, kFlagHeight);
      break;
    default: {
      const int nation = IsUnit(cur_unit) ? Field(cur_unit, UnitField::nation) : 0;
      const bool allied = InsideTable(alliance_matrix, controller, nation) && alliance_matrix(controller, nation) != 0;
      if (!allied) DrawFlag(target, px, py, flag_strip03_dc, controller, kTinyFlag, kTinyFlag);
      break;
    }
  }
}

}  // namespace

void PrintRangeHex(int16_t x, int16_t y) {
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y || !InsideTable(hex_pixel, x, y, 1)) return;
  int32_t px = 0, py = 0;
  HexBufferPosition(x, y, px, py);
  const int air = ChainHead(air_stack, x, y);
  int ground = ChainHead(ground_stack.Table(), x, y);
  const bool any_stack = air != 0 || ground != 0;
  if (ground != 0 && Field(ground, UnitField::side) != current_side && Field(ground, UnitField::spotted) == 0)
    ground = 0;
  const int condition = HexGroundCondition(x, y);
  Surface& target = range_buffer_dc;

  DrawTerrainTile(target, RangeTileSheet(x, y, condition), x, y, px, py);
  DrawContours(x, y, px, py);
  DrawBattleMarkers(x, y, px, py);
  DrawRangeControl(target, x, y, px, py);
  DrawRailways(target, x, y, px, py);
  if (!any_stack || terrain_only == 1) return;

  if (air != 0 || ground != 0) {
    const UnitView view =
        UnitViewOfHex(SightOfHex(1, x, y), SightOfHex(0, x, y), ComputerFlag(current_side), air != 0, ground != 0);
    if (view == UnitView::kNothing) return;
    if (view == UnitView::kStacks) DrawStacks(target, px, py, air, ground);
    else if (view == UnitView::kPartlySeenAir) DrawPartlySeenAir(target, x, y, px, py, air);
  }
  if (IsUnit(cur_unit) && Field(cur_unit, UnitField::mapx) == x && Field(cur_unit, UnitField::mapy) == y)
    DrawMarker(target, px, py, Marker::frame);
}

uint8_t SightOfHex(int layer, int16_t x, int16_t y) {
  return InsideTable(recon_map, layer, x, y) ? recon_map(layer, x, y) : 0;
}

UnitView UnitViewOfHex(int seen_now, int seen_copy, int computer, bool has_air, bool has_ground) {
  if (seen_now == 0 && computer == 0) return UnitView::kNothing;
  if (computer > 0 && seen_copy == 0) return UnitView::kNothing;
  if (!has_air && !has_ground) return UnitView::kNothing;
  if (seen_now == 1) return UnitView::kStacks;
  if (seen_now == 2 && has_air) return UnitView::kPartlySeenAir;
  return UnitView::kFramesOnly;
}

void PrintHex(int16_t x, int16_t y, int16_t z) {
  // The range view has one picture however it comes to be drawn: whole, hex by hex as a unit is picked
  // up, a strip at a time as it scrolls, or one hex as a unit walks; a redraw changes nothing of it.
  if (z == HexTarget::range) return PrintRangeHex(x, y);
  if (x < 0 || y < 0 || x > map_max_x || y > map_max_y || !InsideTable(hex_pixel, x, y, 1)) return;
  int32_t px = 0, py = 0;
  HexBufferPosition(x, y, px, py);

  int air = ChainHead(air_stack, x, y);
  int ground = ChainHead(ground_stack.Table(), x, y);
  // An enemy ground stack that has not been spotted is not drawn.
  if (ground != 0 && Field(ground, UnitField::side) != current_side && Field(ground, UnitField::spotted) == 0)
    ground = 0;
  const int ground_condition_here = HexGroundCondition(x, y);

  if (z == HexTarget::normal) {
    const bool seen = ComputerFlag(current_side) != 0 || SightOfHex(1, x, y) == 1;
    const size_t g = static_cast<size_t>(ground_condition_here);
    DrawTerrainTile(map_buffer_dc, seen ? light_tile_dc[g] : dark_tile_dc[g], x, y, px, py);
  }
  DrawContours(x, y, px, py);
  DrawBattleMarkers(x, y, px, py);
  if (draw_dc == nullptr) return;
  Surface& target = *draw_dc;
  DrawControl(target, x, y, px, py);
  DrawRailways(target, x, y, px, py);
  if (terrain_only == 1) return;

  const UnitView view =
      UnitViewOfHex(SightOfHex(1, x, y), SightOfHex(0, x, y), ComputerFlag(current_side), air != 0, ground != 0);
  if (view == UnitView::kNothing) return;
  if (view == UnitView::kStacks) {
    DrawStacks(target, px, py, air, ground);
    DrawLeaderMarks(target, x, y, px, py);
  } else if (view == UnitView::kPartlySeenAir) {
    DrawPartlySeenAir(target, x, y, px, py, air);
  }
  DrawSelectionFrame(target, x, y, px, py);
  DrawStatusMark(target, x, y, px, py);
}

void DrawHexes(const HexRange& range, int16_t z) {
  draw_dc = z == HexTarget::range ? &range_buffer_dc : &map_buffer_dc;
  const ColumnBombDamage damage(range);
  for (int x = range.first_column; x <= range.last_column; ++x)
    for (int y = range.first_row; y <= range.last_row; ++y) {
      PrintHex(static_cast<int16_t>(x), static_cast<int16_t>(y), z);
      ++view_hexes_drawn;
    }
}

void DrawHexMarker(Surface& target, int px, int py, int column) { DrawMarker(target, px, py, column); }

BufferArea HexPaintArea() {
  // Every layer's picture and offset: the tile and marks fill the cell, icons and wrecks the icon cell
  // (the air icons raised over a ground stack), silhouettes and the counter lie inside, the flag where
  // the flag offsets put it.
  BufferArea area;
  area.left = std::min(0, static_cast<int>(flag_offset_x));
  area.top = std::min({kRaisedAirY, kAirSilhouetteY, static_cast<int>(flag_offset_y)});
  area.right = std::max({static_cast<int>(hex_width), static_cast<int>(icon_width), kCounterX + kCounterWidth,
                         kSilhouetteX + kSilhouetteWidth, flag_offset_x + kFlagWidth});
  area.bottom = std::max({static_cast<int>(hex_height), kRaisedAirY + icon_height, static_cast<int>(icon_height),
                          kCounterY + kCounterHeight, kGroundSilhouetteY + kSilhouetteHeight,
                          flag_offset_y + kFlagHeight});
  return area;
}

void DrawViewHexes(const HexRange& range, const BufferArea& within) {
  const int16_t z = show_range_buffer == -1 ? HexTarget::range : show_range_buffer == 0 ? HexTarget::normal : -1;
  if (z == -1) return;
  draw_dc = z == HexTarget::range ? &range_buffer_dc : &map_buffer_dc;
  const BufferArea paint = HexPaintArea();
  const ColumnBombDamage damage(range);
  for (int x = range.first_column; x <= range.last_column; ++x)
    for (int y = range.first_row; y <= range.last_row; ++y) {
      // Where the hex lies in the buffer (as its pixel origin gives it, table or not).
      int32_t px = 0, py = 0;
      HexToPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), px, py);
      px -= (view_left - 1) * column_step;
      py -= (view_top - 1) * row_step;
      if (px + paint.right <= within.left || px + paint.left >= within.right || py + paint.bottom <= within.top ||
          py + paint.top >= within.bottom)
        continue;
      PrintHex(static_cast<int16_t>(x), static_cast<int16_t>(y), z);
      ++view_hexes_drawn;
    }
}

void RedrawViewArea(BufferArea area) {
  Surface* shown = ShownBuffer();
  if (shown == nullptr) return;
  auto clip = [](BufferArea a) {
    a.left = std::max(a.left, 0), a.top = std::max(a.top, 0);
    a.right = std::min(a.right, buffer_width), a.bottom = std::min(a.bottom, buffer_height);
    return a;
  };
  area = clip(area);
  if (area.right <= area.left || area.bottom <= area.top) return;
  // The hexes drawn for the area paint at most one hex's paint beyond it: that much is kept aside and
  // put back, so that only the area changes.
  const BufferArea paint = HexPaintArea();
  const int across = paint.right - paint.left, down = paint.bottom - paint.top;
  const BufferArea kept = clip({area.left - across, area.top - down, area.right + across, area.bottom + down});
  Surface saved(kept.right - kept.left, kept.bottom - kept.top);
  BitBlt(saved, 0, 0, saved.Width(), saved.Height(), *shown, kept.left, kept.top, SRCCOPY);
  BitBlt(*shown, area.left, area.top, area.right - area.left, area.bottom - area.top, *shown, 0, 0, BLACKNESS);
  DrawViewHexes(VisibleHexRange(), area);
  auto put_back = [&](const BufferArea& part) {
    if (part.right <= part.left || part.bottom <= part.top) return;
    BitBlt(*shown, part.left, part.top, part.right - part.left, part.bottom - part.top, saved, part.left - kept.left,
           part.top - kept.top, SRCCOPY);
  };
  put_back({kept.left, kept.top, kept.right, area.top});
  put_back({kept.left, area.bottom, kept.right, kept.bottom});
  put_back({kept.left, area.top, area.left, area.bottom});
  put_back({area.right, area.top, kept.right, area.bottom});
}

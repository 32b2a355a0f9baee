#include "game/movement/line_of_sight.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <string>
#include <vector>

#include "game/commands/game_messages.h"
#include "game/commands/main_map_window.h"
#include "game/data/hex_info_file.h"
#include "game/mapview/hex_geometry.h"
#include "game/mapview/map_view.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "game/movement/human_move.h"
#include "game/movement/zones_of_control.h"

int16_t los_hindrance = 0;

namespace {

constexpr int kLeaderClass = 20;
// A unit stronger than this hinders the view past its hex.
constexpr int kHinderingStrength = 3;
// `terrain_los` of a terrain that raises its hex one level.
constexpr int kRaisingTerrain = 255;
constexpr int16_t kBlocked = 255;
constexpr int32_t kWhite = 0xFFFFFF;

int Field(int u, int field) { return unit_table(u, field); }

// a / b rounded to the nearest whole number, an exact half to the even one (b > 0).
int64_t RoundedQuotient(int64_t a, int64_t b) {
  int64_t q = a / b, r = a % b;
  if (r < 0) {
    r += b;
    --q;
  }
  if (2 * r > b || (2 * r == b && (q & 1) != 0)) ++q;
  return q;
}

// The hex whose box holds map pixel (px, py), without the clamp to the map (px, py not negative).
void PixelToUnclampedHex(int64_t px, int64_t py, int& x, int& y) {
  x = column_step > 0 ? static_cast<int>(px / column_step) : 0;
  if (IsEvenColumn(x)) py -= row_step / 2;
  y = row_step > 0 ? static_cast<int>(py / row_step) : 0;
}

// The pixel line between the centres of two hexes: point i of n lies i / n of the way, computed exactly
// and rounded to whole pixels. Coordinates are kept doubled so that a centre half a pixel off the grid
// (an odd cell size) stays exact.
struct SightLine {
  int64_t x2 = 0, y2 = 0;  // the observer's centre, doubled
  int64_t dx = 0, dy = 0;  // the pixel distance to the target's centre
  int64_t steps = 0;       // n: the larger of |dx| and |dy|

  SightLine(int x1, int y1, int x2_hex, int y2_hex) {
    int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    HexToPixel(static_cast<int16_t>(x1), static_cast<int16_t>(y1), px1, py1);
    HexToPixel(static_cast<int16_t>(x2_hex), static_cast<int16_t>(y2_hex), px2, py2);
    x2 = 2 * static_cast<int64_t>(px1) + hex_width;
    y2 = 2 * static_cast<int64_t>(py1) + hex_height;
    dx = static_cast<int64_t>(px2) - px1;
    dy = static_cast<int64_t>(py2) - py1;
    steps = std::max(std::llabs(dx), std::llabs(dy));
  }
  // Point i in whole pixels.
  void Point(int64_t i, int64_t& px, int64_t& py) const {
    px = RoundedQuotient(x2 * steps + 2 * i * dx, 2 * steps);
    py = RoundedQuotient(y2 * steps + 2 * i * dy, 2 * steps);
  }
};

// Calls visit(x, y) for each hex the line from (x1, y1) to (x2, y2) enters, in order, up to (not with)
// the target; a visit that returns true ends the walk. `clamp` keeps every hex on the map as the
// pixel-to-hex rule does; `plot(px, py)` receives every point of the line.
template <class Visit, class Plot>
void WalkSightLine(int x1, int y1, int x2, int y2, bool clamp, Visit&& visit, Plot&& plot) {
  const SightLine line(x1, y1, x2, y2);
  int cx = x1, cy = y1;
  for (int64_t i = 1; i <= line.steps; ++i) {
    int64_t px = 0, py = 0;
    line.Point(i, px, py);
    plot(px, py);
    int hx = 0, hy = 0;
    PixelToUnclampedHex(px, py, hx, hy);
    if (clamp) {
      hx = std::clamp<int>(hx, 0, std::max<int>(map_max_x, 0));
      hy = std::clamp<int>(hy, 0, std::max<int>(map_max_y, 0));
    }
    if (hx == cx && hy == cy) continue;
    cx = hx;
    cy = hy;
    if (hx == x2 && hy == y2) return;
    if (visit(hx, hy)) return;
  }
}

// The sight height of a hex: its elevation, one level more for raising terrain.
int SightHeight(int x, int y) {
  const int terrain = terrain_map(x, y, 0);
  const bool raised = terrain >= 0 && terrain <= terrain_los.Upper() && terrain_los(terrain) == kRaisingTerrain;
  return elevation_map(x, y) - 127 + (raised ? 1 : 0);
}

// True when the first unit of the hex's ground chain that is no leader is strong enough to hinder.
bool HindersView(int x, int y) {
  bool strong = false;
  AnyUnitInChain(ground_stack(x, y), [&](int u) {
    if (Field(u, UnitField::clss) == kLeaderClass) return false;
    strong = Field(u, UnitField::strength) > kHinderingStrength;
    return true;
  });
  return strong;
}

// The height of the line of sight d hexes from the observer: h0 + d x slope, in single precision.
bool AboveLine(int height, int h0, float slope, int d) {
  return static_cast<float>(height) > static_cast<float>(h0) + static_cast<float>(d) * slope;
}

float SightSlope(int h0, int h1, int distance) {
  return static_cast<float>(h1 - h0) / static_cast<float>(distance);
}

// The plain trace of the rule, read straight from the map: the hindrance of the line (255 blocked).
template <class Plot>
int16_t TraceSightLine(int x1, int y1, int x2, int y2, Plot&& plot) {
  const int distance = HexDistance(x1, y1, x2, y2);
  if (distance < 2) return 0;
  const int h0 = elevation_map(x1, y1) - 127, h1 = elevation_map(x2, y2) - 127;
  const float slope = SightSlope(h0, h1, distance);
  int16_t hindrance = 0;
  bool blocked = false;
  WalkSightLine(x1, y1, x2, y2, true, [&](int hx, int hy) {
    if (AboveLine(SightHeight(hx, hy), h0, slope, HexDistance(x1, y1, hx, hy))) {
      blocked = true;
      return true;
    }
    if (HindersView(hx, hy)) ++hindrance;
    return false;
  }, plot);
  return blocked ? kBlocked : hindrance;
}

// The sight rebuild's fast trace. The hexes a line crosses depend only on the offset from observer to
// target and on the parities of the observer's column and row (a shift by two columns or two rows moves
// every pixel of the line by an even number, which neither the division into hexes nor the rounding of
// halves to even can tell apart). So the crossed hexes of every offset within a spotting radius are
// worked out once for the hex geometry, with their distances, and a trace walks that short list over
// per-hex heights and hindrance flags taken at the start of the rebuild. A line that would cross the
// map's edge, where the pixel-to-hex rule clamps, is traced the plain way.
class CrossedHexTable {
 public:
  struct Crossed {
    int16_t dx, dy, distance;
  };
  struct Offsets {
    std::vector<Crossed> hexes;
    int min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    bool made = false;
  };

  // The table of the current hex geometry, covering offsets up to `radius` columns and rows.
  static CrossedHexTable& For(int radius) {
    static CrossedHexTable table;
    const std::array<int32_t, 4> geometry = {column_step, row_step, hex_width, hex_height};
    if (table.geometry_ != geometry || table.radius_ < radius) {
      const int kept = table.geometry_ == geometry ? table.radius_ : 0;
      table.geometry_ = geometry;
      table.radius_ = std::max(radius, kept);
      table.offsets_.assign(4 * static_cast<size_t>(2 * table.radius_ + 1) * static_cast<size_t>(2 * table.radius_ + 1),
                            Offsets{});
    }
    return table;
  }

  const Offsets& Line(int column_parity, int row_parity, int dx, int dy) {
    const size_t side = static_cast<size_t>(2 * radius_ + 1);
    Offsets& line = offsets_[(static_cast<size_t>(column_parity * 2 + row_parity) * side +
                              static_cast<size_t>(dy + radius_)) * side + static_cast<size_t>(dx + radius_)];
    if (!line.made) Make(line, column_parity, row_parity, dx, dy);
    return line;
  }

  int Radius() const { return radius_; }

 private:
  static void Make(Offsets& line, int column_parity, int row_parity, int dx, int dy) {
    // A model observer far enough from the pixel origin that no point of the line is negative.
    const int margin = 2 * (std::abs(dx) + std::abs(dy) + 2);
    const int ox = margin + column_parity, oy = margin + row_parity;
    WalkSightLine(ox, oy, ox + dx, oy + dy, false, [&](int hx, int hy) {
      line.hexes.push_back({static_cast<int16_t>(hx - ox), static_cast<int16_t>(hy - oy),
                            static_cast<int16_t>(HexDistance(ox, oy, hx, hy))});
      return false;
    }, [](int64_t, int64_t) {});
    for (const Crossed& c : line.hexes) {
      line.min_x = std::min<int>(line.min_x, c.dx);
      line.min_y = std::min<int>(line.min_y, c.dy);
      line.max_x = std::max<int>(line.max_x, c.dx);
      line.max_y = std::max<int>(line.max_y, c.dy);
    }
    line.made = true;
  }

  std::array<int32_t, 4> geometry_ = {0, 0, 0, 0};
  int radius_ = -1;
  std::vector<Offsets> offsets_;
};

class SightTracer {
 public:
  explicit SightTracer(int radius) : table_(CrossedHexTable::For(radius)) {
    const size_t cells = static_cast<size_t>(map_max_x + 1) * static_cast<size_t>(map_max_y + 1);
    height_.resize(cells);
    hinders_.resize(cells);
    for (int y = 0; y <= map_max_y; ++y)
      for (int x = 0; x <= map_max_x; ++x) {
        height_[Index(x, y)] = static_cast<int16_t>(SightHeight(x, y));
        hinders_[Index(x, y)] = HindersView(x, y) ? 1 : 0;
      }
  }

  // What the rebuild needs of the line from (x1, y1) to (x2, y2). For an open target only whether it is
  // clear (no block and no hindrance), so the walk stops at the first hex that blocks or hinders; for a
  // target in hindering terrain only whether it is blocked. True when the line serves.
  bool Serves(int x1, int y1, int x2, int y2, bool open_target) {
    const int distance = HexDistance(x1, y1, x2, y2);
    if (distance < 2) return true;
    const int dx = x2 - x1, dy = y2 - y1;
    const CrossedHexTable::Offsets* line =
        std::abs(dx) <= table_.Radius() && std::abs(dy) <= table_.Radius() ? &table_.Line(x1 & 1, y1 & 1, dx, dy) : nullptr;
    if (line == nullptr || x1 + line->min_x < 0 || y1 + line->min_y < 0 || x1 + line->max_x > map_max_x ||
        y1 + line->max_y > map_max_y) {
      const int16_t hindrance = TraceSightLine(x1, y1, x2, y2, [](int64_t, int64_t) {});
      return open_target ? hindrance == 0 : hindrance != kBlocked;
    }
    const int h0 = elevation_map(x1, y1) - 127, h1 = elevation_map(x2, y2) - 127;
    const float slope = SightSlope(h0, h1, distance);
    for (const CrossedHexTable::Crossed& c : line->hexes) {
      const size_t i = Index(x1 + c.dx, y1 + c.dy);
      if (AboveLine(height_[i], h0, slope, c.distance)) return false;
      if (open_target && hinders_[i] != 0) return false;
    }
    return true;
  }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(map_max_x + 1) + static_cast<size_t>(x);
  }

  CrossedHexTable& table_;
  std::vector<int16_t> height_;
  std::vector<uint8_t> hinders_;
};

}  // namespace

namespace {

// Word 14 of a unit's equipment copy: the radius of its spotting box.
constexpr int kSpottingWord = 14;

// True for a live unit of the side to move: arrived, not destroyed, on the map.
bool LiveUnitOfSideToMove(int u) {
  return Field(u, UnitField::side) == current_side && Field(u, UnitField::EnterTurn) <= turn &&
         Field(u, UnitField::strength) > 0 && Field(u, UnitField::status) >= 0 &&
         OnMap(Field(u, UnitField::mapx), Field(u, UnitField::mapy));
}

// Mines and demolition charges: never spotted by the spotting boxes.
bool StaysHidden(int u) {
  const int equipment = Field(u, UnitField::uRec);
  return equipment == generic_build3 || equipment == generic_build4;
}

// True when a unit of the hex's ground chain gave itself away: it fired, or (not infantry) it moved.
bool GaveItselfAway(int x, int y) {
  return AnyUnitInChain(ground_stack(x, y), [](int u) {
    return Field(u, UnitField::fired) == 1 ||
           (Field(u, UnitField::clss) != 0 && Field(u, UnitField::moves_used) > 0 && Field(u, UnitField::moved) > 0);
  });
}

void SetSpotted(int x, int y, int16_t value) {
  AnyUnitInChain(ground_stack(x, y), [value](int u) {
    unit_table(u, UnitField::spotted) = value;
    return false;
  });
}

// Makes sure `recon_map` covers the loaded map, keeping what it holds when it does.
void EnsureSightGrid() {
  if (recon_map.Upper(1) != 1 || recon_map.Upper(2) != map_max_x || recon_map.Upper(3) != map_max_y)
    recon_map.Redim(1, map_max_x, map_max_y);
}

// Every unit spotted and its hex seen in `layer`.
void SpotEveryUnit(int layer) {
  for (int u = 1; u <= unit_count; ++u) {
    unit_table(u, UnitField::spotted) = 1;
    const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    if (OnMap(x, y)) recon_map(layer, x, y) = 1;
  }
}

}  // namespace

void CheckLinesOfSight(int16_t layer) {
  computer_busy = -1;
  spot_mark = 0;
  command_state = 0;
  message_text = "Checking Lines of Sight";
  ShowGameMessage(message_text);
  const int L = layer == 0 ? 0 : 1;
  if (scenario_type == 2) {
    recon_map.Redim(1, map_max_x, map_max_y);
    for (int y = 0; y <= map_max_y; ++y)
      for (int x = 0; x <= map_max_x; ++x) recon_map(0, x, y) = Show_unspotted;
  }
  EnsureSightGrid();
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) recon_map(L, x, y) = Show_unspotted;
  if (Show_unspotted == 1) {
    SpotEveryUnit(L);
    computer_busy = 0;
    return;
  }
  if (scenario_type == 0 && turn == 1 && current_side == 1) SpotEveryUnit(L);
  int widest = 0;
  for (int u = 1; u <= unit_count; ++u) {
    if (!LiveUnitOfSideToMove(u)) continue;
    RevealAroundUnit(static_cast<int16_t>(u));
    widest = std::max(widest, UnitEquipmentWord(u, kSpottingWord));
  }

  SightTracer tracer(widest);
  const size_t width = static_cast<size_t>(map_max_x + 1);
  const size_t cells = width * static_cast<size_t>(map_max_y + 1);
  // The grids read hex by hex in the boxes, flat: the sight layer (layers interleaved), whether a hex's
  // terrain is open, whether its units gave themselves away, and per row the columns holding ground units.
  uint8_t* sight_grid = recon_map.data();
  auto sight_at = [&](int x, int y) -> uint8_t& { return sight_grid[L + 2 * (static_cast<size_t>(x) + width * static_cast<size_t>(y))]; };
  std::vector<uint8_t> open(cells), gave_away(cells);
  std::vector<std::vector<int16_t>> occupied(static_cast<size_t>(map_max_y + 1));
  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) {
      const size_t i = static_cast<size_t>(x) + width * static_cast<size_t>(y);
      const int terrain = terrain_map(x, y, 0);
      open[i] = terrain < 0 || terrain > terrain_los.Upper() || terrain_los(terrain) == 0;
      if (ground_stack(x, y) == 0) continue;
      gave_away[i] = GaveItselfAway(x, y);
      occupied[static_cast<size_t>(y)].push_back(static_cast<int16_t>(x));
    }
  // The widest box already traced from each hex: a unit in a hex traced before with a box as wide finds
  // every hex it could trace already decided (the same lines give the same answers).
  std::vector<int16_t> traced_radius(cells, -1);
  for (int u = 1; u <= unit_count; ++u) {
    if (!LiveUnitOfSideToMove(u)) continue;
    const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
    const int r = UnitEquipmentWord(u, kSpottingWord);
    const int x0 = std::max(0, ux - r), x1 = std::min<int>(map_max_x, ux + r);
    const int y0 = std::max(0, uy - r), y1 = std::min<int>(map_max_y, uy + r);
    int16_t& traced = traced_radius[static_cast<size_t>(ux) + width * static_cast<size_t>(uy)];
    if (traced < r) {
      traced = static_cast<int16_t>(r);
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          uint8_t& sight = sight_at(x, y);
          if (sight != 0) continue;
          // Open ground is seen along a clear line; in hindering terrain the units that gave themselves
          // away are seen unless the line is blocked, and quiet ones are not seen whatever the line.
          const size_t i = static_cast<size_t>(x) + width * static_cast<size_t>(y);
          if (open[i]) {
            if (tracer.Serves(ux, uy, x, y, true)) sight = 1;
          } else {
            sight = gave_away[i] && tracer.Serves(ux, uy, x, y, false) ? 1 : 2;
          }
        }
    }
    // The units of every seen hex of the box are spotted.
    for (int y = y0; y <= y1; ++y) {
      const std::vector<int16_t>& row = occupied[static_cast<size_t>(y)];
      for (auto it = std::lower_bound(row.begin(), row.end(), x0); it != row.end() && *it <= x1; ++it) {
        if (sight_at(*it, y) != 1) continue;
        AnyUnitInChain(ground_stack(*it, y), [](int v) {
          if (!StaysHidden(v)) unit_table(v, UnitField::spotted) = 1;
          return false;
        });
      }
    }
  }

  for (int y = 0; y <= map_max_y; ++y)
    for (int x = 0; x <= map_max_x; ++x) {
      const int sight = recon_map(L, x, y);
      if ((sight == 0 || sight == 255) && ground_stack(x, y) != 0) SetSpotted(x, y, 0);
    }
  const bool person = current_side >= 0 && current_side <= SideRecord.computer.Upper() &&
                      SideRecord.computer(current_side) == 0;
  if (person)
    for (int y = 0; y <= map_max_y; ++y)
      for (int x = 0; x <= map_max_x; ++x) recon_map(0, x, y) = recon_map(1, x, y);
  computer_busy = 0;
}

int16_t ComputeRangeAndLos(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  los_hindrance = 0;
  if (!OnMap(x1, y1) || !OnMap(x2, y2)) return 0;
  const bool draw = computer_busy == 0 && Form1.Loaded();
  Surface* picture = draw ? &Form1->Picture1->Image() : nullptr;
  los_hindrance = TraceSightLine(x1, y1, x2, y2, [&](int64_t px, int64_t py) {
    if (picture == nullptr) return;
    picture->SetPixel(static_cast<int>(px - static_cast<int64_t>(view_left) * column_step),
                      static_cast<int>(py - static_cast<int64_t>(view_top) * row_step), kWhite);
  });
  if (!Form1.Loaded()) return 0;
  std::string caption;
  if (IsGameUnit(cur_unit) && Field(cur_unit, UnitField::side) == current_side)
    caption = "Range: " + std::to_string(HexDistance(x1, y1, x2, y2)) + "/" +
              std::to_string(Field(cur_unit, UnitField::weapon_range)) + "\r";
  caption += "LOS: " + std::to_string(los_hindrance);
  if (los_hindrance == kBlocked) caption += " (Blocked)";
  Form1->Label2->SetCaption(caption);
  if (picture != nullptr) Form1->Picture1->Refresh();
  return 0;
}

void RevealAroundUnit(int16_t unit) {
  const int16_t ux = static_cast<int16_t>(Field(unit, UnitField::mapx));
  const int16_t uy = static_cast<int16_t>(Field(unit, UnitField::mapy));
  if (!OnMap(ux, uy)) return;
  EnsureSightGrid();
  recon_map(1, ux, uy) = 1;
  unit_table(unit, UnitField::spotted) = 1;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = ux, ny = uy;
    StepToNeighbourHex(nx, ny, direction);
    if (!OnMap(nx, ny) || recon_map(1, nx, ny) == 1) continue;
    recon_map(1, nx, ny) = 1;
    AnyUnitInChain(ground_stack(nx, ny), [&](int v) {
      unit_table(v, UnitField::spotted) = static_cast<int16_t>(unit + 10);
      // Only an enemy's zone binds the side to move: its own units revealed here mark none.
      if (AtWar(Field(v, UnitField::nation), current_nation) == 1)
        MarkUnitZoneOfControl(0, nx, ny, static_cast<int16_t>(v));
      return false;
    });
  }
}

void MainMapWindow::UnitRecon(int16_t, int16_t unit) { RevealAroundUnit(unit); }

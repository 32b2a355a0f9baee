#include "game/movement/line_of_sight.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <limits>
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

// True when a unit of the hex's ground chain gave itself away: it fired, or (not infantry) it moved.
bool GaveItselfAway(int x, int y) {
  return AnyUnitInChain(ground_stack(x, y), [](int u) {
    return Field(u, UnitField::fired) == 1 ||
           (Field(u, UnitField::clss) != 0 && Field(u, UnitField::moves_used) > 0 && Field(u, UnitField::moved) > 0);
  });
}

// True when a hex of sight height `height`, d hexes from an observer at h0, stands above the line of
// sight rising by `slope` a hex: height > h0 + d x slope, in single precision.
bool AboveLine(float height, float h0, float slope, float d) { return height > h0 + d * slope; }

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
    if (AboveLine(static_cast<float>(SightHeight(hx, hy)), static_cast<float>(h0), slope,
                  static_cast<float>(HexDistance(x1, y1, hx, hy)))) {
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
// worked out once for the hex geometry, with their distances and their places in a flat grid as wide as
// the map, and a trace walks that short list over per-hex heights taken at the start of the rebuild.
// A line that would cross the map's edge, where the pixel-to-hex rule clamps, is traced the plain way.
class CrossedHexTable {
 public:
  // A crossed hex: how far from the observer's hex it lies in the flat grid, and its distance in hexes.
  struct Step {
    int32_t flat;
    float distance;
  };
  // The line to one offset: its steps (Steps() + first, count of them), the distance to its target, and
  // the box around the observer that holds its crossed hexes.
  struct Line {
    uint32_t first = 0, count = 0;
    int16_t distance = 0;
    int16_t min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    bool made = false;
  };

  // The table of the current hex geometry for flat grids `stride` hexes wide, covering offsets up to
  // `radius` columns and rows.
  static CrossedHexTable& For(int radius, int stride) {
    CrossedHexTable& table = Kept();
    const std::array<int32_t, 5> geometry = {column_step, row_step, hex_width, hex_height, column_parity};
    if (table.geometry_ != geometry || table.radius_ < radius) {
      table.geometry_ = geometry;
      table.radius_ = radius;
      table.lines_.assign(4 * static_cast<size_t>(2 * radius + 1) * static_cast<size_t>(2 * radius + 1), Line{});
      table.offsets_.clear();
      table.steps_.clear();
    }
    if (table.stride_ != stride) {
      table.stride_ = stride;
      for (size_t k = 0; k < table.steps_.size(); ++k) table.steps_[k].flat = table.Flat(table.offsets_[k]);
    }
    return table;
  }

  // The line from an observer whose column and row have these parities to the hex (dx, dy) away
  // (|dx| and |dy| at most Radius()).
  const Line& At(int column_parity, int row_parity, int dx, int dy) {
    const size_t side = static_cast<size_t>(2 * radius_ + 1);
    Line& line = lines_[(static_cast<size_t>(column_parity * 2 + row_parity) * side +
                         static_cast<size_t>(dy + radius_)) * side + static_cast<size_t>(dx + radius_)];
    if (!line.made) Make(line, column_parity, row_parity, dx, dy);
    return line;
  }
  // Forgets every line made, and their room.
  static void Forget() { Kept() = CrossedHexTable(); }
  // The bytes the lines made hold.
  static size_t Room() {
    const CrossedHexTable& table = Kept();
    return table.lines_.capacity() * sizeof(Line) + table.offsets_.capacity() * sizeof(Offset) +
           table.steps_.capacity() * sizeof(Step);
  }

  // The steps of every line made so far (moved by the next At).
  const Step* Steps() const { return steps_.data(); }
  int Radius() const { return radius_; }

 private:
  struct Offset {
    int16_t dx, dy;
  };

  int32_t Flat(Offset offset) const { return offset.dy * stride_ + offset.dx; }

  void Make(Line& line, int column_parity, int row_parity, int dx, int dy) {
    // A model observer far enough from the pixel origin that no point of the line is negative.
    const int margin = 2 * (std::abs(dx) + std::abs(dy) + 2);
    const int ox = margin + column_parity, oy = margin + row_parity;
    line.first = static_cast<uint32_t>(steps_.size());
    WalkSightLine(ox, oy, ox + dx, oy + dy, false, [&](int hx, int hy) {
      const Offset offset = {static_cast<int16_t>(hx - ox), static_cast<int16_t>(hy - oy)};
      offsets_.push_back(offset);
      steps_.push_back({Flat(offset), static_cast<float>(HexDistance(ox, oy, hx, hy))});
      line.min_x = std::min(line.min_x, offset.dx);
      line.min_y = std::min(line.min_y, offset.dy);
      line.max_x = std::max(line.max_x, offset.dx);
      line.max_y = std::max(line.max_y, offset.dy);
      return false;
    }, [](int64_t, int64_t) {});
    line.count = static_cast<uint32_t>(steps_.size()) - line.first;
    line.distance = static_cast<int16_t>(HexDistance(ox, oy, ox + dx, oy + dy));
    line.made = true;
  }

  static CrossedHexTable& Kept() {
    static CrossedHexTable table;
    return table;
  }

  std::array<int32_t, 5> geometry_ = {0, 0, 0, 0, 0};
  int radius_ = -1;
  int stride_ = 0;
  std::vector<Line> lines_;
  std::vector<Offset> offsets_;  // each step's offset in hexes, to place it again in a grid of another width
  std::vector<Step> steps_;
};

// The first layer of a map grid as a flat array: hex (x, y) at x + (table.Upper(1) + 1) * y. Reading
// the map's far corner first keeps the table's own check: it throws when the grid is smaller than the map.
template <class T>
const T* MapLayer(const VbTable<T>& table) {
  if (table.Upper(3) >= 0)
    static_cast<void>(table(map_max_x, map_max_y, 0));
  else
    static_cast<void>(table(map_max_x, map_max_y));
  return table.data();
}

// What the rebuild reads of every hex of the map, taken once at its start; flat, hex (x, y) at x + width * y.
struct HexFacts {
  enum Cover : uint8_t { kOpen, kQuietCover, kCoverGivenAway };

  size_t width = 0;
  std::vector<int16_t> level;       // the elevation of an observer or a target (0 at 127)
  std::vector<float> height;        // the sight height a line must pass over
  std::vector<float> open_height;   // the same, endless where a strong unit hinders the view
  std::vector<uint8_t> cover;       // open terrain, or hindering terrain whose units gave themselves away or not
  std::vector<std::vector<int16_t>> occupied;  // per row, the columns holding ground units

  HexFacts() {
    width = static_cast<size_t>(map_max_x + 1);
    const size_t cells = width * static_cast<size_t>(map_max_y + 1);
    level.resize(cells);
    height.resize(cells);
    open_height.resize(cells);
    cover.resize(cells);
    occupied.resize(static_cast<size_t>(map_max_y + 1));
    // What each terrain kind does to the view, looked up once per kind.
    std::array<uint8_t, 256> raising{}, open{};
    for (int t = 0; t < 256; ++t) {
      const bool listed = t <= terrain_los.Upper();
      raising[static_cast<size_t>(t)] = listed && terrain_los(t) == kRaisingTerrain;
      open[static_cast<size_t>(t)] = !listed || terrain_los(t) == 0;
    }
    const uint8_t* elevation = MapLayer(elevation_map);
    const uint8_t* terrain = MapLayer(terrain_map.Table());
    const int16_t* stacks = MapLayer(ground_stack.Table());
    const size_t elevation_width = static_cast<size_t>(elevation_map.Upper(1) + 1);
    const size_t terrain_width = static_cast<size_t>(terrain_map.Upper(1) + 1);
    const size_t stack_width = static_cast<size_t>(ground_stack.Upper(1) + 1);
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    for (int y = 0; y <= map_max_y; ++y)
      for (int x = 0; x <= map_max_x; ++x) {
        const size_t i = static_cast<size_t>(x) + width * static_cast<size_t>(y);
        const size_t yy = static_cast<size_t>(y);
        const uint8_t kind = terrain[static_cast<size_t>(x) + terrain_width * yy];
        level[i] = static_cast<int16_t>(elevation[static_cast<size_t>(x) + elevation_width * yy] - 127);
        height[i] = static_cast<float>(level[i] + raising[kind]);
        open_height[i] = height[i];
        cover[i] = open[kind] ? kOpen : kQuietCover;
        if (stacks[static_cast<size_t>(x) + stack_width * yy] == 0) continue;
        if (HindersView(x, y)) open_height[i] = kEndless;
        if (!open[kind] && GaveItselfAway(x, y)) cover[i] = kCoverGivenAway;
        occupied[yy].push_back(static_cast<int16_t>(x));
      }
  }

  size_t Index(int x, int y) const { return static_cast<size_t>(x) + width * static_cast<size_t>(y); }
};

// The widest offset the crossed-hex table covers: the boxes of an order of battle's units (24 hexes)
// and more. Its size is fixed by this, never by a unit's stored spotting value; the lines of a wider box
// are traced the plain way.
constexpr int kCrossedHexTableRadius = 32;

class SightTracer {
 public:
  SightTracer(int radius, const HexFacts& facts)
      : table_(CrossedHexTable::For(std::clamp(radius, 0, kCrossedHexTableRadius), static_cast<int>(facts.width))),
        facts_(facts) {}

  // What the rebuild needs of the line from (x1, y1) to (x2, y2). For an open target only whether it is
  // clear (no block and no hindrance: a hindering hex counts as endlessly high), so the walk stops at
  // the first hex that blocks or hinders; for a target in hindering terrain only whether it is blocked.
  // True when the line serves.
  bool Serves(int x1, int y1, int x2, int y2, bool open_target) {
    const int dx = x2 - x1, dy = y2 - y1;
    if (std::abs(dx) > table_.Radius() || std::abs(dy) > table_.Radius()) return ServesPlainly(x1, y1, x2, y2, open_target);
    const CrossedHexTable::Line& line = table_.At(x1 & 1, y1 & 1, dx, dy);
    if (line.distance < 2) return true;
    if (x1 + line.min_x < 0 || y1 + line.min_y < 0 || x1 + line.max_x > map_max_x || y1 + line.max_y > map_max_y)
      return ServesPlainly(x1, y1, x2, y2, open_target);
    const size_t origin = facts_.Index(x1, y1);
    const int h0 = facts_.level[origin], h1 = facts_.level[facts_.Index(x2, y2)];
    const float base = static_cast<float>(h0), slope = SightSlope(h0, h1, line.distance);
    const float* heights = (open_target ? facts_.open_height : facts_.height).data() + origin;
    const CrossedHexTable::Step* step = table_.Steps() + line.first;
    for (const CrossedHexTable::Step* end = step + line.count; step != end; ++step)
      if (AboveLine(heights[step->flat], base, slope, step->distance)) return false;
    return true;
  }

 private:
  static bool ServesPlainly(int x1, int y1, int x2, int y2, bool open_target) {
    const int16_t hindrance = TraceSightLine(x1, y1, x2, y2, [](int64_t, int64_t) {});
    return open_target ? hindrance == 0 : hindrance != kBlocked;
  }

  CrossedHexTable& table_;
  const HexFacts& facts_;
};

}  // namespace

namespace {

// Word 14 of a unit's equipment copy: the radius of its spotting box.
constexpr int kSpottingWord = 14;

// A unit on the map: its status 0 or above (not carried, not waiting) and its hex on the map.
bool StandsOnMap(int u) {
  return Field(u, UnitField::status) >= 0 && OnMap(Field(u, UnitField::mapx), Field(u, UnitField::mapy));
}

// True for a live unit of the side to move: arrived, not destroyed, on the map.
bool LiveUnitOfSideToMove(int u) {
  return Field(u, UnitField::side) == current_side && Field(u, UnitField::EnterTurn) <= turn &&
         Field(u, UnitField::strength) > 0 && StandsOnMap(u);
}

// Mines and demolition charges: never spotted by the spotting boxes.
bool StaysHidden(int u) {
  const int equipment = Field(u, UnitField::uRec);
  return equipment == generic_build3 || equipment == generic_build4;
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

void ForgetCrossedHexes() { CrossedHexTable::Forget(); }

size_t CrossedHexesRoom() { return CrossedHexTable::Room(); }

std::vector<SightPost> SightPostsOfSideToMove() {
  std::vector<SightPost> posts;
  for (int u = 1; u <= unit_count; ++u)
    if (LiveUnitOfSideToMove(u))
      posts.push_back({static_cast<int16_t>(u), static_cast<int16_t>(Field(u, UnitField::mapx)),
                       static_cast<int16_t>(Field(u, UnitField::mapy)),
                       static_cast<int16_t>(UnitEquipmentWord(u, kSpottingWord))});
  return posts;
}

void MarkSpottedUnitsSeen() {
  if (recon_map.Dimensions() != 3) return;
  for (int u = 1; u <= unit_count; ++u) {
    if (Field(u, UnitField::spotted) <= 0 || Field(u, UnitField::strength) <= 0 || !StandsOnMap(u)) continue;
    const int x = Field(u, UnitField::mapx), y = Field(u, UnitField::mapy);
    if (x > recon_map.Upper(2) || y > recon_map.Upper(3)) continue;
    recon_map(0, x, y) = recon_map(1, x, y) = 1;
  }
}

namespace {

// The rebuild itself, with the map under its control.
void RebuildLinesOfSight(int16_t layer) {
  spot_mark = 0;
  command_state = 0;
  message_text = "Checking Lines of Sight";
  ShowGameMessage(message_text);
  const int L = layer == 0 ? 0 : 1;
  if (scenario_type == 2) recon_map.Redim(1, map_max_x, map_max_y);
  EnsureSightGrid();
  // The sight grid, flat with its two layers interleaved: layer l of hex i at l + 2 * i.
  const size_t width = static_cast<size_t>(map_max_x + 1);
  const size_t cells = map_max_x < 0 || map_max_y < 0 ? 0 : width * static_cast<size_t>(map_max_y + 1);
  uint8_t* sight_grid = recon_map.data();
  const auto unspotted = static_cast<uint8_t>(Show_unspotted);
  for (size_t i = 0; i < cells; ++i) {
    if (scenario_type == 2) sight_grid[2 * i] = unspotted;
    sight_grid[L + 2 * i] = unspotted;
  }
  if (Show_unspotted == 1) {
    SpotEveryUnit(L);
    return;
  }
  if (scenario_type == 0 && turn == 1 && current_side == 1) SpotEveryUnit(L);
  // The side's live units, each with its spotting box; each reveals its own hex and its neighbours.
  struct Observer {
    int x, y, r, x0, x1, y0, y1;
  };
  std::vector<Observer> observers;
  int widest = 0;
  for (const SightPost& post : SightPostsOfSideToMove()) {
    RevealAroundUnit(post.unit);
    const int x = post.x, y = post.y, r = post.radius;
    observers.push_back({x, y, r, std::max(0, x - r), std::min<int>(map_max_x, x + r), std::max(0, y - r),
                         std::min<int>(map_max_y, y + r)});
    widest = std::max(widest, r);
  }
  if (cells == 0) return;

  const HexFacts facts;
  SightTracer tracer(widest, facts);
  auto sight_at = [&](size_t i) -> uint8_t& { return sight_grid[L + 2 * i]; };
  // Which hexes lie in some unit's box: each box adds one where its span of a row starts and takes it
  // away past its end.
  const size_t span_width = width + 1;
  std::vector<int32_t> span_ends(span_width * static_cast<size_t>(map_max_y + 1));
  for (const Observer& o : observers)
    for (int y = o.y0; y <= o.y1; ++y) {
      ++span_ends[span_width * static_cast<size_t>(y) + static_cast<size_t>(o.x0)];
      --span_ends[span_width * static_cast<size_t>(y) + static_cast<size_t>(o.x1) + 1];
    }
  // In a box, hindering terrain whose units are quiet is not seen whatever the line; the hexes still to
  // decide are the unseen ones of open terrain or whose units gave themselves away, one bit each.
  const size_t row_words = (width + 63) / 64;
  std::vector<uint8_t> in_box(cells);
  std::vector<uint64_t> undecided(row_words * static_cast<size_t>(map_max_y + 1));
  for (int y = 0; y <= map_max_y; ++y) {
    int32_t boxes = 0;
    for (int x = 0; x <= map_max_x; ++x) {
      boxes += span_ends[span_width * static_cast<size_t>(y) + static_cast<size_t>(x)];
      const size_t i = facts.Index(x, y);
      in_box[i] = boxes > 0;
      if (boxes == 0 || sight_at(i) != 0) continue;
      if (facts.cover[i] == HexFacts::kQuietCover)
        sight_at(i) = 2;
      else
        undecided[row_words * static_cast<size_t>(y) + static_cast<size_t>(x) / 64] |= uint64_t{1} << (x % 64);
    }
  }
  // Each box traces its undecided hexes, in the units' order (the first line to a hex in hindering
  // terrain decides it). A unit in a hex traced before with a box as wide has nothing left to decide
  // (the same lines give the same answers).
  std::vector<int16_t> traced_radius(cells, -1);
  for (const Observer& o : observers) {
    int16_t& traced = traced_radius[facts.Index(o.x, o.y)];
    if (traced >= o.r) continue;
    traced = static_cast<int16_t>(o.r);
    for (int y = o.y0; y <= o.y1; ++y) {
      uint64_t* row = undecided.data() + row_words * static_cast<size_t>(y);
      for (int w = o.x0 / 64; w <= o.x1 / 64; ++w) {
        const int low = std::max(o.x0 - 64 * w, 0), high = std::min(o.x1 - 64 * w, 63);
        uint64_t left = row[w] & (~uint64_t{0} << low) & (~uint64_t{0} >> (63 - high));
        while (left != 0) {
          const int x = 64 * w + std::countr_zero(left);
          left &= left - 1;
          // Open ground is seen along a clear line; in hindering terrain the units that gave themselves
          // away are seen unless the line is blocked.
          const size_t i = facts.Index(x, y);
          const bool open = facts.cover[i] == HexFacts::kOpen;
          if (tracer.Serves(o.x, o.y, x, y, open))
            sight_at(i) = 1;
          else if (open)
            continue;
          else
            sight_at(i) = 2;
          row[w] &= ~(uint64_t{1} << (x % 64));
        }
      }
    }
  }

  // The units of the seen hexes within a box are spotted (a hex seen later than a box's turn was seen by
  // a later box); those of unseen hexes are not.
  for (int y = 0; y <= map_max_y; ++y)
    for (const int16_t x : facts.occupied[static_cast<size_t>(y)]) {
      const size_t i = facts.Index(x, y);
      const int sight = sight_at(i);
      if (sight == 1 && in_box[i] != 0)
        AnyUnitInChain(ground_stack(x, y), [](int v) {
          if (!StaysHidden(v)) unit_table(v, UnitField::spotted) = 1;
          return false;
        });
      else if (sight == 0 || sight == 255)
        SetSpotted(x, y, 0);
    }
  auto played_by_person = [](int side) {
    return side >= 0 && side <= SideRecord.computer.Upper() && SideRecord.computer(side) == 0;
  };
  // Layer 0 keeps a person's view for the computer's turn that follows, and the computer fires only at
  // what it shows. With no person in the game no view is kept, so the side to move sees for itself:
  // else a game the computer plays alone would never see anyone to fire at.
  bool anyone_plays = false;
  for (int side = 1; side <= side_count && !anyone_plays; ++side) anyone_plays = played_by_person(side);
  if (played_by_person(current_side) || !anyone_plays)
    for (size_t i = 0; i < cells; ++i) sight_grid[2 * i] = sight_grid[2 * i + 1];
}

}  // namespace

void CheckLinesOfSight(int16_t layer) {
  // The map is under the check's control while it runs (no click or key acts on it, no view follows a
  // unit). A check made during the computer's turn, when a window of the world loads, gives the map back
  // as it found it: the computer keeps it until its turn ends, so that the view never moves on to
  // another window under lists made for this one.
  const int16_t kept_busy = computer_busy;
  computer_busy = -1;
  RebuildLinesOfSight(layer);
  computer_busy = kept_busy;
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

// The ground path solver and its step pickers.
//
// The field is the cost-to-target field the rule defines: each hex's value is the cheapest sum of step
// costs (and zone-of-control leaving charges) from it to the target, found within the solved box. It is
// built as a best-first flood from the target over the box, which settles each hex once, in place of
// repeated ring passes: the values are the ones the passes converge to, and a route of any length keeps
// its full cost (no value is flattened at a byte's range) so the walk can follow it to the end.

#include "game/movement/ground_path.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstring>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

#include "game/data/game_state.h"
#include "game/data/hex_stacks.h"
#include "game/data/move_modes.h"
#include "game/data/options_file.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/movement_range.h"
#include "game/movement/route_field.h"
#include "game/purchase/engineer_abilities.h"

int16_t field_target_x = 0;
int16_t field_target_y = 0;

namespace {

// The tag of a path field.
constexpr int16_t kPathFieldKind = 2;
// The field kinds whose downhill steps have their own stacking rules.
constexpr int16_t kApproachFieldKind = 4;
constexpr int16_t kDistanceFieldKind = 5;
// The highest value a field hex holds.
constexpr int kFieldCap = 32000;
// Move modes with rules of their own.
constexpr int kAirMode = MoveMode::air;
constexpr int kNavalMode = MoveMode::naval;
constexpr int kRailMode = MoveMode::rail;
// Terrain kinds the steps look at.
constexpr int kSea = 0;
constexpr int kRoadClass = 5;
constexpr int kPort = 14;
// Move costs: all the remaining points, and impassable.
constexpr int kCostsAll = 254;
constexpr int kImpassable = 255;
// The neighbour sweep: north-east, south-east, south, south-west, north-west, north, as directions.
constexpr int16_t kSweep[6] = {HexDirection::north_east, HexDirection::south_east, HexDirection::south,
                               HexDirection::south_west, HexDirection::north_west, HexDirection::north};

bool OnMap(int x, int y) { return x >= 0 && y >= 0 && x <= map_max_x && y <= map_max_y; }
bool IsRiver(int kind) { return kind == 2 || kind == 11 || kind == 12; }
int16_t Field(int u, int field) { return unit_table(u, field); }

bool Allied(int a, int b) {
  return a >= 0 && b >= 0 && a <= alliance_matrix.Upper(1) && b <= alliance_matrix.Upper(2) &&
         alliance_matrix(a, b) == 1;
}
bool AtWar(int a, int b) {
  return a >= 0 && b >= 0 && a <= war_matrix.Upper(1) && b <= war_matrix.Upper(2) && war_matrix(a, b) == 1;
}

bool ZoneMarked(int layer, int x, int y) {
  return zoc_map.Dimensions() == 3 && layer >= 0 && layer <= zoc_map.Upper(1) && x <= zoc_map.Upper(2) &&
         y <= zoc_map.Upper(3) && zoc_map(layer, x, y) != 0;
}

// The ground condition a step into (x, y) pays: the hex's own under the weather rules, else the map's.
int GroundConditionAt(int x, int y) {
  if (Weather_Rules == 1 && weather_map.Dimensions() == 2 && x <= weather_map.Upper(1) && y <= weather_map.Upper(2))
    return weather_map(x, y) / 8;
  return ground_condition;
}

int MoveCost(int terrain, int mode, int condition) {
  if (move_costs.Dimensions() != 3 || terrain < 0 || mode < 0 || condition < 0 || terrain > move_costs.Upper(1) ||
      mode > move_costs.Upper(2) || condition > move_costs.Upper(3))
    return kImpassable;
  return move_costs(terrain, mode, condition);
}

// Walking the ground stack of (x, y) from the top through units allied with current_nation: true when
// one of them has assault boats before a unit that is not allied ends the walk.
bool AlliedBoatsInStack(int x, int y) {
  int steps = 0;
  for (int u = ground_stack(x, y); IsUnit(u) && steps <= unit_count; u = Field(u, UnitField::next_unit), ++steps) {
    if (!Allied(Field(u, UnitField::nation), current_nation)) return false;
    if (HasAssaultBoats(static_cast<int16_t>(u)) == 1) return true;
  }
  return false;
}

// The unit the seen-hex rule tests in (x, y) for a move mode; 0 for none.
int TopUnitForMode(int x, int y, int mode) {
  if (mode == kAirMode) return air_stack(x, y);
  if (mode == kRailMode) return 0;
  if (mode == kNavalMode) {
    int steps = 0;
    for (int u = ground_stack(x, y); IsUnit(u) && steps <= unit_count; u = Field(u, UnitField::next_unit), ++steps)
      if (Field(u, UnitField::spotted) == 1) return u;
    return 0;
  }
  return ground_stack(x, y);
}

// A rectangle of hexes, cut to the map.
struct HexBox {
  int x0, y0, x1, y1;
  bool Holds(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
HexBox CutToMap(int x0, int y0, int x1, int y1) {
  return {std::max(x0, 0), std::max(y0, 0), std::min<int>(x1, map_max_x), std::min<int>(y1, map_max_y)};
}


// The map's grids read straight from their tables for the solver's sweeps; the sight, zone and weather
// grids may be missing (no hex seen, no zone, the map's ground condition everywhere).
struct MapGrids {
  int width = 0, height = 0;
  size_t count = 0;
  const uint8_t* terrain = nullptr;  // terrain_map: layer 0 the kind, layers 1..6 the links
  const uint8_t* control = nullptr;  // control_map layer 0
  const int16_t* ground = nullptr;   // ground_stack
  const int16_t* air = nullptr;      // air_stack
  const uint8_t* recon = nullptr;    // recon_map, two layers a hex
  const uint8_t* zoc = nullptr;      // zoc_map, two layers a hex
  const uint8_t* weather = nullptr;  // weather_map, under the weather rules

  size_t Index(int x, int y) const { return static_cast<size_t>(x) + static_cast<size_t>(width) * static_cast<size_t>(y); }
  bool Seen(size_t i) const { return recon != nullptr && recon[2 * i + 1] == 1; }
  bool Zone(int layer, size_t i) const { return zoc != nullptr && layer >= 0 && layer <= 1 && zoc[2 * i + static_cast<size_t>(layer)] != 0; }
};

template <class T>
bool SizedToMap(const VbTable<T>& table, int first_dimension) {
  const int x_dimension = first_dimension, y_dimension = first_dimension + 1;
  return table.Upper(x_dimension) == map_max_x && table.Upper(y_dimension) == map_max_y;
}

MapGrids ReadMapGrids() {
  MapGrids grids;
  grids.width = map_max_x + 1;
  grids.height = map_max_y + 1;
  grids.count = static_cast<size_t>(grids.width) * static_cast<size_t>(grids.height);
  grids.terrain = terrain_map.data();
  grids.control = control_map.data();
  grids.ground = ground_stack.data();
  grids.air = air_stack.data();
  if (recon_map.Dimensions() == 3 && recon_map.Upper(1) == 1 && SizedToMap(recon_map, 2)) grids.recon = recon_map.data();
  if (zoc_map.Dimensions() == 3 && zoc_map.Upper(1) == 1 && SizedToMap(zoc_map, 2)) grids.zoc = zoc_map.data();
  if (Weather_Rules == 1 && weather_map.Dimensions() == 2 && SizedToMap(weather_map, 1)) grids.weather = weather_map.data();
  return grids;
}

// Steps (x, y) to its neighbour in `direction` (the grid's parity rule, with no table read).
inline void StepOnGrid(int& x, int& y, int direction) {
  const bool even = IsEvenColumn(x);
  switch (direction) {
    case 1: ++x; if (even) ++y; break;
    case 2: ++y; break;
    case 3: --x; if (even) ++y; break;
    case 4: --x; if (!even) --y; break;
    case 5: --y; break;
    case 6: ++x; if (!even) --y; break;
    default: break;
  }
}

// The price of a step into a hex as the sweep keeps it: the move-cost table's own byte (254 all the
// remaining points, 255 impassable), so that a hex's prices fit in two bytes of its cell.
using PriceCode = uint8_t;

// The move-cost bytes of one move mode by ground condition and terrain kind; a condition or kind past
// the table is impassable. Points() turns a byte into points for the mover.
class CostTable {
 public:
  CostTable(int mode, int rate) {
    const int kinds = std::min(move_costs.Dimensions() == 3 ? move_costs.Upper(1) + 1 : 0, kKinds);
    const int conditions = std::min(move_costs.Dimensions() == 3 ? move_costs.Upper(3) + 1 : 0, kConditions);
    for (int condition = 0; condition <= kConditions; ++condition) {
      PriceCode* row = rows_[condition];
      std::fill_n(row, kKinds, static_cast<PriceCode>(kImpassable));
      if (condition >= conditions || mode < 0 || mode > move_costs.Upper(2)) continue;
      for (int kind = 0; kind < kinds; ++kind) row[kind] = static_cast<PriceCode>(move_costs(kind, mode, condition));
    }
    for (int code = 0; code < 256; ++code) points_[code] = code;
    points_[kCostsAll] = rate + 1;
    if (rate + 1 < 0) points_[kCostsAll] = kNoStep;
    points_[kImpassable] = kNoStep;
  }
  // The row of a ground condition; the last row (all impassable) for one past the table.
  const PriceCode* Row(int condition) const {
    return rows_[condition >= 0 && condition < kConditions ? condition : kConditions];
  }
  // The points a price byte stands for: kNoStep where the step cannot be taken.
  int32_t Points(PriceCode code) const { return points_[code]; }
  // The dearest step (in points) the rows of ground conditions first .. last hold, 1 for none.
  int32_t DearestStep(int first, int last) const {
    int32_t dearest = 1;
    for (int condition = std::max(first, 0); condition <= std::min(last, kConditions); ++condition)
      for (int kind = 0; kind < kKinds; ++kind) {
        const int32_t points = points_[rows_[condition][kind]];
        if (points != kNoStep) dearest = std::max(dearest, points);
      }
    return dearest;
  }

  // The cost of a step that cannot be taken: no offer is made through it.
  static constexpr int32_t kNoStep = 1 << 30;

 private:
  static constexpr int kKinds = 256;
  static constexpr int kConditions = 32;
  PriceCode rows_[kConditions + 1][kKinds];
  int32_t points_[256];
};

// The open hexes of the best-first sweep, by value: a ring of buckets at least as wide as the dearest
// step, so that every open value lies within one ring's width of the lowest. The ring's width is a
// power of two, so that a value finds its bucket without a division. The sweep starts at value 0 (the
// target) and never offers a value below the one it is taking. Room is made before a batch of pushes
// (Reserve), so that a push is a store and a count.
class Buckets {
 public:
  void Reset(int widest_step) {
    size_t width = 1;
    while (width < static_cast<size_t>(widest_step) + 1) width *= 2;
    store_.resize(width);
    rings_.resize(width);
    for (size_t k = 0; k < width; ++k) rings_[k] = Ring{store_[k].data(), store_[k].data(), store_[k].size()};
    mask_ = width - 1;
    current_ = 0;
  }
  // Room in every bucket for `pushes` more entries.
  void Reserve(size_t pushes) {
    for (size_t k = 0; k <= mask_; ++k) {
      Ring& ring = rings_[k];
      const size_t size = ring.Size();
      if (size + pushes <= ring.capacity) continue;
      store_[k].resize(std::max(2 * ring.capacity, size + pushes));
      ring.data = store_[k].data();
      ring.end = ring.data + size;
      ring.capacity = store_[k].size();
    }
  }
  [[gnu::always_inline]] void Push(int32_t value, uint32_t hex) {
    *rings_[static_cast<size_t>(value) & mask_].end++ = hex;
  }
  // Takes every open hex of the lowest value into taken[0, count) (its earlier contents are dropped);
  // false when none is open. Hexes pushed at that same value meanwhile are taken by the next call.
  bool TakeLowest(int32_t& value, std::vector<uint32_t>& taken, size_t& count) {
    for (size_t scanned = 0; rings_[static_cast<size_t>(current_) & mask_].Size() == 0; ++current_)
      if (++scanned > mask_) return false;
    value = current_;
    const size_t k = static_cast<size_t>(current_) & mask_;
    count = rings_[k].Size();
    std::swap(taken, store_[k]);
    rings_[k] = Ring{store_[k].data(), store_[k].data(), store_[k].size()};
    return true;
  }
  // The bytes the buckets hold.
  size_t Room() const {
    size_t room = store_.capacity() * sizeof(std::vector<uint32_t>) + rings_.capacity() * sizeof(Ring);
    for (const std::vector<uint32_t>& bucket : store_) room += bucket.capacity() * sizeof(uint32_t);
    return room;
  }

 private:
  // A bucket: its entries are data[0, end - data), with room for capacity (the size of its store).
  struct Ring {
    uint32_t* data;
    uint32_t* end;
    size_t capacity;
    size_t Size() const { return static_cast<size_t>(end - data); }
  };
  std::vector<std::vector<uint32_t>> store_;
  std::vector<Ring> rings_;
  size_t mask_ = 0;
  int32_t current_ = 0;
};

// A step offers a neighbour the settled hex's value plus the step's cost, and the first offer a hex
// takes is its lowest, so that taking one needs no look at the neighbour's zone; the hex's value is
// that offer plus the charge for leaving it (the unit's move rate in an enemy zone, else 0).
constexpr int32_t kNoStep = CostTable::kNoStep;
// A hex's description byte: its links (bit d - 1 for direction d) and, in kZoneBit, whether it is
// marked in the unit's layer of the zones of control.
constexpr uint8_t kZoneBit = 1 << 6;
constexpr uint8_t kLinkBits = kZoneBit - 1;
// What a hex is to the sweep before it starts: open to offers, kept out by the unit's rules, or beyond
// the rings a computer-played nation's solve would reach (not blocked, but never valued). A cell's
// closed byte starts as its state and gains kClosed when an offer reaches the hex; an offer is taken
// only while the byte is 0, so that a hex is reached once and a hex that is not open never. A closed
// byte of exactly kClosed marks an open hex that was reached, and so settled: the sweep valued it.
enum HexState : uint8_t { kOpen = 0, kBlockedHex = 2, kBeyondReach = 4 };
constexpr uint8_t kClosed = 1;

// What the sweep reads of one hex, in one small record, so that the settling of a hex looks at one
// place; whether an offer may still reach it is kept apart, a byte a hex (SolverScratch::closed), so
// that the offers, most of the sweep's work, read and write a small array.
struct SweepCell {
  uint8_t state;        // the hex's HexState as the solve describes it
  uint8_t described;    // links and zone bit
  PriceCode off_road;   // the price of a step into the hex off a road
  PriceCode by_road;    // and along one
};
static_assert(sizeof(SweepCell) == 4);

// The solver's cells: the map with a border of one cell on every side (cell (x + 1) + (y + 1) * stride),
// so that every neighbour of a hex of the map has a cell and the sweep needs no edge test. The stride is
// even, so that a cell's own number tells its column's parity (odd for an even column, even for one while
// column_parity is 1); the cells around the box are closed instead. They are kept from one solve to the next, so that a solve touches
// only its box and the hexes around it; the step pickers read the last solve's.
struct SolverScratch {
  std::vector<SweepCell> cells;
  std::vector<uint8_t> closed;       // by cell, the closed byte (HexState and kClosed)
  std::vector<int16_t> field;        // the box's field as the solve writes it, laid out as the cells
  int columns = 0;                   // the map's size the buffers are laid out for
  int rows = 0;
  size_t stride = 0;                 // cells a row (columns + 2, made even)
  HexBox box = {0, 0, -1, -1};       // the last solve's box (none before the first), its target's cell,
  size_t target = 0;                 // its mover's zone leaving charge and the points of its price bytes
  int rate = 0;
  std::array<int32_t, 256> points{};
  Buckets open;                      // the open hexes by value
  std::vector<uint32_t> taken;       // the open entries of the value being settled
  std::vector<uint32_t> reached;     // the hexes their offers reached
  std::vector<uint8_t> links;        // a row's links and zones (DescribeRow)
  size_t Cell(int x, int y) const { return static_cast<size_t>(x + 1) + static_cast<size_t>(y + 1) * stride; }
};
SolverScratch scratch;

// Starts a new solve over a map of the loaded size.
void BeginSolve() {
  const int columns = map_max_x + 1, rows = map_max_y + 1;
  if (columns != scratch.columns || rows != scratch.rows) {
    const size_t stride = static_cast<size_t>(columns + 2 + (columns % 2));
    const size_t cells = stride * static_cast<size_t>(rows + 2);
    scratch.cells.assign(cells, SweepCell{kBlockedHex, 0, kImpassable, kImpassable});
    scratch.closed.assign(cells, kClosed);
    scratch.field.assign(cells, 0);
    scratch.columns = columns;
    scratch.rows = rows;
    scratch.stride = stride;
  }
  scratch.box = {0, 0, -1, -1};
}

// What leaving a hex in an enemy zone of control costs a unit of move rate `rate`: its whole rate. A
// negative rate is an immobilized vehicle's, which has no points at all: it pays nothing, so that no
// hex is valued below the hex it was reached from (a field value only ever grows away from the target).
int ZoneLeavingCharge(int rate) { return std::max(rate, 0); }
// The leaving charge of a hex described by `described`, for a unit whose zone leaving charge is `charge`.
int Charge(uint8_t described, int charge) { return (described & kZoneBit) != 0 ? charge : 0; }

// The value the last solve gave the hex of cell c, or -1 when it gave none: the target's 0, or a hex of
// its box that the sweep valued (each one it valued, it settled), as its field holds it: at most the
// field's cap, which changes no step cost (a step's sum beside a hex is capped the same).
int32_t SolvedValue(int x, int y, size_t c) {
  if (c == scratch.target) return 0;
  if (!scratch.box.Holds(x, y) || scratch.closed[c] != kClosed) return -1;
  return scratch.field[c];
}

// The step cost the last solve recorded for hex (x, y) toward `direction`: the sweep records one when
// it settles the neighbour there and (x, y) is open and may step into it; (x, y) is then settled too.
int SweptStepCost(int x, int y, int direction) {
  const size_t c = scratch.Cell(x, y);
  if (c == scratch.target || SolvedValue(x, y, c) < 0) return 0;
  int nx = x, ny = y;
  StepOnGrid(nx, ny, direction);
  if (nx < 0 || ny < 0 || nx >= scratch.columns || ny >= scratch.rows) return 0;
  const size_t n = scratch.Cell(nx, ny);
  const int32_t value = SolvedValue(nx, ny, n);
  if (value < 0) return 0;
  const int back = direction > 3 ? direction - 3 : direction + 3;
  const SweepCell &here = scratch.cells[c], &there = scratch.cells[n];
  const bool road = (here.described >> (direction - 1) & 1) != 0 && (there.described >> (back - 1) & 1) != 0;
  const int32_t step = scratch.points[road ? there.by_road : there.off_road];
  if (step == kNoStep) return 0;
  const bool both_in_zone = (here.described & kZoneBit) != 0 && (there.described & kZoneBit) != 0;
  return std::min(step + value + (both_in_zone ? scratch.rate : 0), kFieldCap);
}

// Sets the field to 0 outside `kept`, as a fresh field is, without making it anew when it already has
// the map's size.
void ClearFieldOutside(const HexBox& kept) {
  if (maze.Dimensions() != 2 || maze.Upper(1) != map_max_x || maze.Upper(2) != map_max_y) {
    maze.Redim(map_max_x, map_max_y);
    return;
  }
  const size_t width = static_cast<size_t>(map_max_x) + 1;
  int16_t* field = maze.data();
  for (int y = 0; y <= map_max_y; ++y) {
    int16_t* row = field + width * static_cast<size_t>(y);
    if (y < kept.y0 || y > kept.y1) {
      std::fill_n(row, width, int16_t{0});
    } else {
      std::fill_n(row, kept.x0, int16_t{0});
      std::fill(row + kept.x1 + 1, row + width, int16_t{0});
    }
  }
}

// The move modes' rules for which hexes are closed and what a step costs; a surface unit pays the map's
// ground condition, or each hex's own under the weather rules.
enum class ModeKind { kSurface, kSurfaceByWeather, kAir, kNaval, kRail };

// What a solve reads, gathered so that the passes over the box keep it at hand.
struct SolveContext {
  MapGrids grids;
  const CostTable* costs = nullptr;
  const PriceCode* condition_row = nullptr;  // the prices under the map's ground condition
  const PriceCode* dry_row = nullptr;        // and under condition 0 (what ships are held to)
  const int32_t* points = nullptr;           // the points of each price byte
  int nation = 0;
  bool computer_side_surface = false;   // a surface unit in computer play keeps out of neutral hexes
  std::array<bool, 256> allied{};       // nations allied with the unit's (as the hexes' controllers)
  std::array<bool, 256> kept_out{};     // controllers whose hexes it keeps out of in computer play
  const uint8_t* zones = nullptr;       // the unit's layer of the zones of control, two layers a hex
  bool computer_nation = false;         // a computer-played nation values only hexes within `disk`
  int disk = 0;
  int to_x = 0, to_y = 0;
  std::array<SweepCell, 256> kind_cells{};  // a stackless hex's cell by terrain kind (KindCells)
  bool reads_control_or_distance = false;   // one of the two rules above reads each hex
};

// The prices of the terrain kinds under the ground condition a step into hex i pays.
template <ModeKind kind>
[[gnu::always_inline]] inline const PriceCode* PriceRow(const SolveContext& s, size_t i) {
  if constexpr (kind == ModeKind::kSurfaceByWeather) return s.costs->Row(s.grids.weather[i] / 8);
  return s.condition_row;
}

// Whether the unit's rules keep it out of hex (x, y) (index i).
template <ModeKind kind>
[[gnu::always_inline]] inline bool BlockedAt(const SolveContext& s, int x, int y, size_t i) {
  const MapGrids& g = s.grids;
  bool blocked = false;
  int top = 0;
  if constexpr (kind == ModeKind::kAir) {
    top = g.air[i];
  } else if constexpr (kind == ModeKind::kNaval) {
    blocked = s.points[s.dry_row[g.terrain[i]]] == kNoStep;
    if (g.ground[i] != 0) top = TopUnitForMode(x, y, kNavalMode);
  } else if constexpr (kind == ModeKind::kRail) {
    blocked = !s.allied[g.control[i]] || g.Zone(0, i);
  } else {
    blocked = s.points[PriceRow<kind>(s, i)[g.terrain[i]]] == kNoStep;
    top = g.ground[i];
  }
  if (top != 0 && g.Seen(i) && IsUnit(top) && !Allied(Field(top, UnitField::nation), s.nation)) blocked = true;
  if (s.computer_side_surface && s.kept_out[g.control[i]]) blocked = true;
  return blocked;
}

// The prices of a step into hex (x, y) (index i), off a road and along one.
template <ModeKind kind, class Cell>
[[gnu::always_inline]] inline void PriceHex(const SolveContext& s, int x, int y, size_t i, Cell& cell) {
  if constexpr (kind == ModeKind::kRail) {
    cell.off_road = kImpassable;
    cell.by_road = 1;
  } else if constexpr (kind == ModeKind::kSurface || kind == ModeKind::kSurfaceByWeather) {
    const MapGrids& g = s.grids;
    const int terrain = g.terrain[i];
    const PriceCode* row = PriceRow<kind>(s, i);
    cell.off_road = row[terrain];
    cell.by_road = row[kRoadClass];
    if (g.ground[i] != 0 && IsRiver(terrain) && AlliedBoatsInStack(x, y)) cell.off_road = row[1];
  } else {
    cell.off_road = cell.by_road = 1;
  }
}

// Sets the description bytes of the hexes first .. first + count - 1 of a row: the links of eight
// hexes at a time, a byte of each link layer turned into its bit by word arithmetic, then the zone bits.
void DescribeRow(const SolveContext& s, size_t first, size_t count, uint8_t* out) {
  const MapGrids& g = s.grids;
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL, kHigh = 0x8080808080808080ULL;
  size_t k = 0;
  for (; k + 8 <= count; k += 8) {
    uint64_t packed = 0;
    for (int d = 1; d <= 6; ++d) {
      uint64_t layer;
      std::memcpy(&layer, g.terrain + first + k + g.count * static_cast<size_t>(d), sizeof layer);
      // The high bit of each byte: set when the byte is not 0.
      const uint64_t nonzero = (((layer & kLow7) + kLow7) | layer) & kHigh;
      packed |= nonzero >> (8 - d);
    }
    uint8_t bytes[8];
    std::memcpy(bytes, &packed, sizeof packed);
    std::memcpy(out + k, bytes, sizeof bytes);
  }
  for (; k < count; ++k) {
    int packed = 0;
    for (int d = 1; d <= 6; ++d) packed |= g.terrain[first + k + g.count * static_cast<size_t>(d)] != 0 ? 1 << (d - 1) : 0;
    out[k] = static_cast<uint8_t>(packed);
  }
  if (s.zones == nullptr) return;
  // The zones: eight hexes' two layers at a time are looked at only when one of them is marked.
  for (k = 0; k < count; ++k) {
    if (k % 8 == 0 && k + 8 <= count) {
      // Read from the hexes' first layer: the unit's own layer (the second for an aircraft) would read
      // a byte past the map at its last eight hexes.
      uint64_t layers[2];
      std::memcpy(layers, s.grids.zoc + 2 * (first + k), sizeof layers);
      if ((layers[0] | layers[1]) == 0) {
        k += 7;
        continue;
      }
    }
    if (s.zones[2 * (first + k)] != 0) out[k] = static_cast<uint8_t>(out[k] | kZoneBit);
  }
}

// The sweep's cell of hex (x, y) (index i) by the unit's rules, all but its description byte.
template <ModeKind kind>
[[gnu::always_inline]] inline void DescribeHex(const SolveContext& s, int x, int y, size_t i, SweepCell& cell) {
  if (BlockedAt<kind>(s, x, y, i)) {
    cell.state = kBlockedHex;
  } else {
    cell.state = s.computer_nation && HexDistance(x, y, s.to_x, s.to_y) > s.disk ? kBeyondReach : kOpen;
  }
  PriceHex<kind>(s, x, y, i, cell);
}

// The cells a hex of each terrain kind starts with when it holds no stack in the unit's layer, as
// DescribeHex would make them before the controller and distance rules; for the move modes whose
// blocks and prices hang on the terrain kind alone.
template <ModeKind kind>
void KindCells(SolveContext& s) {
  for (int t = 0; t < 256; ++t) {
    SweepCell& cell = s.kind_cells[static_cast<size_t>(t)];
    cell = SweepCell{kOpen, 0, kImpassable, kImpassable};
    if constexpr (kind == ModeKind::kNaval) {
      if (s.points[s.dry_row[t]] == kNoStep) cell.state = kBlockedHex;
      cell.off_road = cell.by_road = 1;
    } else if constexpr (kind == ModeKind::kAir) {
      cell.off_road = cell.by_road = 1;
    } else if constexpr (kind == ModeKind::kSurface) {
      if (s.points[s.condition_row[t]] == kNoStep) cell.state = kBlockedHex;
      cell.off_road = s.condition_row[t];
      cell.by_road = s.condition_row[kRoadClass];
    }
  }
}

// The sweep's cells of the hexes x0 .. x1 of row y of the box, given their links and zones, and the
// field until the sweep values them: -2 where the unit's rules keep the hex out, else -1. A cell is
// made as one 32-bit word: its terrain kind's cell with the links and zones added.
template <ModeKind kind>
[[gnu::noinline]] void DescribeBoxRow(const SolveContext& s, int y, int x0, int x1, const uint8_t* links,
                                      SweepCell* row_cells, uint8_t* row_closed, int16_t* row_field) {
  const MapGrids& g = s.grids;
  const size_t row = g.Index(0, y);
  const uint32_t link_unit = std::bit_cast<uint32_t>(SweepCell{0, 1, 0, 0});
  const uint32_t blocked_bit = std::bit_cast<uint32_t>(SweepCell{kBlockedHex, 0, 0, 0});
  const bool by_kind = kind != ModeKind::kSurfaceByWeather && kind != ModeKind::kRail;
  const bool plain = by_kind && !s.reads_control_or_distance;
  const int16_t* const stacks = kind == ModeKind::kAir ? g.air : g.ground;
  links -= x0;
  for (int x = x0; x <= x1; ++x) {
    const size_t i = row + static_cast<size_t>(x);
    uint32_t word = std::bit_cast<uint32_t>(s.kind_cells[g.terrain[i]]);
    if (!plain || stacks[i] != 0) [[unlikely]] {
      SweepCell cell = std::bit_cast<SweepCell>(word);
      if (!by_kind || stacks[i] != 0) {
        DescribeHex<kind>(s, x, y, i, cell);
      } else {
        // A hex with no stack in its layer keeps its terrain kind's cell; its controller and its
        // distance are looked at only when a rule of this solve reads them.
        if (s.computer_side_surface && s.kept_out[g.control[i]]) cell.state = kBlockedHex;
        if (s.computer_nation && cell.state != kBlockedHex && HexDistance(x, y, s.to_x, s.to_y) > s.disk)
          cell.state = kBeyondReach;
      }
      cell.described = 0;
      word = std::bit_cast<uint32_t>(cell);
    }
    word |= links[x] * link_unit;
    std::memcpy(row_cells + x, &word, sizeof word);
    row_closed[x] = std::bit_cast<SweepCell>(word).state;
    row_field[x] = static_cast<int16_t>((word & blocked_bit) != 0 ? -2 : -1);
  }
}

// One pass over the cleared rectangle: the field's blocked and unvalued hexes outside the box, and the
// sweep's cells of each hex of the box (the field of the box is written from them after the sweep).
template <ModeKind kind>
void DescribeCleared(const SolveContext& s, const HexBox& cleared, const HexBox& box, int16_t* field) {
  const MapGrids& g = s.grids;
  SweepCell* const cells = scratch.cells.data();
  for (int y = cleared.y0; y <= cleared.y1; ++y) {
    const bool box_row = y >= box.y0 && y <= box.y1;
    const int inner0 = box_row ? box.x0 : cleared.x1 + 1, inner1 = box_row ? box.x1 : cleared.x1;
    for (int x = cleared.x0; x < inner0; ++x) field[g.Index(x, y)] = static_cast<int16_t>(BlockedAt<kind>(s, x, y, g.Index(x, y)) ? -2 : -1);
    for (int x = inner1 + 1; x <= cleared.x1; ++x) field[g.Index(x, y)] = static_cast<int16_t>(BlockedAt<kind>(s, x, y, g.Index(x, y)) ? -2 : -1);
    if (!box_row) continue;
    const size_t row = g.Index(0, y);
    SweepCell* const row_cells = cells + scratch.Cell(0, y);
    // The links and zones of the row's hexes first, each hex's cell then made whole at once.
    const size_t width = static_cast<size_t>(box.x1 - box.x0 + 1);
    if (scratch.links.size() < width) scratch.links.resize(width);
    DescribeRow(s, row + static_cast<size_t>(box.x0), width, scratch.links.data());
    DescribeBoxRow<kind>(s, y, box.x0, box.x1, scratch.links.data(), row_cells,
                         scratch.closed.data() + scratch.Cell(0, y), scratch.field.data() + scratch.Cell(0, y));
  }
}

// The sweep's open entries (Buckets) are the hexes whose offers fall due at the bucket's value: each
// entry packs a cell and what it stands for.
namespace Entry {
enum : uint32_t {
  kOffersToAll = 0,     // the hex offers the value to every neighbour (it has no road worth more)
  kOffersOffRoad = 1,   // to the neighbours it has no road with
  kOffersByRoad = 2,    // to the neighbours it has a road with
  kReached = 3,         // the hex itself is offered the value (the target's offers)
};
constexpr int kCellShift = 2;
constexpr uint32_t kKindMask = 3;
inline uint32_t Pack(size_t cell, uint32_t kind) { return static_cast<uint32_t>(cell << kCellShift) | kind; }
}  // namespace Entry

// The offer of `value` from hex n (its description `described`) to its k-th neighbour in sweep order,
// `offset` cells from it, by or off the road: taken when the neighbour has not been reached yet and the
// two hexes have a road between them (a link on both facing hexsides) or have not. A neighbour that
// takes it is reached: it is closed to later offers and its cell is listed in reached[end], to keep the
// value when it is settled. Without a branch (which neighbours a hex reaches follows no pattern a
// processor could learn): the neighbour's closed byte is written back either way and the list grows by
// one only when it took the offer.
template <int k, uint32_t kind>
[[gnu::always_inline]] inline size_t Offer(const SweepCell* cells, uint8_t* closed, size_t n, uint8_t described,
                                           ptrdiff_t offset, uint32_t* reached, size_t end) {
  const size_t j = n + static_cast<size_t>(offset);
  const uint8_t was = closed[j];
  constexpr int toward = kSweep[k];
  constexpr int back = toward > 3 ? toward - 3 : toward + 3;
  const bool road = (described >> (toward - 1) & cells[j].described >> (back - 1) & 1) != 0;
  const bool taken = was == kOpen && road == (kind == Entry::kOffersByRoad);
  closed[j] = static_cast<uint8_t>(was | static_cast<uint8_t>(taken));
  reached[end] = static_cast<uint32_t>(j);
  return end + static_cast<size_t>(taken);
}

// The offers of hex n to its six neighbours by or off the road, in sweep order; `offsets` are their
// cells' from its own. Returns the new end of the list of hexes reached.
template <uint32_t kind>
[[gnu::always_inline]] inline size_t OfferAlongRoads(const SweepCell* cells, uint8_t* closed, size_t n,
                                                     const ptrdiff_t* offsets, uint32_t* reached, size_t end) {
  const uint8_t described = cells[n].described;
  end = Offer<0, kind>(cells, closed, n, described, offsets[0], reached, end);
  end = Offer<1, kind>(cells, closed, n, described, offsets[1], reached, end);
  end = Offer<2, kind>(cells, closed, n, described, offsets[2], reached, end);
  end = Offer<3, kind>(cells, closed, n, described, offsets[3], reached, end);
  end = Offer<4, kind>(cells, closed, n, described, offsets[4], reached, end);
  return Offer<5, kind>(cells, closed, n, described, offsets[5], reached, end);
}

// The offers of hex n to all six neighbours, whatever lies between: the order they are made in does
// not matter (every offer of a batch carries the same value), so that the neighbours are taken as they
// lie in memory: three side by side in the row above (an odd column) or below (an even one), the two
// beside the hex in its own row, and the one in the other row. Returns the new end of the list.
[[gnu::always_inline]] inline size_t OfferToAll(uint8_t* closed, size_t n, ptrdiff_t stride, uint32_t* reached,
                                                size_t end) {
  const ptrdiff_t toward_row = ((n ^ static_cast<size_t>(column_parity & 1)) & 1) != 0 ? stride : -stride;
  const size_t run = n + static_cast<size_t>(toward_row - 1);
  const size_t other = n - static_cast<size_t>(toward_row);
  const auto offer = [&](size_t j) {
    const uint8_t was = closed[j];
    closed[j] = static_cast<uint8_t>(was | kClosed);
    reached[end] = static_cast<uint32_t>(j);
    end += static_cast<size_t>(was == kOpen);
  };
  offer(run);
  offer(run + 1);
  offer(run + 2);
  offer(n - 1);
  offer(n + 1);
  offer(other);
  return end;
}

// A hex reached by an offer of `offer` (the lowest it gets, as offers reach hexes in the order of their
// values): its value (with its leaving charge) is its field's, and its own offers fall due at its value
// plus the price of a step into it, off a road and along one.
void SettleReached(const SweepCell* cells, int16_t* field, const int32_t* points, int charge, Buckets& open,
                   uint32_t listed, int32_t offer) {
  const size_t j = listed;
  const SweepCell& cell = cells[j];
  const int32_t value = offer + Charge(cell.described, charge);
  field[j] = static_cast<int16_t>(std::min(value, kFieldCap));
  const int32_t off_price = points[cell.off_road], road_price = points[cell.by_road];
  if ((cell.described & kLinkBits) == 0 || road_price == off_price) {
    if (off_price != kNoStep) open.Push(value + off_price, Entry::Pack(j, Entry::kOffersToAll));
    return;
  }
  if (off_price != kNoStep) open.Push(value + off_price, Entry::Pack(j, Entry::kOffersOffRoad));
  if (road_price != kNoStep) open.Push(value + road_price, Entry::Pack(j, Entry::kOffersByRoad));
}

// The best-first sweep from the target: the offers fall due in the order of their values, each hex is
// reached once, by its lowest offer, and then offers its value plus the price of a step into it to
// its neighbours. The offers falling due at one value are made first, then the hexes they reached
// are settled (they keep their value, so no later offer takes them). The target's own offers are
// queued first, to its neighbours in the box alone (a target outside it is not closed in).
void Sweep(const HexBox& box, int to_x, int to_y, int charge, int32_t dearest_step) {
  const SweepCell* const cells = scratch.cells.data();
  uint8_t* const closed = scratch.closed.data();
  int16_t* const field = scratch.field.data();
  const int32_t* const points = scratch.points.data();
  Buckets& open = scratch.open;
  // An offer falls due at most a leaving charge and the dearest step after the value that made it.
  open.Reset(dearest_step + charge);
  open.Reserve(6);

  const SweepCell& goal = cells[scratch.target];
  for (int k = 0; k < 6; ++k) {
    int x = to_x, y = to_y;
    StepOnGrid(x, y, kSweep[k]);
    if (!box.Holds(x, y)) continue;
    const size_t j = scratch.Cell(x, y);
    const int toward = kSweep[k], back = toward > 3 ? toward - 3 : toward + 3;
    const bool road = (goal.described >> (toward - 1) & cells[j].described >> (back - 1) & 1) != 0;
    const int32_t offer = points[road ? goal.by_road : goal.off_road];
    if (offer != kNoStep) open.Push(offer, Entry::Pack(j, Entry::kReached));
  }

  const ptrdiff_t stride = static_cast<ptrdiff_t>(scratch.stride);
  // An even column's diagonal neighbours lie on its own row and the next, an odd column's on the row
  // before and its own; by the parity of the cell's number, an odd column's first.
  const ptrdiff_t offsets[2][6] = {{1 - stride, 1, stride, -1, -stride - 1, -stride},
                                   {1, stride + 1, stride, stride - 1, -1, -stride}};
  const size_t flip = static_cast<size_t>(column_parity & 1);
  int32_t value = 0;
  std::vector<uint32_t>& taken = scratch.taken;
  std::vector<uint32_t>& reached = scratch.reached;
  size_t count = 0;
  while (open.TakeLowest(value, taken, count)) {
    if (reached.size() < 6 * count) reached.resize(6 * count);
    uint32_t* const list = reached.data();
    size_t end = 0;
    for (size_t t = 0; t < count; ++t) {
      const uint32_t packed = taken[t];
      const size_t n = packed >> Entry::kCellShift;
      const uint32_t kind = packed & Entry::kKindMask;
      if (kind == Entry::kOffersToAll) {
        end = OfferToAll(closed, n, stride, list, end);
      } else if (kind == Entry::kOffersOffRoad) {
        end = OfferAlongRoads<Entry::kOffersOffRoad>(cells, closed, n, offsets[(n ^ flip) & 1], list, end);
      } else if (kind == Entry::kOffersByRoad) {
        end = OfferAlongRoads<Entry::kOffersByRoad>(cells, closed, n, offsets[(n ^ flip) & 1], list, end);
      } else if (closed[n] == kOpen) {
        closed[n] = kClosed;
        list[end++] = static_cast<uint32_t>(n);
      }
    }
    // A hex settled pushes two entries at most.
    open.Reserve(2 * end);
    for (size_t r = 0; r < end; ++r) SettleReached(cells, field, points, charge, open, list[r], value);
  }
}

// The field of the box as the sweep left it: the value of each valued hex, -2 where the unit's rules
// keep it out, -1 where no route was found.
void WriteBoxField(const HexBox& box, const MapGrids& grids, int16_t* field) {
  const size_t width = static_cast<size_t>(box.x1 - box.x0 + 1);
  for (int y = box.y0; y <= box.y1; ++y)
    std::memcpy(field + grids.Index(box.x0, y), scratch.field.data() + scratch.Cell(box.x0, y), width * sizeof(int16_t));
}

}  // namespace

int PathStepCost(int x, int y, int direction) {
  if (x < 0 || y < 0 || x >= scratch.columns || y >= scratch.rows || direction < 1 || direction > 6) return 0;
  return SweptStepCost(x, y, direction);
}

void SolveGroundPath(int16_t& from_x, int16_t& from_y, int16_t& to_x, int16_t& to_y, int16_t& unit, int16_t& mode,
                     int16_t& direction) {
  (void)unit;
  direction = 0;
  const int u = cur_unit;
  if (!IsUnit(u) || !OnMap(to_x, to_y)) return;
  const int rate = Field(u, UnitField::move_rate), move_mode = Field(u, UnitField::move_mode);
  const int nation = Field(u, UnitField::nation), layer = Field(u, UnitField::surface_or_air);
  cur_layer_air = static_cast<int16_t>(layer == 1 || move_mode == kAirMode ? -1 : 0);
  maze_kind = kPathFieldKind;
  field_target_x = field_target_y = -1;

  // The solved box: around the target, or, for a target more than three turns' moves away, the
  // rectangle of start and target widened by the points left.
  const int o = rate > 19 ? rate + 1 : 20;
  HexBox box = CutToMap(to_x - o, to_y - o, to_x + o, to_y + o);
  const int distance = HexDistance(from_x, from_y, to_x, to_y);
  int left = rate - Field(u, UnitField::moves_used);
  if (move_mode >= 0 && move_mode <= move_mode_uses_fuel.Upper() && move_mode_uses_fuel(move_mode) == 1)
    left = std::min<int>(left, Field(u, UnitField::fuel));
  const HexBox around_target = box;
  if (3 * left < distance)
    box = CutToMap(std::min<int>(from_x, to_x) - left, std::min<int>(from_y, to_y) - left,
                   std::max<int>(from_x, to_x) + left, std::max<int>(from_y, to_y) + left);
  // The start always lies in the box, so that it gets its real value and never reads as a target.
  if (OnMap(from_x, from_y))
    box = {std::min<int>(box.x0, from_x), std::min<int>(box.y0, from_y), std::max<int>(box.x1, from_x),
           std::max<int>(box.y1, from_y)};
  const HexBox cleared = CutToMap(std::min(box.x0, around_target.x0) - 1, std::min(box.y0, around_target.y0) - 1,
                                  std::max(box.x1, around_target.x1) + 1, std::max(box.y1, around_target.y1) + 1);

  ClearFieldOutside(cleared);
  const CostTable costs(move_mode, rate);
  SolveContext s;
  s.grids = ReadMapGrids();
  s.costs = &costs;
  s.condition_row = costs.Row(ground_condition);
  s.dry_row = costs.Row(0);
  s.nation = nation;
  s.computer_side_surface = computer_busy == -1 && layer == 0;
  for (int other = 0; other < 256; ++other) {
    s.allied[static_cast<size_t>(other)] = Allied(other, nation);
    s.kept_out[static_cast<size_t>(other)] = other != 0 && !Allied(nation, other) && !AtWar(nation, other);
  }
  s.zones = s.grids.zoc != nullptr && layer >= 0 && layer <= 1 ? s.grids.zoc + layer : nullptr;
  // A computer-played nation solves only within the distance its rings would reach.
  s.computer_nation = nation >= 0 && nation <= NationRecord.ai_posture.Upper() && NationRecord.ai_posture(nation) > 0;
  s.disk = std::max(distance, rate);
  s.reads_control_or_distance = s.computer_side_surface || s.computer_nation;
  s.to_x = to_x;
  s.to_y = to_y;
  BeginSolve();
  scratch.box = box;
  scratch.target = scratch.Cell(to_x, to_y);
  scratch.rate = ZoneLeavingCharge(rate);
  for (int code = 0; code < 256; ++code) scratch.points[static_cast<size_t>(code)] = costs.Points(static_cast<PriceCode>(code));
  s.points = scratch.points.data();
  int16_t* field = maze.data();
  SweepCell* const cells = scratch.cells.data();
  uint8_t* const closed = scratch.closed.data();
  const ModeKind kind = move_mode == kAirMode      ? ModeKind::kAir
                        : move_mode == kNavalMode  ? ModeKind::kNaval
                        : move_mode == kRailMode   ? ModeKind::kRail
                        : s.grids.weather != nullptr ? ModeKind::kSurfaceByWeather
                                                   : ModeKind::kSurface;
  if (kind == ModeKind::kSurface) KindCells<ModeKind::kSurface>(s);
  if (kind == ModeKind::kAir) KindCells<ModeKind::kAir>(s);
  if (kind == ModeKind::kNaval) KindCells<ModeKind::kNaval>(s);
  switch (kind) {
    case ModeKind::kSurfaceByWeather: DescribeCleared<ModeKind::kSurfaceByWeather>(s, cleared, box, field); break;
    case ModeKind::kAir: DescribeCleared<ModeKind::kAir>(s, cleared, box, field); break;
    case ModeKind::kNaval: DescribeCleared<ModeKind::kNaval>(s, cleared, box, field); break;
    case ModeKind::kRail: DescribeCleared<ModeKind::kRail>(s, cleared, box, field); break;
    case ModeKind::kSurface: DescribeCleared<ModeKind::kSurface>(s, cleared, box, field); break;
  }
  // The cells around the box are closed, so that no step leaves it.
  for (int x = box.x0 - 1; x <= box.x1 + 1; ++x) {
    closed[scratch.Cell(x, box.y0 - 1)] = closed[scratch.Cell(x, box.y1 + 1)] = kClosed;
  }
  for (int y = box.y0; y <= box.y1; ++y) {
    closed[scratch.Cell(box.x0 - 1, y)] = closed[scratch.Cell(box.x1 + 1, y)] = kClosed;
  }

  // A target outside the box (a short or spent allowance) still leads into it.
  SweepCell& goal = cells[scratch.target];
  if (!box.Holds(to_x, to_y)) {
    const size_t i = s.grids.Index(to_x, to_y);
    DescribeRow(s, i, 1, &goal.described);
    switch (kind) {
      case ModeKind::kSurfaceByWeather: PriceHex<ModeKind::kSurfaceByWeather>(s, to_x, to_y, i, goal); break;
      case ModeKind::kAir: PriceHex<ModeKind::kAir>(s, to_x, to_y, i, goal); break;
      case ModeKind::kNaval: PriceHex<ModeKind::kNaval>(s, to_x, to_y, i, goal); break;
      case ModeKind::kRail: PriceHex<ModeKind::kRail>(s, to_x, to_y, i, goal); break;
      case ModeKind::kSurface: PriceHex<ModeKind::kSurface>(s, to_x, to_y, i, goal); break;
    }
  }
  closed[scratch.target] = kClosed;
  // The mover's own hex is never blocked to it.
  const int ux = Field(u, UnitField::mapx), uy = Field(u, UnitField::mapy);
  if (OnMap(ux, uy) && box.Holds(ux, uy) && scratch.Cell(ux, uy) != scratch.target &&
      closed[scratch.Cell(ux, uy)] == kBlockedHex) {
    const size_t c = scratch.Cell(ux, uy);
    closed[c] = s.computer_nation && HexDistance(ux, uy, to_x, to_y) > s.disk ? kBeyondReach : kOpen;
  }

  // The steps a solve may price: a surface unit's from the rows of the ground conditions it meets, the
  // other modes' 1.
  int32_t dearest_step = 1;
  if (kind == ModeKind::kSurface) dearest_step = costs.DearestStep(ground_condition, ground_condition);
  if (kind == ModeKind::kSurfaceByWeather) dearest_step = costs.DearestStep(0, 255);
  Sweep(box, to_x, to_y, scratch.rate, dearest_step);
  WriteBoxField(box, s.grids, field);
  field[s.grids.Index(to_x, to_y)] = 0;
  if (OnMap(ux, uy) && maze(ux, uy) < 0) maze(ux, uy) = -1;

  int16_t cost = -1, chosen = 0, spare = 0;
  PickNextPathStep(from_x, from_y, cost, chosen, spare);
  direction = cost == -1 ? 0 : chosen;
  mode = OnMap(from_x, from_y) ? maze(from_x, from_y) : 0;
}

void PickNextPathStep(int16_t& x, int16_t& y, int16_t& cost, int16_t& direction, int16_t& unit) {
  (void)unit;
  cost = -1;
  if (!IsUnit(cur_unit) || !OnMap(x, y)) return;
  const int rate = Field(cur_unit, UnitField::move_rate), move_mode = Field(cur_unit, UnitField::move_mode);
  const int zone_layer = cur_layer_air == -1 ? 1 : 0;
  const bool in_zone = ZoneMarked(zone_layer, x, y);
  // A long route's sums run past any fixed bound, so the first qualifying neighbour always counts.
  int best = INT_MAX;
  for (int16_t d : kSweep) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (!OnMap(nx, ny) || maze(nx, ny) < 0) continue;
    const int value = maze(nx, ny);
    int step = 1;
    if (move_mode != kAirMode && move_mode != kNavalMode) {
      const int back = OppositeDirection(d);
      // On a road step the neighbour's terrain is not looked at: the road's class holds.
      int leaving = kRoadClass, entering = -1;
      if (terrain_map(nx, ny, back) != 1 || terrain_map(x, y, d) != 1) {
        leaving = terrain_map(x, y, 0);
        entering = terrain_map(nx, ny, 0);
        bool bridge = false;
        for (int side = 1; side <= 6; ++side) bridge = bridge || terrain_map(x, y, side) == 1;
        if (IsRiver(leaving) && bridge) leaving = kRoadClass;
        if (IsRiver(leaving) && AlliedBoatsInStack(x, y)) leaving = 1;
        if (IsRiver(entering) && AlliedBoatsInStack(nx, ny)) entering = 1;
      }
      const int terrain = IsRiver(entering) ? entering : leaving;
      step = MoveCost(terrain, move_mode, GroundConditionAt(x, y));
      if (step == kCostsAll) step = rate;
    }
    if (in_zone) {
      const int charge = ZoneMarked(zone_layer, nx, ny) ? rate : rate - value;
      if (charge > step) step = charge;
    }
    if (step < 999 && step + value < best) {
      best = step + value;
      cost = static_cast<int16_t>(std::min(best, kFieldCap));
      direction = d;
    }
  }
}

void PickLowestHexsideLink(int16_t& x, int16_t& y, int16_t& spare, int16_t& direction) {
  (void)spare;
  direction = 0;
  int best = 0;
  for (int16_t d = 1; d <= 6; ++d) {
    const int cost = PathStepCost(x, y, d);
    if (cost != 0 && (best == 0 || cost <= best)) {
      best = cost;
      direction = d;
    }
  }
}

void NextStepDownField(int16_t& x, int16_t& y, int16_t& best, int16_t& direction) {
  best = 32000;
  direction = 0;
  if (!IsUnit(cur_unit) || !OnMap(x, y)) return;
  const int rate = Field(cur_unit, UnitField::move_rate);
  const int strength = Field(cur_unit, UnitField::strength);
  for (int16_t d : kSweep) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, d);
    if (!OnMap(nx, ny)) continue;
    const int value = maze(nx, ny);
    if (value <= 0 || value >= best) continue;
    const int top = ground_stack(nx, ny);
    bool accepted = true;
    if (maze_kind == kApproachFieldKind) {
      int sum = 0;
      if (top != 0) SumStackStrengthInHex(nx, ny, sum);
      accepted = top == 0 || sum + strength <= stack_limit;
    } else if (maze_kind == kDistanceFieldKind) {
      const int here = terrain_map(x, y, 0);
      if (terrain_map(nx, ny, 0) == kSea && top != 0 && here != kSea && here != kPort) {
        // The field keeps the raised value, so later steps shun the occupied sea hex too.
        maze(nx, ny) = static_cast<int16_t>(best + 1);
        accepted = false;
      } else if (rate == 1 && top != 0 && direction != 0) {
        accepted = false;
      }
    } else if (rate < 2) {
      accepted = top == 0 || (IsUnit(top) && Field(top, UnitField::moved) == 0 &&
                              Field(top, UnitField::nation) == current_nation);
    } else if (rate - Field(cur_unit, UnitField::moves_used) == 1) {
      accepted = top == 0;
    }
    if (accepted) {
      best = static_cast<int16_t>(value);
      direction = d;
    }
  }
}

void ForgetGroundPathScratch() { scratch = SolverScratch{}; }

size_t GroundPathScratchRoom() {
  auto room = [](const auto& list) { return list.capacity() * sizeof(list[0]); };
  return room(scratch.cells) + room(scratch.closed) + room(scratch.field) + room(scratch.taken) + room(scratch.reached) + room(scratch.links) + scratch.open.Room();
}

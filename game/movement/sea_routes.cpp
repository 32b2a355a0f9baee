#include "game/movement/sea_routes.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <string>
#include <vector>

#include "game/commands/main_map_window.h"
#include "game/computer/ai_tallies.h"
#include "game/data/options_file.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/hex_queries.h"
#include "game/movement/map_facts.h"
#include "game/movement/route_field.h"
#include "platform/forms/constants.h"
#include "platform/runtime/numbers.h"

namespace {

constexpr int kSea = 0;
constexpr int kPort = 14;
constexpr int kNavalTransportClass = 17;

int Terrain(int x, int y) { return terrain_map(x, y, 0); }
bool SeaOrPort(int x, int y) { return Terrain(x, y) == kSea || Terrain(x, y) == kPort; }
bool MazeFitsMap() { return maze.Dimensions() == 2 && maze.Upper(1) == map_max_x && maze.Upper(2) == map_max_y; }

void ShowSolveCaption(const char* name, int unit, int x, int y, int distance) {
  if (!Form1.Loaded()) return;
  Form1->Label10->SetCaption(std::string(name) + PlainNumber(unit) + " -> (" + Str(x) + "," + Str(y) + ") " +
                             Str(distance));
  Form1->Label10->Refresh();
}

// The growing box of the flood sweeps, clamped to the map.
struct SweepBox {
  int lo_x, hi_x, lo_y, hi_y;
  void Grow() {
    lo_x = std::max(lo_x - 1, 0);
    lo_y = std::max(lo_y - 1, 0);
    hi_x = std::min(hi_x + 1, static_cast<int>(map_max_x));
    hi_y = std::min(hi_y + 1, static_cast<int>(map_max_y));
  }
};
SweepBox BoxAroundTarget(int x, int y) {
  SweepBox box{x, x, y, y};
  box.Grow();
  return box;
}

// The hexes of each column that still hold 0 in `maze`, one bit a row. A sweep visits only these: a hex
// holding anything else it would pass over unchanged, and a hex once set never returns to 0, so the
// visits and the values they set are those of a sweep over every hex of the box, in the same order.
class OpenRows {
 public:
  OpenRows() : words_((static_cast<size_t>(map_max_y) + 64) / 64), bits_((static_cast<size_t>(map_max_x) + 1) * words_, 0) {
    const int16_t* field = maze.data();
    const size_t columns = static_cast<size_t>(map_max_x) + 1;
    for (size_t y = 0; y <= static_cast<size_t>(map_max_y); ++y)
      for (size_t x = 0; x < columns; ++x)
        if (field[x + columns * y] == 0) bits_[x * words_ + y / 64] |= uint64_t{1} << (y % 64);
  }
  // Calls visit(y) for the rows lo_y..hi_y of `column` still open, from the top; a visit that returns
  // true has set its hex.
  template <class Visit>
  void Each(int column, int lo_y, int hi_y, Visit&& visit) {
    uint64_t* const row_bits = &bits_[static_cast<size_t>(column) * words_];
    for (size_t w = static_cast<size_t>(lo_y) / 64; w <= static_cast<size_t>(hi_y) / 64; ++w) {
      uint64_t open = row_bits[w];
      if (w == static_cast<size_t>(lo_y) / 64) open &= ~uint64_t{0} << (lo_y % 64);
      if (w == static_cast<size_t>(hi_y) / 64 && hi_y % 64 != 63) open &= (uint64_t{1} << (hi_y % 64 + 1)) - 1;
      while (open != 0) {
        const int bit = std::countr_zero(open);
        open &= open - 1;
        if (visit(static_cast<int>(w * 64) + bit)) row_bits[w] &= ~(uint64_t{1} << bit);
      }
    }
  }

 private:
  size_t words_;
  std::vector<uint64_t> bits_;
};

// One sweep of the box, columns left to right (or right to left), rows top to bottom: an open hex takes
// the value of its FIRST reached neighbour in direction order plus 1. Returns whether it set a hex.
bool Sweep(const SweepBox& box, bool left_to_right, OpenRows& open) {
  bool set = false;
  for (int i = 0; i <= box.hi_x - box.lo_x; ++i) {
    const int cx = left_to_right ? box.lo_x + i : box.hi_x - i;
    open.Each(cx, box.lo_y, box.hi_y, [&](int cy) {
      if (maze(cx, cy) != 0) return true;  // closed by the caller between sweeps
      for (int16_t direction = 1; direction <= 6; ++direction) {
        int16_t nx = static_cast<int16_t>(cx), ny = static_cast<int16_t>(cy);
        StepToNeighbourHex(nx, ny, direction);
        if (!OnMap(nx, ny) || maze(nx, ny) <= 0) continue;
        maze(cx, cy) = static_cast<int16_t>(std::min(maze(nx, ny) + 1, 32767));
        set = true;
        YieldDuringRouteSolve();
        return true;
      }
      return false;
    });
  }
  return set;
}

// The flood of a ship's route: only sea and ports are open.
int16_t NavalFlood(int16_t ux, int16_t uy, int16_t tx, int16_t ty, int dist) {
  // Every hex of the map, read straight from the grids (`maze` is the map's size).
  const size_t hexes = (static_cast<size_t>(map_max_x) + 1) * (static_cast<size_t>(map_max_y) + 1);
  const uint8_t* const terrain = terrain_map.data();
  int16_t* const field = maze.data();
  if (terrain_map.Upper(1) == map_max_x && terrain_map.Upper(2) == map_max_y)
    for (size_t at = 0; at < hexes; ++at) field[at] = terrain[at] == kSea || terrain[at] == kPort ? 0 : -2;
  else
    for (int hx = 0; hx <= map_max_x; ++hx)
      for (int hy = 0; hy <= map_max_y; ++hy) maze(hx, hy) = SeaOrPort(hx, hy) ? 0 : -2;
  maze(tx, ty) = 1;
  SweepBox box = BoxAroundTarget(tx, ty);
  OpenRows open;
  int cycles = 0, quiet = 0;
  while (true) {
    if (maze(ux, uy) != 0) return maze(ux, uy);
    ++cycles;
    Sweep(box, true, open);
    box.Grow();
    const bool set = Sweep(box, false, open);
    box.Grow();
    quiet = set ? 0 : quiet + 1;
    if (quiet > 10 || cycles > dist + 10) return maze(ux, uy);
  }
}

}  // namespace

void SolveNavalRoute(int16_t& x, int16_t& y, int16_t& result) {
  maze_kind = MazeKind::distance_flood;
  const int16_t unit = cur_unit;
  if (!IsGameUnit(unit)) return;
  RouteSolverScope solving;
  const int16_t ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
  const int dist = HexDistance(ux, uy, x, y);
  ShowSolveCaption("Solve_Naval: ", unit, x, y, dist);
  if (x == 0 && y == 0) return;
  if (ux == x && uy == y) {
    result = 1;
    return;
  }
  if (!OnMap(ux, uy) || !OnMap(x, y) || ShareSeaRegion(ux, uy, x, y) == 0) {
    result = -1;
    return;
  }
  if (!SeaOrPort(x, y) || ShareSeaRegion(x, y, ux, uy) == 0) {
    if (MazeFitsMap()) maze(ux, uy) = -1;
    result = -1;
    return;
  }
  StartRouteField(MazeKind::distance_flood);
  if (dist <= 200) {
    result = NavalFlood(ux, uy, x, y, dist);
    return;
  }
  // The line method: number the straight line from the target toward the ship, starting again at 1
  // after each land crossing, so the ship's side counts down to the last crossing.
  int n = 1;
  maze(x, y) = 1;
  int16_t px = x, py = y;
  for (int guard = 0; (px != ux || py != uy) && guard < 4 * dist + 8; ++guard) {
    ++n;
    int16_t direction = 0;
    GetHexDirection(px, py, ux, uy, direction);
    StepToNeighbourHex(px, py, direction);
    if (!OnMap(px, py)) break;
    if (Terrain(px, py) == kSea || Terrain(px, py) == kPort || (px == ux && py == uy))
      maze(px, py) = static_cast<int16_t>(std::min(n, 32767));
    else
      n = 0;
  }
  if (maze(ux, uy) > 1) {
    result = maze(ux, uy);
    return;
  }
  // Land next to the ship on that line: walk out from the ship toward the target over open sea.
  int c = dist;
  maze(ux, uy) = static_cast<int16_t>(dist);
  px = ux;
  py = uy;
  const int move_rate = unit_table(unit, UnitField::move_rate);
  for (int guard = 0; guard < 4 * dist + 8; ++guard) {
    if (px == x && py == y) break;
    --c;
    int16_t direction = 0;
    GetHexDirection(px, py, x, y, direction);
    StepToNeighbourHex(px, py, direction);
    if (!OnMap(px, py)) break;
    if (Terrain(px, py) == kSea) {
      maze(px, py) = static_cast<int16_t>(c);
      if (dist - c > move_rate) {
        result = static_cast<int16_t>(dist);
        return;
      }
    } else {
      if (dist - c > 10) {
        result = static_cast<int16_t>(dist);
        return;
      }
      break;
    }
  }
  result = NavalFlood(ux, uy, x, y, dist);
}

void SolveAmphibiousRoute(int16_t& x, int16_t& y, int16_t& result) {
  maze_kind = MazeKind::distance_flood;
  result = 0;
  const int16_t unit = cur_unit;
  if (!IsGameUnit(unit)) return;
  RouteSolverScope solving;
  StartRouteField(MazeKind::distance_flood);
  const int16_t ux = unit_table(unit, UnitField::mapx), uy = unit_table(unit, UnitField::mapy);
  if (!OnMap(ux, uy) || !OnMap(x, y)) return;
  const int dist = HexDistance(ux, uy, x, y);
  ShowSolveCaption("Solve_Amphib: ", unit, x, y, dist);
  const int own_controller = control_map(ux, uy, 0);
  if (Terrain(ux, uy) >= 2 && own_controller == 0) {
    maze(ux, uy) = -2;
    result = -2;
    return;
  }
  if (Naval_Transport == 1 && AiClassTally(kNavalTransportClass) == 0) return;
  // An uncontrolled hex of kind 1 stays open to a unit that starts on one (such as the sea).
  const int open_uncontrolled_below = own_controller != 0 ? 1 : 2;
  for (int hx = 0; hx <= map_max_x; ++hx)
    for (int hy = 0; hy <= map_max_y; ++hy) {
      const int c = control_map(hx, hy, 0), t = Terrain(hx, hy);
      if ((c != 0 && AtWar(current_nation, c) == 0 && Allied(current_nation, c) == 0) || t == 15 || t == 16 ||
          (c == 0 && t >= open_uncontrolled_below))
        maze(hx, hy) = -2;
    }
  maze(x, y) = 1;
  maze(ux, uy) = 0;
  bool open_neighbour = false;
  for (int16_t direction = 1; direction <= 6; ++direction) {
    int16_t nx = ux, ny = uy;
    StepToNeighbourHex(nx, ny, direction);
    if (OnMap(nx, ny) && maze(nx, ny) == 0) open_neighbour = true;
  }
  if (!open_neighbour) return;
  SweepBox box = BoxAroundTarget(x, y);
  OpenRows open;
  int cycles = 0;
  while (maze(ux, uy) == 0) {
    ++cycles;
    Sweep(box, true, open);
    box.Grow();
    const bool set = Sweep(box, false, open);
    box.Grow();
    if (cycles > dist) {
      result = maze(ux, uy);
      return;
    }
    // A flood that stopped spreading has no route; one whose first sweep reached the unit has.
    if (!set && maze(ux, uy) == 0) maze(ux, uy) = -1;
  }
  // Steps prefer empty hexes: reached hexes under a ground stack cost 10 more.
  for (int hx = box.lo_x; hx <= box.hi_x; ++hx)
    for (int hy = box.lo_y; hy <= box.hi_y; ++hy)
      if (maze(hx, hy) > 0 && ground_stack(hx, hy) != 0) maze(hx, hy) = static_cast<int16_t>(maze(hx, hy) + 10);
  result = maze(ux, uy);
}

namespace {

// One pass of the numbering for land (or water): provisional numbers counted wide, merges kept as
// links to the smaller number, which is what relabelling every hex of the larger number gives.
class AreaNumbering {
 public:
  explicit AreaNumbering(int64_t first_unused) : last_given_(first_unused) {}

  void Pass(bool land, std::vector<int64_t>& number) {
    const int rows = map_max_y + 1;
    auto at = [rows](int x, int y) { return static_cast<size_t>(x) * rows + y; };
    for (int cx = 1; cx <= map_max_x; ++cx) {
      int64_t running = 0;
      for (int cy = 1; cy <= map_max_y; ++cy) {
        if ((Terrain(cx, cy) != kSea) != land) {
          running = 0;
          continue;
        }
        if (number[at(cx, cy)] != 0) continue;
        int64_t nb = 0;
        NeighbourSweep(cx, cy, [&](int nx, int ny) {
          if (nb != 0 || !OnMap(nx, ny) || (Terrain(nx, ny) != kSea) != land) return;
          const int64_t v = number[at(nx, ny)];
          if (v > 0) nb = Find(v);
        });
        if (running != 0) running = Find(running);
        if (nb == 0) {
          running = ++last_given_;
          parent_.push_back(running);
        } else if (running == 0) {
          running = nb;
        } else if (nb != running) {
          const int64_t small = std::min(nb, running), large = std::max(nb, running);
          parent_[Index(large)] = small;
          running = small;
        }
        number[at(cx, cy)] = running;
      }
    }
  }
  // The number a hex carries now: its provisional number after every merge.
  int64_t Find(int64_t v) {
    while (parent_[Index(v)] != v) {
      parent_[Index(v)] = parent_[Index(parent_[Index(v)])];
      v = parent_[Index(v)];
    }
    return v;
  }
  bool Given(int64_t v) const { return v > base_ && v <= last_given_; }
  size_t Count() const { return parent_.size(); }
  size_t Slot(int64_t v) const { return Index(v); }

 private:
  template <class Visit>
  static void NeighbourSweep(int x, int y, Visit&& visit) {
    WalkHexRing(static_cast<int16_t>(x), static_cast<int16_t>(y), 1, RingOrder::kStepThenVisit,
                [&](int16_t nx, int16_t ny) {
                  visit(nx, ny);
                  return false;
                });
  }
  size_t Index(int64_t v) const { return static_cast<size_t>(v - base_ - 1); }

  int64_t last_given_;
  const int64_t base_ = last_given_;
  std::vector<int64_t> parent_;
};

// Gives the areas numbered by `numbering` the final numbers m + 1, m + 2, ... in the order the scan meets
// them; returns the last number given.
int64_t Renumber(AreaNumbering& numbering, std::vector<int64_t>& number, int64_t m) {
  const int rows = map_max_y + 1;
  std::vector<int64_t> final_of(numbering.Count(), 0);
  for (int cx = 1; cx <= map_max_x; ++cx)
    for (int cy = 1; cy <= map_max_y; ++cy) {
      int64_t& v = number[static_cast<size_t>(cx) * rows + cy];
      if (!numbering.Given(v)) continue;
      int64_t& final_number = final_of[numbering.Slot(numbering.Find(v))];
      if (final_number == 0) final_number = ++m;
      v = -final_number;  // marked final until the scan ends, so no later number can match it
    }
  for (auto& v : number)
    if (v < 0) v = -v;
  return m;
}

}  // namespace

void BuildWaterBodyMap() {
  land_mass.Redim(map_max_x, map_max_y);
  if (Form1.Loaded()) Form1->Picture1->SetMousePointer(vbHourglass);
  const size_t rows = static_cast<size_t>(map_max_y) + 1;
  std::vector<int64_t> number((static_cast<size_t>(map_max_x) + 1) * rows, 0);
  AreaNumbering land(0);
  land.Pass(true, number);
  const int64_t k = Renumber(land, number, 0);
  AreaNumbering water(k + 1);
  water.Pass(false, number);
  Renumber(water, number, k + 1);
  for (int cx = 0; cx <= map_max_x; ++cx)
    for (int cy = 0; cy <= map_max_y; ++cy)
      land_mass(cx, cy) = static_cast<int16_t>(std::min<int64_t>(number[cx * rows + cy], 32767));
  if (Form1.Loaded()) Form1->Picture1->SetMousePointer(vbArrow);
}

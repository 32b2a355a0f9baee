#include "game/turns/entry_hexes.h"

#include <algorithm>

#include "game/data/hex_stacks.h"
#include "game/data/reference_files.h"
#include "game/data/tables.h"
#include "game/movement/hex_neighbours.h"
#include "game/movement/map_facts.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"

namespace {

// True when the first unit of hex (x, y)'s ground stack belongs to a nation at war with `nation`.
bool EnemyHeadsEntryHex(int x, int y, int nation) {
  const int head = ground_stack(x, y);
  return IsUnit(head) && AtWar(unit_table(head, UnitField::nation), nation) == 1;
}

bool OnMapEdge(int x, int y) { return x == 0 || y == 0 || x == map_max_x || y == map_max_y; }

// The step along the map's edge from (x, y) that a draw of 1 (clockwise) or 2 (counter-clockwise)
// takes; x grows to the east and y to the south.
enum class EdgeStep { east, west, south, north };
EdgeStep StepAlongEdge(int x, int y, int draw) {
  const int right = map_max_x, bottom = map_max_y;
  if (y == 0) {
    if (x < right) return draw == 1 ? EdgeStep::east : x > 0 ? EdgeStep::west : EdgeStep::south;
    return draw == 1 ? EdgeStep::south : EdgeStep::west;
  }
  if (y == bottom) {
    if (x > 0) return draw == 1 ? EdgeStep::west : x < right ? EdgeStep::east : EdgeStep::north;
    return draw == 1 ? EdgeStep::north : EdgeStep::east;
  }
  if (x == 0) return draw == 1 ? EdgeStep::north : EdgeStep::south;
  return draw == 1 ? EdgeStep::south : EdgeStep::north;
}

// True when unit u may come onto hex (x, y) but for the room in its stack: no enemy heads it and its
// terrain suits the unit.
bool HexOpenToUnit(int u, int x, int y) {
  return !EnemyHeadsEntryHex(x, y, unit_table(u, UnitField::nation)) && TerrainTakesUnit(u, x, y);
}

// True when unit u may come onto hex (x, y): open to it, and its stack has room for the unit: an
// arrival never fills a hex past the limit, which the game's own save would then carry to the next
// opening.
bool HexTakesArrival(int u, int x, int y) {
  return HexOpenToUnit(u, x, y) && HexStackHasRoomFor(static_cast<int16_t>(u), x, y);
}

// True when unit u, turned away from its entry hex, may come onto hex (x, y) instead: as onto its entry
// hex, and the hex is no neutral territory, which nobody chose to step onto.
bool HexTakesArrivalInstead(int u, int x, int y) {
  return (unit_table(u, UnitField::surface_or_air) == 1 || !NeutralGroundFor(unit_table(u, UnitField::nation), x, y)) &&
         HexTakesArrival(u, x, y);
}

// The walk along the edge round an enemy: at most once round it (as many steps as the edge has hexes),
// to the first hex open to unit u, with room or not.
bool WalkTheEdge(int u, int16_t& x, int16_t& y) {
  const int round = 2 * (map_max_x + map_max_y);
  int16_t cx = x, cy = y;
  for (int step = 0; step < round; ++step) {
    switch (StepAlongEdge(cx, cy, static_cast<int>(Int(2 * Rnd() + 1)))) {
      case EdgeStep::east: ++cx; break;
      case EdgeStep::west: --cx; break;
      case EdgeStep::south: ++cy; break;
      case EdgeStep::north: --cy; break;
    }
    // A map one hex wide or high has no edge to go round.
    if (!OnMap(cx, cy)) return false;
    if (HexOpenToUnit(u, cx, cy)) {
      x = cx;
      y = cy;
      return true;
    }
  }
  return false;
}

}  // namespace

HexesOutward::HexesOutward(int x, int y)
    : x_(static_cast<int16_t>(x)), y_(static_cast<int16_t>(y)), edge_first_(OnMapEdge(x, y)), farthest_(FarthestMapRing(x, y)) {}

void HexesOutward::WalkNextRing() {
  ++radius_;
  WalkHexRing(x_, y_, radius_, RingOrder::kVisitThenStep, [this](int16_t x, int16_t y) {
    if (OnMap(x, y)) (edge_first_ && OnMapEdge(x, y) ? edge_ : others_).emplace_back(x, y);
    return false;
  });
}

bool HexesOutward::Hex(size_t k, int16_t& x, int16_t& y) {
  // The edge's hexes all come first: the others are handed out once every ring has been walked.
  const std::vector<std::pair<int16_t, int16_t>>* list = &edge_;
  if (edge_first_) {
    while (k >= edge_.size() && radius_ < farthest_) WalkNextRing();
    if (k >= edge_.size()) {
      k -= edge_.size();
      list = &others_;
    }
  } else {
    while (k >= others_.size() && radius_ < farthest_) WalkNextRing();
    list = &others_;
  }
  if (k >= list->size()) return false;
  x = (*list)[k].first;
  y = (*list)[k].second;
  return true;
}

EntryHexSearch::Kind EntryHexSearch::KindOf(int u) {
  const int mode = unit_table(u, UnitField::move_mode), layer = unit_table(u, UnitField::surface_or_air);
  const int terrain = layer == 1 ? -2 : mode >= 0 && mode <= move_costs.Upper(2) ? mode : -1;
  return {layer, terrain, unit_table(u, UnitField::nation), std::min<int>(StackWeight(u), stack_limit)};
}

bool EntryHexSearch::Nearest(int16_t u, int16_t& x, int16_t& y) {
  const Kind kind = KindOf(u);
  if (no_room_.contains(kind)) return false;
  HexesOutward& around = around_.try_emplace({x, y}, x, y).first->second;
  size_t& k = reached_[{x, y, kind}];
  for (int16_t hx = 0, hy = 0; around.Hex(k, hx, hy); ++k)
    if (HexTakesArrivalInstead(u, hx, hy)) {
      x = hx;
      y = hy;
      return true;
    }
  // Every hex of the map turned it away, from wherever its search began.
  no_room_.insert(kind);
  return false;
}

bool EntryHexSearch::Find(int16_t u, int16_t& x, int16_t& y) {
  if (!OnMap(x, y)) return false;
  if (HexTakesArrival(u, x, y)) return true;
  if (OnMapEdge(x, y) && TerrainTakesUnit(u, x, y) && EnemyHeadsEntryHex(x, y, unit_table(u, UnitField::nation))) {
    int16_t walked_x = x, walked_y = y;
    if (WalkTheEdge(u, walked_x, walked_y)) {
      // The hex the walk reached is full: the nearest hex with room from there.
      if (!HexStackHasRoomFor(u, walked_x, walked_y) && !Nearest(u, walked_x, walked_y)) return false;
      x = walked_x;
      y = walked_y;
      return true;
    }
  }
  return Nearest(u, x, y);
}

bool FindEntryHex(int16_t u, int16_t& x, int16_t& y) { return EntryHexSearch().Find(u, x, y); }

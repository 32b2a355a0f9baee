#pragma once
// Where the reinforcements of a side's turn come onto the map: their entry hex when it takes them, else
// round an enemy holding it along the map's edge, or the nearest hex with room for them.

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

// The hexes of the map around one hex, nearest first, ring by ring in the ring walk's order (each ring
// from the hex straight north of the centre, clockwise): for a hex on the map's edge its edge hexes
// first and then the others, for a hex inland all of them alike. Each ring is walked once, when a
// search first needs a hex of it.
class HexesOutward {
 public:
  // The hexes around (x, y), which lies on the map.
  HexesOutward(int x, int y);
  // Hex k of the order (0 the nearest after the centre itself); false past the last.
  bool Hex(size_t k, int16_t& x, int16_t& y);

 private:
  // Lists the hexes of the map on the next ring out.
  void WalkNextRing();
  int16_t x_, y_;                                           // the centre
  bool edge_first_;                                         // the centre lies on the edge: its hexes first
  int radius_ = 0, farthest_;                               // the last ring walked, and the map's farthest
  std::vector<std::pair<int16_t, int16_t>> edge_, others_;  // the edge's hexes listed (when first), the others
};

// The search for room of one pass of arrivals. Arrivals only fill hexes, so a hex that turns a unit
// away turns away every later unit of its kind for the rest of the pass: the search of a kind of unit
// from one hex goes on from the hex where the last of its kind came on, and a kind that no hex of the
// map takes is known to find none. Units of one kind entering at one hex look at about as many hexes
// as they fill, however many they are.
class EntryHexSearch {
 public:
  // Where waiting unit u comes onto the map from its entry hex (x, y): the hex itself when no enemy
  // heads its ground stack, the unit may stand there and the stack of its layer has room for it. An
  // entry hex on the map's edge that an enemy heads is gone round along the edge (each step to either
  // side by a fresh draw) to the first hex no enemy heads that the unit may stand on, at most once round
  // the edge. Any other entry hex that does not take it (a full one, one whose terrain the unit cannot
  // stand on, an inland one an enemy heads), a hex the walk reached with no room, or a walk that found
  // none, gives the nearest hex that takes it and is no neutral territory (the ground of a nation neither
  // allied with nor at war with the unit's, for a unit on the ground): on the edge first when the search
  // starts on the edge. False, with (x, y) as they were, when no hex of the map takes it: the unit then
  // waits a turn.
  bool Find(int16_t u, int16_t& x, int16_t& y);

 private:
  // The units whose search ends alike: their layer, the terrain they may stand on (their move mode, every
  // mode the cost table does not hold one), their nation and their weight on the stack limit (up to it).
  struct Kind {
    int layer, terrain, nation, weight;
    auto operator<=>(const Kind&) const = default;
  };
  // A kind's search from one hex.
  struct From {
    int16_t x, y;
    Kind kind;
    auto operator<=>(const From&) const = default;
  };
  // The kind of unit u.
  static Kind KindOf(int u);
  // (x, y) := the nearest hex to (x, y) that takes unit u instead of its entry hex; false when none does.
  bool Nearest(int16_t u, int16_t& x, int16_t& y);

  std::map<std::pair<int16_t, int16_t>, HexesOutward> around_;  // the hexes around each hex searched from
  std::map<From, size_t> reached_;                              // how far each search has gone
  std::set<Kind> no_room_;                                      // the kinds no hex of the map takes
};

// Where waiting unit u comes onto the map from its entry hex (x, y), as a pass's EntryHexSearch finds it
// for the first unit it serves.
bool FindEntryHex(int16_t u, int16_t& x, int16_t& y);

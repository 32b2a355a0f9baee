#include "game/movement/hex_neighbours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "game/movement/map_facts.h"

namespace {

using Hex = std::pair<int, int>;

Hex Step(int x, int y, int direction) {
  int16_t hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y);
  StepToNeighbourHex(hx, hy, static_cast<int16_t>(direction));
  return {hx, hy};
}

// Every move and search of the game walks the map by these steps: the table for an even and an odd
// column, the codes that leave the hex alone, and the steps off every edge of a 6 x 5 map (callers clip).
TEST(HexNeighbours, StepsFollowTheColumnParity) {
  struct Case {
    Hex from;
    int direction;
    Hex to;
  };
  const Case cases[] = {
      // Even column 2: the lower diagonals go one row down, the upper ones stay in the row.
      {{2, 5}, 1, {3, 6}}, {{2, 5}, 2, {2, 6}}, {{2, 5}, 3, {1, 6}},
      {{2, 5}, 4, {1, 5}}, {{2, 5}, 5, {2, 4}}, {{2, 5}, 6, {3, 5}},
      // Odd column 3: the lower diagonals stay in the row, the upper ones go one row up.
      {{3, 5}, 1, {4, 5}}, {{3, 5}, 2, {3, 6}}, {{3, 5}, 3, {2, 5}},
      {{3, 5}, 4, {2, 4}}, {{3, 5}, 5, {3, 4}}, {{3, 5}, 6, {4, 4}},
      // Codes that name no neighbour.
      {{3, 5}, 0, {3, 5}}, {{3, 5}, 7, {3, 5}}, {{2, 5}, -1, {2, 5}},
      // Off the edges of a map of columns 0..5 and rows 0..4.
      {{0, 2}, 3, {-1, 3}}, {{0, 2}, 4, {-1, 2}}, {{2, 0}, 5, {2, -1}},
      {{1, 0}, 4, {0, -1}}, {{1, 0}, 6, {2, -1}}, {{5, 2}, 1, {6, 2}}, {{4, 4}, 2, {4, 5}},
      // Negative columns keep the rule: -1 is odd, -2 even.
      {{-1, 3}, 6, {0, 2}}, {{-2, 3}, 1, {-1, 4}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Step(c.from.first, c.from.second, c.direction), c.to)
        << "from " << c.from.first << "," << c.from.second << " direction " << c.direction;
}

// The direction toward a neighbour is the step that reaches it, from either parity; every step has its
// opposite, which leads back.
TEST(HexNeighbours, DirectionTowardANeighbourIsItsStepAndTheOppositeLeadsBack) {
  for (int x : {2, 3, 0, -1})
    for (int d = 1; d <= 6; ++d) {
      const Hex next = Step(x, 5, d);
      int16_t direction = -9;
      GetHexDirection(static_cast<int16_t>(x), 5, static_cast<int16_t>(next.first), static_cast<int16_t>(next.second),
                      direction);
      EXPECT_EQ(direction, d) << "column " << x;
      EXPECT_EQ(Step(next.first, next.second, OppositeDirection(static_cast<int16_t>(d))), Hex(x, 5));
    }
  EXPECT_EQ(OppositeDirection(1), 4);
  EXPECT_EQ(OppositeDirection(5), 2);
  EXPECT_EQ(OppositeDirection(6), 3);
}

// Toward a distant hex the direction is a coarse bearing from the signs alone; the same row to the
// right is north-east from an even column and south-east from an odd one.
TEST(HexNeighbours, DirectionTowardADistantHexIsACoarseBearing) {
  struct Case {
    Hex from, to;
    int direction;
  };
  const Case cases[] = {
      {{2, 5}, {9, 5}, 6}, {{3, 5}, {9, 5}, 1}, {{2, 5}, {0, 5}, 4}, {{3, 5}, {0, 5}, 3},
      {{2, 5}, {9, 9}, 1}, {{2, 5}, {9, 1}, 6}, {{2, 5}, {0, 9}, 3}, {{2, 5}, {0, 1}, 4},
      {{2, 5}, {2, 9}, 2}, {{2, 5}, {2, 0}, 5}, {{2, 5}, {2, 5}, 0},
  };
  for (const Case& c : cases) {
    int16_t direction = -9;
    GetHexDirection(static_cast<int16_t>(c.from.first), static_cast<int16_t>(c.from.second),
                    static_cast<int16_t>(c.to.first), static_cast<int16_t>(c.to.second), direction);
    EXPECT_EQ(direction, c.direction) << c.to.first << "," << c.to.second;
  }
}

// The distance is the length of the shortest walk by single steps, checked against a walk of every
// hex of a 13 x 13 area from hexes of both parities, and symmetric.
TEST(HexNeighbours, DistanceIsTheShortestWalk) {
  for (const Hex& start : {Hex{6, 6}, Hex{7, 6}, Hex{0, 0}, Hex{1, 12}}) {
    std::map<Hex, int> walked{{start, 0}};
    std::queue<Hex> open;
    open.push(start);
    while (!open.empty()) {
      const Hex at = open.front();
      open.pop();
      for (int d = 1; d <= 6; ++d) {
        const Hex next = Step(at.first, at.second, d);
        if (next.first < -6 || next.first > 18 || next.second < -6 || next.second > 18 || walked.count(next)) continue;
        walked[next] = walked[at] + 1;
        open.push(next);
      }
    }
    for (int x = 0; x <= 12; ++x)
      for (int y = 0; y <= 12; ++y) {
        int16_t there = -1, back = -1;
        DistanceInHexes(static_cast<int16_t>(start.first), static_cast<int16_t>(start.second), static_cast<int16_t>(x),
                        static_cast<int16_t>(y), there);
        DistanceInHexes(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(start.first),
                        static_cast<int16_t>(start.second), back);
        EXPECT_EQ(there, walked[Hex(x, y)]) << start.first << "," << start.second << " to " << x << "," << y;
        EXPECT_EQ(back, there);
      }
  }
  // The worked examples the rules are written against.
  EXPECT_EQ(HexDistance(2, 5, 4, 4), 2);
  EXPECT_EQ(HexDistance(2, 5, 4, 3), 3);
  EXPECT_EQ(HexDistance(2, 5, 4, 6), 2);
  EXPECT_EQ(HexDistance(2, 5, 5, 7), 3);
  EXPECT_EQ(HexDistance(2, 5, 2, 9), 4);
  EXPECT_EQ(HexDistance(3, 6, 2, 5), 1);
}

std::vector<Hex> Ring(int x, int y, int radius, RingOrder order, size_t stop_after = 1000) {
  std::vector<Hex> visited;
  WalkHexRing(static_cast<int16_t>(x), static_cast<int16_t>(y), radius, order, [&](int16_t hx, int16_t hy) {
    visited.emplace_back(hx, hy);
    return visited.size() >= stop_after;
  });
  return visited;
}

// The neighbour sweep that decides the searches' ties runs north-east, south-east, south, south-west,
// north-west and north, from either parity; the other order starts at the north.
TEST(HexNeighbours, RingWalkOrders) {
  EXPECT_EQ(Ring(2, 5, 1, RingOrder::kStepThenVisit),
            (std::vector<Hex>{{3, 5}, {3, 6}, {2, 6}, {1, 6}, {1, 5}, {2, 4}}));
  EXPECT_EQ(Ring(3, 5, 1, RingOrder::kStepThenVisit),
            (std::vector<Hex>{{4, 4}, {4, 5}, {3, 6}, {2, 5}, {2, 4}, {3, 4}}));
  EXPECT_EQ(Ring(3, 5, 1, RingOrder::kVisitThenStep),
            (std::vector<Hex>{{3, 4}, {4, 4}, {4, 5}, {3, 6}, {2, 5}, {2, 4}}));
  EXPECT_EQ(Ring(3, 5, 0, RingOrder::kStepThenVisit), (std::vector<Hex>{{3, 5}}));
  // A visit that finds what it looks for ends the walk.
  EXPECT_EQ(Ring(3, 5, 2, RingOrder::kStepThenVisit, 3).size(), 3u);
  // Near the map's corner the walk goes off the map; the caller tests each hex.
  EXPECT_EQ(Ring(0, 0, 1, RingOrder::kVisitThenStep).front(), Hex(0, -1));
}

// Every ring of radius r holds the 6 r hexes at distance r, each once, for centres of both parities.
TEST(HexNeighbours, RingHoldsEveryHexAtItsDistance) {
  for (const Hex& centre : {Hex{6, 6}, Hex{7, 6}})
    for (int radius = 1; radius <= 4; ++radius)
      for (RingOrder order : {RingOrder::kStepThenVisit, RingOrder::kVisitThenStep}) {
        const std::vector<Hex> ring = Ring(centre.first, centre.second, radius, order);
        ASSERT_EQ(ring.size(), static_cast<size_t>(6 * radius));
        EXPECT_EQ(std::set<Hex>(ring.begin(), ring.end()).size(), ring.size());
        for (const Hex& hex : ring) EXPECT_EQ(HexDistance(centre.first, centre.second, hex.first, hex.second), radius);
      }
}

// Every hex of a map lies within FarthestMapRing of any hex, on the map or off it, and the rings
// beyond it hold none: a walk of rings over the map may stop there, whatever reach asks for more.
TEST(HexNeighbours, NoHexOfTheMapLiesPastTheFarthestRing) {
  struct KeptMapSize {
    int16_t x = map_max_x, y = map_max_y;
    ~KeptMapSize() {
      map_max_x = x;
      map_max_y = y;
    }
  } kept;
  for (int columns = 1; columns <= 8; ++columns)
    for (int rows = 1; rows <= 7; ++rows) {
      map_max_x = static_cast<int16_t>(columns - 1);
      map_max_y = static_cast<int16_t>(rows - 1);
      for (int cx = -2; cx <= columns + 1; ++cx)
        for (int cy = -2; cy <= rows + 1; ++cy) {
          const int farthest = FarthestMapRing(cx, cy);
          int reached = 0;
          for (int x = 0; x < columns; ++x)
            for (int y = 0; y < rows; ++y) reached = std::max(reached, HexDistance(cx, cy, x, y));
          ASSERT_LE(reached, farthest) << columns << " x " << rows << " from " << cx << "," << cy;
          for (int r = farthest + 1; r <= farthest + 3; ++r)
            WalkHexRing(static_cast<int16_t>(cx), static_cast<int16_t>(cy), r, RingOrder::kStepThenVisit,
                        [&](int16_t x, int16_t y) {
                          EXPECT_FALSE(OnMap(x, y)) << "ring " << r << " around " << cx << "," << cy;
                          return false;
                        });
        }
    }
}

}  // namespace

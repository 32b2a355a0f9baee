#include "demo/learnt_patterns.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "demo/terrain_pictures.h"

namespace {

// A tile's pictured features are bits by HexDirection (1 SE, 2 S, 3 SW, 4 NW, 5 N, 6 NE).
int Opposite(int direction) { return direction > 3 ? direction - 3 : direction + 3; }
int DirectionBit(int direction) { return 1 << (direction - 1); }
// The bit of a neighbour's feature that points back at the hex, for the neighbour on file side `side`.
int TowardHexBit(int side) { return DirectionBit(Opposite(DemoFileSideDirection(side))); }

// The first tile that passes `wanted`, or -1.
int FindTile(const std::function<bool(const DemoTile&)>& wanted) {
  const auto& tiles = DemoTiles();
  for (size_t n = 0; n < tiles.size(); ++n)
    if (wanted(tiles[n])) return static_cast<int>(n);
  return -1;
}
int RoadTile(int roads) {
  return FindTile([&](const DemoTile& t) { return t.kind == 1 && t.roads == roads && !t.rails && !t.variant; });
}
int RiverTile(int rivers) {
  return FindTile([&](const DemoTile& t) { return t.kind == 2 && t.rivers == rivers && !t.roads; });
}
int BridgeTile(int rivers, int roads) {
  return FindTile([&](const DemoTile& t) { return t.kind == 2 && t.rivers == rivers && t.roads == roads; });
}

// Every tile that passes `member`.
std::vector<int> Tiles(const std::function<bool(const DemoTile&)>& member) {
  std::vector<int> list;
  const auto& tiles = DemoTiles();
  for (size_t n = 0; n < tiles.size(); ++n)
    if (member(tiles[n])) list.push_back(static_cast<int>(n));
  return list;
}

// What a neighbour on a side may hold, for one side mask: the tiles to try there, none where the side
// is not connected.
using SideTiles = std::vector<std::vector<int>>;  // index 0..5 for sides 1..6

std::string Mask(const SideTiles& sides) {
  std::string mask;
  for (int s = 0; s < 6; ++s) mask += std::string(s ? "-" : "") + (sides[s].empty() ? "0" : "1");
  return mask;
}

// The tile asked for by one choice of neighbours: parts[s] is the tile on side s + 1, or -1 where that
// side is not connected; -1 asks for nothing.
using Answer = std::function<int(const int (&parts)[6])>;

// Adds a record for every choice of one tile on each connected side, asking for what `answer` gives.
void AddEveryKey(LearntPatternFamily& family, const SideTiles& sides, const Answer& answer) {
  auto& records = family[Mask(sides)];
  int parts[6] = {-1, -1, -1, -1, -1, -1};
  std::function<void(int)> choose = [&](int side) {
    if (side == 6) {
      const int tile = answer(parts);
      if (tile < 0) return;
      std::string key;
      for (int s = 0; s < 6; ++s) key += (s ? "-" : "") + std::to_string(std::max(parts[s], 0));
      records.emplace(key, tile);
      return;
    }
    if (sides[side].empty()) {
      parts[side] = -1;
      choose(side + 1);
      return;
    }
    for (int neighbour : sides[side]) {
      parts[side] = neighbour;
      choose(side + 1);
    }
  };
  choose(0);
  if (records.empty()) family.erase(Mask(sides));
}

// Calls `each` with every set of sides (bits 0..5 for sides 1..6) of `from` to `to` connected sides.
void ForEachSideSet(int from, int to, const std::function<void(int)>& each) {
  for (int set = 1; set < 64; ++set) {
    const int count = std::popcount(static_cast<unsigned>(set));
    if (count >= from && count <= to) each(set);
  }
}

// Adds the records of every side mask with one or two connected sides, each of them holding any of
// the `connected` tiles.
void AddOneOrTwoNeighbours(LearntPatternFamily& family, const std::vector<int>& connected, const Answer& answer) {
  ForEachSideSet(1, 2, [&](int set) {
    SideTiles sides(6);
    for (int s = 1; s <= 6; ++s)
      if (set & (1 << (s - 1))) sides[s - 1] = connected;
    AddEveryKey(family, sides, answer);
  });
}

// The HexDirection bits of a set of sides (bits 0..5 for sides 1..6); one side alone asks for the
// straight run through the hex.
int RunBits(int set) {
  int bits = 0, last = 0;
  for (int s = 1; s <= 6; ++s)
    if (set & (1 << (s - 1))) {
      last = DemoFileSideDirection(s);
      bits |= DirectionBit(last);
    }
  if (std::popcount(static_cast<unsigned>(set)) == 1) bits |= DirectionBit(Opposite(last));
  return bits;
}

// A road (of the plain kind, no railway) that points back at the hex from `side` and goes on in at
// most one more direction: what a neighbour drawn as part of a run shows.
std::vector<int> RunEndsToward(int side) {
  return Tiles([&](const DemoTile& t) {
    return t.kind == 1 && !t.rails && (t.roads & TowardHexBit(side)) && std::popcount(static_cast<unsigned>(t.roads)) <= 2;
  });
}

// A test of the tile that the neighbour on file side `side` shows, as seen from the hex.
using SideTest = std::function<bool(int tile, int side)>;

// The sides a new road or river joins, as a set of sides (bits 0..5 for sides 1..6), given which
// sides hold a connected neighbour: the ones that point their road or river at the hex; or else the
// ones whose line `runs_on` toward the hex from beyond them (the hex lies straight on from it); or else
// the first connected side clockwise from north, so that a hex drawn beside a line it touches twice
// branches from one hex of it instead of closing a triangle.
int JoinedSides(const int (&parts)[6], const SideTest& points, const SideTest& runs_on = nullptr) {
  int pointing = 0, in_line = 0, first = 0;
  for (int s = 1; s <= 6; ++s) {
    if (parts[s - 1] < 0) continue;
    if (!first) first = 1 << (s - 1);
    if (points(parts[s - 1], s)) pointing |= 1 << (s - 1);
    if (runs_on && runs_on(parts[s - 1], s)) in_line |= 1 << (s - 1);
  }
  return pointing ? pointing : in_line ? in_line : first;
}

bool WriteFamily(const std::filesystem::path& folder, const LearntPatternFamily& family, std::string& failure) {
  // The family is written whole into an emptied folder: a mask an earlier build wrote and this one does
  // not would otherwise stay, and the editor would go on choosing by it.
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  std::filesystem::create_directories(folder, error);
  if (error) {
    failure = folder.string() + ": " + error.message();
    return false;
  }
  for (const auto& [mask, records] : family) {
    std::string text;
    for (const auto& [key, tile] : records) text += key + "," + std::to_string(tile) + "\r\n";
    text += "-1\r\n";
    const std::filesystem::path path = folder / (mask + ".txt");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
      failure = path.string() + ": could not be written";
      return false;
    }
  }
  return true;
}

}  // namespace

LearntPatternFamily DemoRoadPatterns() {
  const auto& tiles = DemoTiles();
  // A neighbour counts for a road when it shows a road on the ground the road drawing lays roads on
  // (open ground, a bridge, a town), not beside a railway nor across rough country, or is a city,
  // airfield or port, whose hexes take roads on every side.
  auto all_sides = [](const DemoTile& t) { return (t.kind == 5 || t.kind == 6 || t.kind == 14) && DemoPlainTile(t); };
  auto drawn_road = [](const DemoTile& t) {
    return t.roads != 0 && !t.rails && std::ranges::find(kDemoRoadCountryKinds, t.kind) == std::end(kDemoRoadCountryKinds);
  };
  const SideTest points = [&](int tile, int side) {
    const DemoTile& t = tiles[static_cast<size_t>(tile)];
    return all_sides(t) || (t.roads & TowardHexBit(side)) != 0;
  };
  // A road drawn across another first reaches it: the hex it reaches branches toward it, its far side
  // still empty. The hex drawn next, beyond, touches that junction and the crossed road beside it; it
  // runs on straight from the road that came into the junction, so that the crossing hex placed again
  // finds four roads pointing at it and joins them.
  const SideTest runs_on = [&](int tile, int side) {
    return (tiles[static_cast<size_t>(tile)].roads & DirectionBit(DemoFileSideDirection(side))) != 0;
  };
  const Answer answer = [&](const int (&parts)[6]) { return RoadTile(RunBits(JoinedSides(parts, points, runs_on))); };
  LearntPatternFamily family;
  AddOneOrTwoNeighbours(family, Tiles([&](const DemoTile& t) { return drawn_road(t) || all_sides(t); }), answer);
  // Three or four neighbours, each the end of a run pointing at the hex: the junction or the crossing
  // that joins them.
  ForEachSideSet(3, 4, [&](int set) {
    SideTiles sides(6);
    for (int s = 1; s <= 6; ++s)
      if (set & (1 << (s - 1))) sides[s - 1] = RunEndsToward(s);
    AddEveryKey(family, sides, answer);
  });
  return family;
}

LearntPatternFamily DemoRiverPatterns() {
  const auto& tiles = DemoTiles();
  const Answer answer = [&](const int (&parts)[6]) {
    return RiverTile(RunBits(JoinedSides(parts, [&](int tile, int side) {
      return (DemoRiverBits(tiles[static_cast<size_t>(tile)]) & TowardHexBit(side)) != 0;
    })));
  };
  LearntPatternFamily family;
  // The river drawing lays no railway: a railway's bridge is no river it joins.
  AddOneOrTwoNeighbours(family, Tiles([](const DemoTile& t) { return DemoRiverKind(t.kind) && !t.rails; }), answer);
  return family;
}

LearntPatternFamily DemoBridgePatterns() {
  // The bridges carry a road straight across a straight river: one river side or both hold water that
  // flows on into the hex, one road side or both hold a run of road pointing at it.
  LearntPatternFamily family;
  const int axes[3][2] = {{1, 4}, {2, 5}, {3, 6}};  // pairs of opposite sides
  for (const auto& river : axes)
    for (const auto& road : axes) {
      if (river[0] == road[0]) continue;
      const int tile = BridgeTile(RunBits(1 << (river[0] - 1)), RunBits(1 << (road[0] - 1)));
      for (int river_set = 1; river_set < 4; ++river_set)
        for (int road_set = 1; road_set < 4; ++road_set) {
          SideTiles sides(6);
          for (int i = 0; i < 2; ++i) {
            const int river_side = river[i], road_side = road[i];
            if (river_set & (1 << i))
              sides[river_side - 1] = Tiles([&](const DemoTile& t) {
                return DemoRiverKind(t.kind) && !t.roads && !t.rails && (DemoRiverBits(t) & TowardHexBit(river_side));
              });
            if (road_set & (1 << i)) sides[road_side - 1] = RunEndsToward(road_side);
          }
          AddEveryKey(family, sides, [&](const int (&)[6]) { return tile; });
        }
    }
  return family;
}

std::string WriteLearntPatterns(const std::string& target) {
  const std::filesystem::path mapedit = std::filesystem::path(target) / "mapedit";
  std::string failure;
  if (!WriteFamily(mapedit / "roadpatterns", DemoRoadPatterns(), failure) ||
      !WriteFamily(mapedit / "riverpatterns", DemoRiverPatterns(), failure) ||
      !WriteFamily(mapedit / "bridgepatterns", DemoBridgePatterns(), failure))
    return failure;
  return {};
}

#pragma once
// The two roads that the map editor's road writer draws across each other on the demo tile sheet (hex
// by hex with auto-tiling on, as a person draws them), for the game's suite to move a unit along in the
// map set the editor saved. Each program steps along them with its own hex geometry.

namespace crossing_roads {

// The map file the writer saves, with its companions, in its exchange folder.
inline constexpr const char* kMapFile = "crossing.map";
// One road: its first hex, the HexDirection it runs in from there (1 south-east ... 6 north-east) and
// its number of hexes.
struct Road {
  int x, y, direction, hexes;
};
// A road south down column 6, then one south-east across it; each crosses the other at its third hex.
inline constexpr Road kRoads[2] = {{6, 3, 2, 5}, {4, 4, 1, 5}};
// The hex where they cross, the third of each.
inline constexpr int kCrossingX = 6, kCrossingY = 5;
// How many hexes of each road lie before the crossing.
inline constexpr int kHexesBeforeCrossing = 2;

}  // namespace crossing_roads

#pragma once
// A map whose every hex differs from its neighbours in every grid, described as functions of the hex,
// so a map written by one program can be checked in another without a listing of what was meant.
// Values stay within what both readers accept: 20 terrain kinds, 32 tiles, 2 nations.

#include <cstdint>
#include <string>

namespace map_pattern {

inline constexpr int kTerrainKinds = 20;
inline constexpr int kTiles = 32;
inline constexpr int kNations = 2;

inline int Tile(int x, int y) { return (7 * x + 3 * y) % kTiles; }
inline int Terrain(int x, int y) { return (x + 2 * y) % kTerrainKinds; }
// The hexside link toward HexDirection d (1..6): 0 none, 1 road, 2 railway.
inline int Link(int x, int y, int d) {
  if ((x + y + d) % 5 == 0) return 1;
  return (x * y + d) % 7 == 0 ? 2 : 0;
}
inline int Controller(int x, int y) { return (x * y + x) % (kNations + 1); }
// Objective kind 1 secondary, 2 primary, 3 oil resource, on some controlled hexes; a few hexes carry a
// kind without a controller, which a save clears.
inline int ObjectiveKind(int x, int y) { return (x + y) % 4 == 0 ? x % 3 + 1 : 0; }
inline int SavedObjectiveKind(int x, int y) { return Controller(x, y) != 0 ? ObjectiveKind(x, y) : 0; }
inline int OriginalOwner(int x, int y) { return (x + 2 * y) % (kNations + 1); }
inline int Deployment(int x, int y) { return (x + y) % 5 == 1 ? x % 2 + 1 : 0; }
inline int LandMass(int x, int y) { return Terrain(x, y) == 0 ? 0 : 1 + x / 10; }
inline int Elevation(int x, int y) { return 127 + (5 * x + y) % 11 - 5; }
// Hexes that carry a name, and their names.
inline bool Named(int x, int y) { return (3 * x + y) % 7 == 2; }
inline std::string Name(int x, int y) { return "Hex " + std::to_string(x) + "-" + std::to_string(y); }

}  // namespace map_pattern

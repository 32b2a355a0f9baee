#pragma once
// What a learnt pattern remembers of a hex's surroundings: for each side, clockwise from north (1 N,
// 2 NE, 3 SE, 4 S, 5 SW, 6 NW), whether the neighbour there is connected and, when it is, its tile.
// The writers that learn a pattern and the lookups that find it again build the key with one rule per
// family, so what is learnt at a hex is found again from it.

#include <cstdint>
#include <string>

// The four families of learnt patterns, each with its folder under \mapedit\ and its rule of which
// neighbours count.
enum class PatternFamily {
  kRoad,    // roadpatterns\: road tiles of every kind but the river kinds
  kBridge,  // bridgepatterns\: road tiles of the river kinds
  kRiver,   // riverpatterns\: river tiles that carry no road
  kTile,    // tilep<NN>\: tiles of one terrain kind NN
};

// A hex's neighbour key ("0-212-0-0-198-0": a connected side's tile, "0" for the others) and its side
// mask ("0-1-0-0-1-0" for roads, bridges and rivers, "010010" for tiles).
struct NeighbourKey {
  std::string key;
  std::string mask;
};

// True for the river kinds: 2 river, 11 stream, 12 major river.
bool RiverKind(int kind);
// The neighbour key of hex (x, y) for a family; `kind` is the terrain kind a tile pattern is for.
// Column 0 and row 0 are on the map for every family.
NeighbourKey BuildNeighbourKey(int16_t x, int16_t y, PatternFamily family, int kind = 0);
// The folder of a family under the program folder ("\mapedit\tilep08\" for tiles of kind 8).
std::string LearntPatternFolder(PatternFamily family, int kind = 0);
// Forgets the folders LearntPatternFolder found, as when the program started.
void ForgetLearntPatternFolders();
// The pattern file of a family and side mask.
std::string LearntPatternPath(PatternFamily family, const std::string& mask, int kind = 0);

#pragma once
// The tile patterns the editor learns from the mapmaker: each tile placed by hand is recorded against
// its neighbours (pattern_keys.h) in a learnt pattern file (learnt_pattern_files.h), so that the
// automatic choice can later pick the tile that fits a hex's surroundings. Each writer reads its file,
// keeps the records its rule keeps, appends the new one and saves the file whole.

#include <cstdint>
#include <functional>

// Learns a road or bridge pattern for `tile` placed at hex (x, y), before the tile is stored there; a
// hex with no connected side learns nothing (Form1.NewRoadPattern).
void NewRoadPattern(int16_t x, int16_t y, int16_t tile);
// Learns the pattern of `tile` placed at hex (x, y) with the writer its terrain kind calls for (none
// for clear, bridge, river or tile writer), before the tile is stored there (Form1.NewPattern).
void NewPattern(int16_t x, int16_t y, int16_t tile);
// Learns a bridge pattern: road tiles of the river kinds (Form1.NewBridgePattern).
void NewBridgePattern(int16_t x, int16_t y, int16_t tile);
// Learns a river pattern: river tiles without a road (Form1.NewRiverPattern).
void NewRiverPattern(int16_t x, int16_t y, int16_t tile);
// Learns a tile pattern of the tile's own terrain kind (Form1.SavePattern).
void SavePattern(int16_t x, int16_t y, int16_t tile);

// "Memorize Road Tile Patterns": the road writer on every hex of terrain 5, 6 or 14 or with a road
// tile, current_tile set to each such hex's tile; `after_column` is told each column done.
void MemorizeRoadPatterns(const std::function<void(int column)>& after_column);
// "Memorise River Tile Patterns": the river writer on every hex of a river kind.
void MemoriseRiverPatterns();
// "Memorise Mountain Patterns": the river writer on every hex of a river kind, the tile writer on
// every mountain hex.
void MemoriseMountainPatterns();
// Key F8: the writer choice on every visible hex of terrain 8, the busy pointer shown meanwhile
// (Form1.ForestPatternPass).
void ForestPatternPass();

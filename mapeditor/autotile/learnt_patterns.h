#pragma once
// The tile patterns the editor learns from the mapmaker: each tile placed by hand is recorded against
// its neighbours, so that the automatic choice can later pick the tile that fits a hex's
// surroundings.

#include <cstdint>

// Learns a road or bridge pattern for `tile` placed at hex (x, y), before the tile is stored there
// (Form1.NewRoadPattern).
void NewRoadPattern(int16_t x, int16_t y, int16_t tile);
// Learns the pattern of `tile` placed at hex (x, y) with the writer its terrain kind calls for,
// before the tile is stored there (Form1.NewPattern).
void NewPattern(int16_t x, int16_t y, int16_t tile);
// Key F8: learns the patterns of every visible hex of terrain 8 (Form1.ForestPatternPass).
void ForestPatternPass();

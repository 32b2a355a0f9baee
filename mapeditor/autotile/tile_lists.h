#pragma once
// The tile lists derived from the declaration files: the random tile lists \mapedit\<TTT>.rnd (the
// tiles random placement may choose, per terrain kind) and the terrain pattern lists
// \mapedit\t<NN>\<key>.txt (the auto-draw tiles of a kind whose side marks give the key). Both hold
// one tile number a line, three digits and CR LF. Each list is read once and kept until it is
// rebuilt, so placing thousands of hexes opens no file. A line of a random list that is not a tile of
// the sheet is left out and reported, naming the file and the line; in a terrain pattern list such a
// line is kept, without a word, as a number beyond the sheet, so that the choice that draws it gives
// no tile.

#include <cstdint>
#include <string>
#include <vector>

// Rebuilds every random tile list 0..ed_terrain_max from tile_terrain and randomtile.dat (every kind
// gets a list, possibly empty), after showing "Building Random table files" (Form1.BuildRndTables).
void BuildRndTables();
// Replaces current_tile by a random tile of the same terrain kind from that kind's random list; leaves
// it when the list is missing or empty (Form1.randomtile).
void randomtile();
// Looks up the terrain pattern list for the terrain of current_tile and the neighbours of hex (x, y)
// and sets `result` to one of its tiles; leaves `result` when the list does not exist or is empty
// (Form1.TerrainPattern).
void TerrainPattern(int16_t x, int16_t y, int16_t& result);
// Rewrites one terrain pattern list (full path) from tile_terrain, ptiles.dat and patterns.dat: every
// auto-draw tile of current_tile's terrain kind whose key is `key`; with none the list is deleted
// (Form13.BuildPatternFile).
void BuildPatternFile(const std::string& list_path, const std::string& key);

// The tiles of the terrain pattern list of a kind and key (read at its first use; a line off the sheet
// kept as a number beyond it), or null when the list does not exist.
const std::vector<int16_t>* TerrainPatternList(int kind, const std::string& key);
// One line 1..n of a list of n lines, drawn from the generator in single precision (Int(u x n + 1)).
int RandomListLine(int n);

// The path of the random tile list of a terrain kind (\mapedit\008.rnd for kind 8).
std::string RandomListPath(int kind);
// The path of a terrain pattern list (\mapedit\t08\123456.txt for kind 8 and that key).
std::string PatternListPath(int kind, const std::string& key);
// Deletes a list file and forgets what was read of it (code that removes a list goes through here).
void DeleteTileList(const std::string& path);
// Forgets what was read of every list, so the next use reads the files again.
void ForgetTileLists();

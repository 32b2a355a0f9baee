#pragma once
// The tile declaration files under \mapedit\: one byte (or six, one a side) per tile at 1-based
// positions, no header. A byte past the end reads as 0; a file that does not exist is created empty
// when it is opened. Per-side records list a tile's sides clockwise from north (1 N, 2 NE, 3 SE,
// 4 S, 5 SW, 6 NW).

#include <array>
#include <cstdint>
#include <string>

// Six side bytes of one tile, sides 1..6 at elements 0..5.
using TileSides = std::array<uint8_t, 6>;

// The full path of a file under \mapedit\ ("tiletype.dat", "t08\100400.txt" ...).
std::string MapEditPath(const std::string& name);
// The HexDirection of file side s (1 N -> 5, 2 NE -> 6, 3 SE -> 1, 4 S -> 2, 5 SW -> 3, 6 NW -> 4).
int FileSideDirection(int side);
// The pattern key of six side marks: character s is the digit s for a marked side, else "0".
std::string PatternKey(const TileSides& marks);

// tiletype.dat: the terrain kind of tile t, byte t + 1.
uint8_t ReadTileTypeByte(int tile);
void WriteTileTypeByte(int tile, uint8_t kind);
// randomtile.dat: 1 when random placement may choose tile t, byte t + 1.
uint8_t ReadRandomTileByte(int tile);
void WriteRandomTileByte(int tile, uint8_t flag);
// ptiles.dat: 1 when the terrain auto-draw may choose tile t ("Auto-Draw Tile"), byte t + 1.
uint8_t ReadAutoDrawByte(int tile);
void WriteAutoDrawByte(int tile, uint8_t flag);
// roadinfo.dat: the sides by which the tile's road leaves (1) or not (0), bytes 6t + 1 .. 6t + 6.
TileSides ReadRoadInfoSides(int tile);
void WriteRoadInfoSides(int tile, const TileSides& sides);
// patterns.dat: the sides that must border terrain of the tile's own kind, bytes 6t + 1 .. 6t + 6.
TileSides ReadPatternSides(int tile);
void WritePatternSides(int tile, const TileSides& sides);

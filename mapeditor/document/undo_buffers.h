#pragma once
// The editor's two buffers, files of the program folder that outlive a run: the one-level undo
// snapshot autosave.map (items 1 to 11 of the map file: grids and objective list, no elevation, no
// original owners, no nations-set name) and the copy buffer copybuff.dat (a block of tile numbers:
// its highest column and row index W and H, then the tiles row by row).

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// <program folder>\autosave.map.
std::string AutosavePath();
// <program folder>\copybuff.dat.
std::string CopyBufferPath();
// True when `path` names the undo snapshot's file: autosave.map of the program folder, in any letter
// case, whether or not it exists yet.
bool IsUndoSnapshotFile(const std::string& path);
// Why no map may be saved at `path`, as whole sentences naming it: F5 writes the snapshot over that
// file, and a snapshot is no map. "" for any other file.
std::string SnapshotFileRefusal(const std::string& path);

// Writes the snapshot of the open map, its objective list as it stands, and notes the open map as the
// one it was taken of (snapshot_owner.h). A failed write of the snapshot throws DataFileError and
// leaves the old snapshot whole. Returns why the note could not be written ("" when it was): the
// snapshot then belongs to no map.
std::string WriteUndoSnapshot();
// Reads the snapshot back into the open map: terrain and hexsides, tiles, control, deployment, land
// masses and the objective list; elevation, original owners, hex names and the view stay. A damaged
// snapshot, one of a map of another size or one of another map throws DataFileError naming it and
// changes nothing.
void RestoreUndoSnapshot();

// A block of tile numbers as the copy buffer holds it.
struct TileBlock {
  VbTable<int16_t> tiles;  // (column 0..W, row 0..H)
  int16_t MaxColumn() const { return static_cast<int16_t>(tiles.Upper(1)); }  // W
  int16_t MaxRow() const { return static_cast<int16_t>(tiles.Upper(2)); }     // H
};

// True when a copy rectangle is chosen and its top left hex lies on the open map.
bool CopyRectangleOnMap();
// The tiles of the copy rectangle (which must lie on the map), cut at the map's right and bottom edge.
TileBlock CopyRectangleBlock();
// The copy buffer's bytes for a block.
std::string CopyBufferBytes(const TileBlock& block);
// Reads a copy buffer: its size is checked against the largest map and the file's length; its tiles
// are taken as they are, off the sheet or not, as a map's are. A damaged file throws DataFileError
// naming it and the fault.
TileBlock ReadCopyBuffer(const std::string& path);
// Puts the block's tiles into the map with its top left cell on hex (x, y); cells beyond the map's
// right or bottom edge are skipped. Only tile numbers change.
void PasteTileBlock(const TileBlock& block, int16_t x, int16_t y);
// Copies the tiles of the copy rectangle within the map so that its top left corner lands on hex
// (x, y), cell by cell, columns outer; each cell reads the map as it is when the cell is reached, so an
// overlapping target repeats cells already moved. Targets off the map are skipped.
void CopyRectangleWithinMap(int16_t x, int16_t y);

#pragma once
// A program folder for the map editor's tests: a small tile sheet of 32 tiles (two rows of 16) with
// the tables that describe it, laid out as the demo folder lays them out.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temp_game_folder.h"

class MapEditorFolder : public TempGameFolder {
 public:
  // Writes the sheet, data\hexdata.txt, data\terrain.txt and mapedit\ with tiletype.dat,
  // randomtile.dat (the plain clear, forest and sea tiles) and roadinfo.dat (three road tiles), and
  // a default nations set of two nations.
  MapEditorFolder();

  // The terrain kind of each of the 32 tiles.
  static const std::vector<int>& TileKinds();
  // The tiles random placement may choose.
  static const std::vector<int>& RandomTiles();
  // The road tiles: 8 (north and south), 9 (north-east and south-west), 17 (south-east and north-west).
  static const std::vector<int>& RoadTiles();
  // The clear tile a fresh map starts from: the lowest clear tile without a road.
  static constexpr int kStartTile = 1;
  // Terrain kinds named in data\terrain.txt.
  static constexpr int kTerrainKinds = 20;

  // Writes bmp\mapl.bmp with `columns` x `rows` cells of `cell_width` x `cell_height`, each cell a
  // colour of its own (TileColour).
  void WriteSheet(int columns, int rows, int cell_width = 60, int cell_height = 50) const;
  // The colour of the cell of tile t on the sheet.
  static int TileColour(int tile);
  // A file of the given bytes below mapedit\.
  void WriteMapEdit(const std::string& name, const std::string& bytes) const;

  // Writes the pictures the map view is drawn from, each layer a mark of its own that a test finds at
  // a known pixel of a 60 x 50 cell: the hex mask (black in columns 15 to 44), the outline (a frame of
  // kOutlineColour) with its mask, the marker frames (frame k a 10 x 10 square at (2, 12) of its cell in
  // MarkerColour(k)), the road and railway pieces (piece d a 5 x 5 square at (8d, 42) and (8d, 2) of its
  // cell in kRoadColour and kRailColour), their masks, and each nation's three flags in FlagColour.
  void WriteViewPictures() const;
  static constexpr int32_t kOutlineColour = 0xC0C0C0;
  static constexpr int32_t kRoadColour = 0x2050A0;
  static constexpr int32_t kRailColour = 0x303030;
  // The colour of marker frame k.
  static int32_t MarkerColour(int frame);
  // The colour of nation n's flag of a size (0 large, 1 medium, 2 small).
  static int32_t FlagColour(int nation, int size);
};

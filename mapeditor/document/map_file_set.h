#pragma once
// The map file set as bytes: the map file (.map) with the grids, the objective list and the nations-set
// name; the elevation file (.lev) and the control file (.ctl). The game reads the same layouts. Reading
// checks a file whole against its length before the document changes. Tiles and terrain kinds are
// taken as the file holds them: a map made with a larger tile sheet or terrain table opens, for Verify
// Hex Data to repair.

#include <cstdint>
#include <string>

#include "platform/runtime/vb_table.h"

// The first eight bytes of a map file of the current layout; any other start is the older layout.
inline constexpr char kMapFileMark[] = "Version ";

// A map file set as read from disk, checked and not yet in the document.
struct MapSetContents {
  bool older_layout = false;      // the headerless layout (hexes column by column, no version)
  int16_t version = 0;            // the version word (0 for the older layout)
  int16_t max_x = 0;              // highest column index
  int16_t max_y = 0;              // highest row index
  VbTable<uint8_t> terrain;       // (x, y, 0..6) terrain kind and hexside links
  VbTable<int16_t> tiles;         // (x, y) tile numbers
  VbTable<uint8_t> control;       // (x, y, 0..1) controller and objective kind
  VbTable<int16_t> deployment;    // (x, y) deployment nation
  VbTable<int16_t> land_mass;     // (x, y) land-mass numbers
  bool has_objectives = false;    // the file holds an objective list (version above 544)
  int16_t objective_count = 0;    // rows 1..objective_count of `objectives`
  VbTable<int16_t> objectives;    // (0..objective_count, 0..5)
  std::string set_name;           // the nations set the map was made with ("" when the file has none)
  bool has_elevation = false;     // an elevation file lay beside the map
  VbTable<uint8_t> elevation;     // (x, y) level + 127 (all 127 without an elevation file)
};

// The map file of the document: items 1 to 11 (header, grids, objective list) and, with
// `with_set_name`, item 12 (ed_nations_set). The list is written as it stands.
std::string MapFileBytes(bool with_set_name = true);
// The elevation file of the document: ed_elevation_map row by row.
std::string ElevationFileBytes();
// The control file of the document: the controller plane, then the objective-kind plane.
std::string ControlFileBytes();

// Reads the map file at `map_path` (either layout) and the elevation file beside it, and checks them:
// the size against the file's length, objectives against the map. Tiles off the sheet and terrain kinds
// the terrain table lacks come in as they are. A missing, short or damaged file throws DataFileError
// naming the file and the fault; nothing global changes.
MapSetContents ReadMapSetFiles(const std::string& map_path);
// Reads an undo snapshot: items 1 to 11 of a map file of the current layout (no nations-set name; no
// elevation or original owners exist for it), with the checks a map file gets. Bytes after item 11
// are not read. A missing, short or damaged file throws DataFileError; nothing global changes.
MapSetContents ReadSnapshotFile(const std::string& path);
// Puts a read map set into the document: the size, every grid (ed_original_owner and
// ed_objective_path all 0), the elevation and, when the file has one, the objective list.
void PutMapSetIntoDocument(MapSetContents& contents);

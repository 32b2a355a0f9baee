#include "mapeditor/document/undo_buffers.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_file_set.h"
#include "mapeditor/document/new_map.h"
#include "mapeditor/document/snapshot_owner.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

constexpr int kCopyBufferHeader = 4;  // W and H

std::string SizeText(int max_x, int max_y) {
  return std::to_string(max_x + 1) + " x " + std::to_string(max_y + 1) + " hexes";
}

int16_t ReadInt16(const std::string& bytes, size_t offset) {
  int16_t value;
  std::memcpy(&value, bytes.data() + offset, 2);
  return value;
}

void AppendInt16(std::string& bytes, int value) {
  const auto word = static_cast<uint16_t>(value);
  bytes += static_cast<char>(word & 0xFF);
  bytes += static_cast<char>(word >> 8);
}

}  // namespace

std::string AutosavePath() { return GamePath("\\autosave.map"); }

std::string CopyBufferPath() { return GamePath("\\copybuff.dat"); }

bool IsUndoSnapshotFile(const std::string& path) {
  if (SameFile(path, AutosavePath())) return true;
  // Before the first snapshot there is no file to compare: the snapshot's name is found in any letter
  // case, so a file of that name in the program folder is the one F5 will write.
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return false;
  return LCase(path.substr(slash + 1)) == "autosave.map" && SameFile(path.substr(0, slash), ProgramFolder());
}

std::string SnapshotFileRefusal(const std::string& path) {
  if (!IsUndoSnapshotFile(path)) return "";
  return path + " is the file of the undo snapshot, which F5 writes over: a map saved there would be lost, " +
         "and a snapshot cannot be opened as a map. The map was not saved; save it under another name.";
}

std::string WriteUndoSnapshot() {
  // Never torn, but not waited onto the disk: the snapshot is taken in the middle of editing, often,
  // and the map's own save is what must survive a power failure. The note follows the snapshot: a note
  // that could not be written is one of other bytes, and speaks for no map.
  const std::string path = AutosavePath();
  ReplaceFileAtomically(path, MapFileBytes(false));
  try {
    NoteSnapshotOwner(path);
  } catch (const DataFileError& error) {
    return error.what();
  }
  return "";
}

void RestoreUndoSnapshot() {
  const std::string path = AutosavePath();
  MapSetContents snapshot = ReadSnapshotFile(path);
  // Grids read for another size would come out shifted, and the objective count from a wrong place.
  if (snapshot.max_x != ed_map_max_x || snapshot.max_y != ed_map_max_y)
    throw DataFileError(path, "the snapshot is of a map of " + SizeText(snapshot.max_x, snapshot.max_y) +
                                  " and the open map has " + SizeText(ed_map_max_x, ed_map_max_y));
  // A map of the same size is still another map: its grids would take the snapshot's without a word,
  // and its next save would write them over its own file.
  if (const std::string fault = SnapshotOwnerFault(path); !fault.empty()) throw DataFileError(path, fault);
  ed_terrain_map = std::move(snapshot.terrain);
  ed_tile_map = std::move(snapshot.tiles);
  ed_control_map = std::move(snapshot.control);
  ed_deployment_nation = std::move(snapshot.deployment);
  ed_land_mass = std::move(snapshot.land_mass);
  ed_objective_count = snapshot.objective_count;
  ed_objectives = std::move(snapshot.objectives);
}

bool CopyRectangleOnMap() { return CopyRectangleSet() && copy_left <= ed_map_max_x && copy_top <= ed_map_max_y; }

TileBlock CopyRectangleBlock() {
  // A rectangle chosen on a larger map that was open before is cut at this map's edge.
  const int right = std::min<int>(copy_right, ed_map_max_x), bottom = std::min<int>(copy_bottom, ed_map_max_y);
  TileBlock block;
  block.tiles.Redim(right - copy_left, bottom - copy_top);
  for (int i = 0; i <= block.MaxColumn(); ++i)
    for (int j = 0; j <= block.MaxRow(); ++j) block.tiles(i, j) = ed_tile_map(copy_left + i, copy_top + j);
  return block;
}

std::string CopyBufferBytes(const TileBlock& block) {
  std::string bytes;
  AppendInt16(bytes, block.MaxColumn());
  AppendInt16(bytes, block.MaxRow());
  bytes.append(reinterpret_cast<const char*>(block.tiles.data()), block.tiles.size() * sizeof(int16_t));
  return bytes;
}

TileBlock ReadCopyBuffer(const std::string& path) {
  if (!FileExists(path)) throw DataFileError(path + " not found.");
  // The length is checked against the largest block before the file is read, and the block's size
  // against the length before a block is made for it.
  const int64_t length = FileLength(path);
  constexpr int64_t kLargestBlock = 2LL * (kLargestMapIndex + 1) * (kLargestMapIndex + 1);
  if (length < kCopyBufferHeader || length > kCopyBufferHeader + kLargestBlock)
    throw DataFileError(path, "the file is " + std::to_string(length) + " bytes long, which no block of a map is");
  const std::string bytes = ReadWholeFile(path);
  const int max_column = ReadInt16(bytes, 0), max_row = ReadInt16(bytes, 2);
  if (const std::string fault = MapSizeFault(max_column, max_row); !fault.empty())
    throw DataFileError(path, "a block of highest column " + std::to_string(max_column) + " and row " +
                                  std::to_string(max_row) + " is no block of a map: " + fault);
  const int64_t expected =
      kCopyBufferHeader + 2 * static_cast<int64_t>(max_column + 1) * static_cast<int64_t>(max_row + 1);
  if (static_cast<int64_t>(bytes.size()) != expected)
    throw DataFileError(path, "a block of " + SizeText(max_column, max_row) + " takes " + std::to_string(expected) +
                                  " bytes and the file is " + std::to_string(bytes.size()) + " bytes long");
  TileBlock block;
  block.tiles.Redim(max_column, max_row);
  // Tiles off the sheet come in as they are, as they do in a map: copied from one made with a larger
  // sheet, they show black and Verify Hex Data repairs them.
  std::memcpy(block.tiles.data(), bytes.data() + kCopyBufferHeader, block.tiles.size() * sizeof(int16_t));
  return block;
}

void PasteTileBlock(const TileBlock& block, int16_t x, int16_t y) {
  for (int i = 0; i <= block.MaxColumn(); ++i)
    for (int j = 0; j <= block.MaxRow(); ++j)
      if (x + i <= ed_map_max_x && y + j <= ed_map_max_y) ed_tile_map(x + i, y + j) = block.tiles(i, j);
}

void CopyRectangleWithinMap(int16_t x, int16_t y) {
  for (int from_x = copy_left; from_x <= copy_right; ++from_x)
    for (int from_y = copy_top; from_y <= copy_bottom; ++from_y) {
      const int to_x = from_x + x - copy_left, to_y = from_y + y - copy_top;
      if (HexOnMap(from_x, from_y) && HexOnMap(to_x, to_y)) ed_tile_map(to_x, to_y) = ed_tile_map(from_x, from_y);
    }
}

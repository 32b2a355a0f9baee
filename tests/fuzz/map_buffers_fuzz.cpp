// The map editor's readers of its two buffers under any bytes: an undo snapshot is read and checked,
// or refused naming itself, and one it lets in fits the map of its size it was taken of; a copy buffer
// is read or refused, and one it lets in pastes onto a small map at its far corner without leaving it.

#include <cstring>
#include <string>

#include "mapeditor/document/map_document.h"
#include "mapeditor/document/map_file_set.h"
#include "mapeditor/document/snapshot_owner.h"
#include "mapeditor/document/undo_buffers.h"
#include "platform/runtime/data_file_error.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/fuzz/map_editor_tables.h"

namespace {

void FuzzSnapshot(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("autosave.map", data, size);
  try {
    MapSetContents snapshot = ReadSnapshotFile(path);
    // The open map takes the snapshot's size, as a map of that size would be open for the undo, and is
    // the map the note beside the snapshot names.
    ed_map_max_x = snapshot.max_x;
    ed_map_max_y = snapshot.max_y;
    DimensionMapGrids();
    NoteSnapshotOwner(path);
    RestoreUndoSnapshot();
    if (ed_tile_map.Upper(1) != ed_map_max_x || ed_objectives.Upper(1) != ed_objective_count)
      StopFuzzing("A snapshot came in that does not fit the map it was read for.");
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
}

void FuzzCopyBuffer(const uint8_t* data, size_t size) {
  const std::string path = WriteInputFile("copybuff.dat", data, size);
  ed_map_max_x = 7;
  ed_map_max_y = 5;
  DimensionMapGrids();
  try {
    PasteTileBlock(ReadCopyBuffer(path), 6, 4);
  } catch (const DataFileError& error) {
    RequireNamesFile(error.what(), path);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ForgetShownMessages();
  UseDemoMapEditorTables();
  if (std::strcmp(DRAVEX_FUZZ_TARGET, "undo_snapshot") == 0) {
    FuzzSnapshot(data, size);
  } else {
    FuzzCopyBuffer(data, size);
  }
  RequireShownMessagesNameTheirFiles();
  return 0;
}

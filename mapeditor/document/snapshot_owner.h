#pragma once
// Which map the undo snapshot was taken of: a note beside it, <program folder>\autosave.id, holds that
// map's number (map_identity), its name, the file it was last opened from or saved to, and the stamp
// of the snapshot's file as written (FileStamp). Undo puts a snapshot only into its own map: the same
// map in this run, or the map opened again from its file in a later one. A snapshot whose note is
// missing, damaged or written for another snapshot file (or for this one before it was written over)
// belongs to no map.

#include <string>

// <program folder>\autosave.id.
std::string SnapshotOwnerPath();
// Notes the open map as the map that the snapshot just written at `snapshot_path` was taken of. A
// failed write throws DataFileError naming the note.
void NoteSnapshotOwner(const std::string& snapshot_path);
// "" when the snapshot at `snapshot_path`, as it stands, was taken of the open map; otherwise why it is
// not the open map's, naming both maps where the note names its own.
std::string SnapshotOwnerFault(const std::string& snapshot_path);
// After the open map has been saved to map_saved_path: a note of this map follows it to that file, and
// a note of another map that names that file names none any more, as the file now holds this map.
// Says nothing when the note cannot be read or written: the save itself is done.
void NoteMapSaved();

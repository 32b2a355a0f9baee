#include "mapeditor/document/snapshot_owner.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "mapeditor/document/map_document.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {

// What the note says, line by line.
struct SnapshotNote {
  uint64_t identity = 0;  // map_identity of the map the snapshot was taken of
  uint64_t check = 0;     // FileStamp of the snapshot file the note was written for
  std::string name;       // that map's name (map_file_name) when the snapshot was taken
  std::string file;       // the file that holds that map; "" when none does
};

std::string NoteBytes(const SnapshotNote& note) {
  return std::to_string(note.identity) + "\r\n" + std::to_string(note.check) + "\r\n" + note.name + "\r\n" +
         note.file + "\r\n";
}

bool ParseNumber(const std::string& text, uint64_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && !text.empty();
}

// The note as read, or nothing when it is damaged (the caller has found it there).
std::optional<SnapshotNote> ParseNote(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  SnapshotNote note;
  if (lines.size() != 4 || start != bytes.size() || !ParseNumber(lines[0], note.identity) ||
      !ParseNumber(lines[1], note.check))
    return std::nullopt;
  note.name = lines[2];
  note.file = lines[3];
  return note;
}

// The note, or nothing with the reason it cannot speak for any snapshot.
std::optional<SnapshotNote> ReadNote(std::string& fault) {
  const std::string path = SnapshotOwnerPath();
  if (!FileExists(path)) {
    fault = "no note says which map the snapshot was taken of (" + path + " is missing)";
    return std::nullopt;
  }
  // A note is a few lines; a file of any size is no note to read whole.
  constexpr int64_t kLongestNote = 64 * 1024;
  std::optional<SnapshotNote> note;
  try {
    if (FileLength(path) <= kLongestNote) note = ParseNote(ReadWholeFile(path));
  } catch (const DataFileError&) {
  }
  if (!note) fault = "the note of which map the snapshot was taken of, " + path + ", is damaged";
  return note;
}

// A map as the messages name it: the file that holds it, or its name where no file does.
std::string MapDescription(const std::string& name, const std::string& file) {
  return file.empty() ? name + " (a map kept in no file)" : file;
}

bool SameMapFile(const std::string& a, const std::string& b) { return !a.empty() && (a == b || SameFile(a, b)); }

}  // namespace

std::string SnapshotOwnerPath() { return GamePath("\\autosave.id"); }

void NoteSnapshotOwner(const std::string& snapshot_path) {
  // The file's stamp, not a check of its bytes: read whole, a large map's snapshot took four times as
  // long to check as to write, and a snapshot written over in any way is a new stamp all the same. The
  // note is rewritten where it lies rather than replaced: a new file and a freed one at every snapshot
  // cost the file system as much as the snapshot itself, and a note torn or left stale by a crash only
  // leaves the snapshot to no map.
  RewriteFileInPlace(SnapshotOwnerPath(),
                     NoteBytes({map_identity, FileStamp(snapshot_path), map_file_name, map_saved_path}));
}

std::string SnapshotOwnerFault(const std::string& snapshot_path) {
  std::string fault;
  const std::optional<SnapshotNote> note = ReadNote(fault);
  if (!note) return fault;
  if (note->check != FileStamp(snapshot_path))
    return "the note of which map the snapshot was taken of, " + SnapshotOwnerPath() +
           ", was written for another snapshot";
  // The same map in this run; or, in any run, the map opened again from the file that holds it.
  if (note->identity == map_identity || SameMapFile(note->file, map_saved_path)) return "";
  return "the snapshot is of " + MapDescription(note->name, note->file) + " and the open map is " +
         MapDescription(map_file_name, map_saved_path);
}

void NoteMapSaved() {
  std::string fault;
  std::optional<SnapshotNote> note = ReadNote(fault);
  if (!note) return;
  if (note->identity == map_identity) {
    note->name = map_file_name;
    note->file = map_saved_path;
  } else if (SameMapFile(note->file, map_saved_path)) {
    note->file.clear();
  } else {
    return;
  }
  try {
    ReplaceFileAtomically(SnapshotOwnerPath(), NoteBytes(*note));
  } catch (const DataFileError&) {
  }
}

#pragma once
// The learnt pattern files under \mapedit\ (roadpatterns\, bridgepatterns\, riverpatterns\ and
// tilep<NN>\, one file per side mask): text records "key,tile" CR LF, then the end marker -1 CR LF.
// They are read item by item (commas and line ends between items, blanks and double quotes dropped),
// so a quoted end marker ends a file as well and a file without one is read to its end.
//
// Outside a batch every read opens the file and every change is saved at once; inside a batch
// (LearntPatternBatch) each file is read once, kept in memory and saved once when the batch ends, so a
// whole-map pass opens a few dozen files instead of one to three per hex. Every save goes to a
// temporary file beside the pattern file and is renamed over it, so an interrupted save loses nothing.

#include <cstddef>
#include <string>
#include <vector>

// One record of a pattern file: the neighbour key and the tile it learnt.
struct PatternRecord {
  std::string key;        // the neighbours' tile numbers, side by side, joined by "-"
  std::string tile_item;  // the tile item exactly as read (copied unchanged when the file is rewritten)
  int tile;               // the number at the start of the tile item
};

// A pattern file's records in file order.
using PatternRecords = std::vector<PatternRecord>;

// The record of a learnt tile, as the writers add it.
PatternRecord NewPatternRecord(const std::string& key, int tile);
// The records of a pattern file's text, up to its end marker or its end.
PatternRecords ParsePatternRecords(const std::string& text);
// The text of a pattern file: every record, then the end marker.
std::string PatternFileText(const PatternRecords& records);

// The pattern files below are read and changed within a batch (LearntPatternBatch); the writers and
// lookups open one of their own, so outside a whole-map pass each call reads and saves its file.
// The records of the pattern file at `path`, or null when it does not exist; valid until the batch
// ends.
const PatternRecords* FindPatternFile(const std::string& path);
// Where the records of `key` stand in the pattern file at `path` (FindPatternFile's), in file order;
// none for a file that does not exist. The places are found once per file and batch, so a whole-map
// pass finds a hex's records without walking the file; valid until the file is changed or the batch
// ends.
const std::vector<size_t>& PlacesOfKey(const std::string& path, const std::string& key);
// The records of the pattern file at `path` (none for a file that does not exist, which is then
// made), to be changed in place; the file is saved when the batch ends. A save that fails keeps the
// old file whole and says which file could not be written.
PatternRecords& ChangePatternFile(const std::string& path);
// Learns `key` with `tile` in the pattern file at `path` (made when it does not exist), as the road
// writer does: every record of the key and every record whose tile `keep` refuses goes, and the new
// record ends the file. Only the first learn in a file per batch walks the file; the later ones find
// the key's records by the file's key index, which they keep up to date. `keep` must not change
// within the batch. Saved when the batch ends.
void ReplaceRecordsOfKey(const std::string& path, const std::string& key, int tile, bool (*keep)(int tile));

// While one of these lives, pattern files are read once and written back when the last one ends.
class LearntPatternBatch {
 public:
  LearntPatternBatch();
  // Saves every pattern file changed during the batch (when this is the outermost batch).
  ~LearntPatternBatch();
  LearntPatternBatch(const LearntPatternBatch&) = delete;
  LearntPatternBatch& operator=(const LearntPatternBatch&) = delete;
};

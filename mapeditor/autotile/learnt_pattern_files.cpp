#include "mapeditor/autotile/learnt_pattern_files.h"

#include <cctype>
#include <climits>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/text.h"

namespace {

// What a batch holds: each file read (nothing for one that does not exist) and the files it changed.
struct BatchState {
  int depth = 0;
  std::map<std::string, std::optional<PatternRecords>> files;
  std::map<std::string, bool> changed;  // sorted, so the files are saved in a fixed order
  std::map<std::string, std::string> read_text;  // what each existing file held when it was read
  // A file's key index, made when the file is looked up or learnt by key and dropped when anything
  // else changes it.
  struct KeyIndex {
    std::unordered_map<std::string, std::vector<size_t>> places;  // where each key's records stand
    bool learning = false;  // the road writer learns into the file (ReplaceRecordsOfKey)
    size_t dropped = 0;     // records it dropped that still stand, so that none behind them moves
  };
  std::map<std::string, KeyIndex> key_places;
  int learning = 0;  // how many files are being learnt by key
};

// The tile of a record dropped while the road writer learns into its file, until it is taken out
// before anything else reads the file; no record read or learnt has it.
constexpr int kDroppedTile = INT_MIN;

BatchState& Batch() {
  static BatchState state;
  return state;
}

// An item without its surrounding blanks and double quotes.
std::string Trimmed(const std::string& item) {
  size_t first = 0, last = item.size();
  while (first < last && (std::isspace(static_cast<unsigned char>(item[first])) || item[first] == '"')) ++first;
  while (last > first && (std::isspace(static_cast<unsigned char>(item[last - 1])) || item[last - 1] == '"')) --last;
  return item.substr(first, last - first);
}

// The whole number at the start of an item (0 when none), kept within the int range.
int LeadingNumber(const std::string& item) {
  size_t at = 0;
  const bool negative = at < item.size() && item[at] == '-';
  if (negative || (at < item.size() && item[at] == '+')) ++at;
  long long value = 0;
  for (; at < item.size() && std::isdigit(static_cast<unsigned char>(item[at])); ++at)
    if (value < INT_MAX) value = value * 10 + (item[at] - '0');
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(negative ? -value : value);
}

// Saves a file now; a failure keeps the old file and gives what went wrong, else "".
std::string SaveNow(const std::string& path, const PatternRecords& records) {
  try {
    SaveFileAtomically(path, PatternFileText(records));
  } catch (const DataFileError& error) {
    return error.what();
  }
  return {};
}

// Says that pattern files could not be written: the first fault and how many more files failed.
void ReportFailedSaves(const std::string& first, int more) {
  MsgBox(AsSentence(first + (more > 0 ? " (and " + std::to_string(more) + " more pattern files)" : std::string())) +
             " The learnt patterns kept before are unchanged.",
         vbOKOnly);
}

// The four helpers below run once per file and batch, not once per hex: marked cold, they stay small
// and leave the compiler's room for inlining to the per-hex lookups and writers.

// Where each key's records stand in `records`, in file order.
[[gnu::cold]] std::unordered_map<std::string, std::vector<size_t>> PlacesOfKeys(const PatternRecords& records) {
  std::unordered_map<std::string, std::vector<size_t>> places;
  for (size_t n = 0; n < records.size(); ++n) places[records[n].key].push_back(n);
  return places;
}

// Takes the dropped records out of `records`.
[[gnu::cold]] void RemoveDroppedRecords(PatternRecords& records) {
  std::erase_if(records, [](const PatternRecord& record) { return record.tile == kDroppedTile; });
}

// Ends the learning by key into the file at `path`, if any: its dropped records are taken out, so the
// records behind them move and the file's key index goes.
[[gnu::cold]] void EndLearning(BatchState& batch, const std::string& path) {
  const auto index = batch.key_places.find(path);
  if (index == batch.key_places.end() || !index->second.learning) return;
  RemoveDroppedRecords(*batch.files[path]);
  batch.key_places.erase(index);
  --batch.learning;
}

// The first learn by key in the file at `path` within a batch: one walk drops what `keep` refuses,
// which no later learn adds, and indexes the file.
[[gnu::cold]] void StartLearning(BatchState& batch, const std::string& path, const std::string& key, int tile,
                                 bool (*keep)(int tile)) {
  PatternRecords& records = ChangePatternFile(path);
  for (PatternRecord& record : records)
    if (record.key == key || !keep(record.tile)) record.tile = kDroppedTile;
  RemoveDroppedRecords(records);
  records.push_back(NewPatternRecord(key, tile));
  batch.key_places[path] = BatchState::KeyIndex{PlacesOfKeys(records), true, 0};
  ++batch.learning;
}

}  // namespace

PatternRecord NewPatternRecord(const std::string& key, int tile) { return {key, std::to_string(tile), tile}; }

PatternRecords ParsePatternRecords(const std::string& text) {
  // Items are separated by commas and line ends; blank lines give no item.
  std::vector<std::string> items;
  std::string item;
  bool after_comma = false;
  for (char c : text) {
    if (c == ',' || c == '\n' || c == '\r') {
      const std::string trimmed = Trimmed(item);
      if (!trimmed.empty() || c == ',' || after_comma) items.push_back(trimmed);
      after_comma = c == ',';
      item.clear();
    } else {
      item += c;
    }
  }
  if (!Trimmed(item).empty() || after_comma) items.push_back(Trimmed(item));

  PatternRecords records;
  for (size_t n = 0; n < items.size(); n += 2) {
    if (items[n] == "-1") break;
    if (n + 1 >= items.size()) break;  // a key without its tile at the very end
    records.push_back({items[n], items[n + 1], LeadingNumber(items[n + 1])});
  }
  return records;
}

std::string PatternFileText(const PatternRecords& records) {
  std::string text;
  for (const PatternRecord& record : records) text += record.key + "," + record.tile_item + "\r\n";
  return text + "-1\r\n";
}

const PatternRecords* FindPatternFile(const std::string& path) {
  BatchState& batch = Batch();
  if (batch.learning > 0) EndLearning(batch, path);
  auto kept = batch.files.find(path);
  if (kept == batch.files.end()) {
    std::optional<PatternRecords> records;
    try {
      if (FileExists(path)) {
        std::string text = ReadWholeFile(path);
        records = ParsePatternRecords(text);
        batch.read_text[path] = std::move(text);
      }
    } catch (const DataFileError&) {
      records.reset();  // unreadable: as if it did not exist; a writer replaces it whole
    }
    kept = batch.files.emplace(path, std::move(records)).first;
  }
  return kept->second ? &*kept->second : nullptr;
}

const std::vector<size_t>& PlacesOfKey(const std::string& path, const std::string& key) {
  static const std::vector<size_t> kNone;
  const PatternRecords* records = FindPatternFile(path);
  if (!records) return kNone;
  BatchState& batch = Batch();
  auto index = batch.key_places.find(path);
  if (index == batch.key_places.end()) {
    index = batch.key_places.emplace(path, BatchState::KeyIndex{PlacesOfKeys(*records)}).first;
  }
  const auto places = index->second.places.find(key);
  return places == index->second.places.end() ? kNone : places->second;
}

PatternRecords& ChangePatternFile(const std::string& path) {
  FindPatternFile(path);
  BatchState& batch = Batch();
  batch.key_places.erase(path);  // the caller changes the records from here on
  std::optional<PatternRecords>& records = batch.files[path];
  if (!records) records.emplace();
  batch.changed[path] = true;
  return *records;
}

void ReplaceRecordsOfKey(const std::string& path, const std::string& key, int tile, bool (*keep)(int tile)) {
  BatchState& batch = Batch();
  auto index = batch.key_places.find(path);
  if (index == batch.key_places.end() || !index->second.learning) {
    StartLearning(batch, path, key, tile, keep);
    return;
  }
  PatternRecords& records = *batch.files[path];
  std::vector<size_t>& places = index->second.places[key];
  for (const size_t n : places) records[n].tile = kDroppedTile;
  index->second.dropped += places.size();
  places.assign(1, records.size());
  records.push_back(NewPatternRecord(key, tile));
  // A long pass learning the same keys over and over would pile up dropped records: once they are
  // half of the file they go, and the next learn walks the file once more.
  if (2 * index->second.dropped > records.size()) EndLearning(batch, path);
}

LearntPatternBatch::LearntPatternBatch() { ++Batch().depth; }

LearntPatternBatch::~LearntPatternBatch() {
  BatchState& batch = Batch();
  if (--batch.depth > 0) return;
  std::string first_fault;
  int more_faults = 0;
  for (const auto& [path, changed] : batch.changed) {
    EndLearning(batch, path);
    if (!changed || !batch.files[path]) continue;
    // A file learnt again as it was is not written again.
    const auto read = batch.read_text.find(path);
    if (read != batch.read_text.end() && read->second == PatternFileText(*batch.files[path])) continue;
    const std::string fault = SaveNow(path, *batch.files[path]);
    if (fault.empty()) continue;
    if (first_fault.empty()) {
      first_fault = fault;
    } else {
      ++more_faults;
    }
  }
  batch.files.clear();
  batch.changed.clear();
  batch.read_text.clear();
  batch.key_places.clear();
  if (!first_fault.empty()) ReportFailedSaves(first_fault, more_faults);
}

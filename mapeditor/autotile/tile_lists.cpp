#include "mapeditor/autotile/tile_lists.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "mapeditor/autotile/tile_files.h"
#include "mapeditor/autotile/tile_tables.h"
#include "mapeditor/document/editing_state.h"
#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/map_document.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/random.h"
#include "platform/runtime/text.h"

namespace {

// What has been read of each list, by its name under \mapedit\; nullopt for a list that does not exist.
std::map<std::string, std::optional<std::vector<int16_t>>>& ReadLists() {
  static std::map<std::string, std::optional<std::vector<int16_t>>> lists;
  return lists;
}

std::string RandomListName(int kind) { return Format(kind, "000") + ".rnd"; }

// The random list of each terrain kind 0..255 as found in ReadLists (MissingList() for a missing one,
// null until looked up), kept by kind: a new map draws a random tile for each of its hexes, millions of
// them. Forgotten with the lists.
using KindLists = std::array<const std::vector<int16_t>*, 256>;
KindLists& RandomListsByKind() {
  static KindLists lists{};
  return lists;
}
const std::vector<int16_t>* MissingList() {
  static const std::vector<int16_t> missing;
  return &missing;
}
std::string PatternListName(int kind, const std::string& key) { return "t" + Format(kind, "00") + "\\" + key + ".txt"; }

// How a list treats a line that is not a tile of the sheet.
enum class OffSheetLines {
  kLeaveOutAndReport,  // a random list: the line would place a tile the sheet does not have
  kKeepSilently,       // a terrain pattern list: the line counts in the draw and gives no tile
};

// What a kept line off the sheet holds: beyond every tile, so a choice that draws it gives no tile.
constexpr int16_t kOffSheetLine = INT16_MAX;

// The tile numbers of a list's text, one a line. A line that is not a whole number 0..max_tile is
// left out and reported (the first such line, naming the file), or kept as kOffSheetLine.
std::vector<int16_t> ParseTileList(const std::string& path, const std::string& text, OffSheetLines off_sheet) {
  std::vector<int16_t> tiles;
  int line_number = 0, refused = 0, first_refused = 0;
  std::string first_text;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() && start >= text.size()) break;
    const bool digits = !line.empty() && line.size() <= 5 &&
                        std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; });
    const int tile = digits ? std::stoi(line) : -1;
    if (tile >= 0 && tile <= max_tile) {
      tiles.push_back(static_cast<int16_t>(tile));
    } else if (off_sheet == OffSheetLines::kKeepSilently) {
      tiles.push_back(kOffSheetLine);
    } else if (refused++ == 0) {
      first_refused = line_number;
      first_text = line;
    }
  }
  if (refused > 0) {
    MsgBox(path + ": line " + std::to_string(first_refused) + " holds \"" + first_text +
               "\", not a tile of the tile sheet (0 to " + std::to_string(max_tile) + ")." +
               (refused > 1 ? " " + std::to_string(refused - 1) + " more such lines follow." : std::string()) +
               " They are left out of the list.",
           vbOKOnly);
  }
  return tiles;
}

// The tiles of the list with this name under \mapedit\, read at its first use; null when it is missing.
const std::vector<int16_t>* ListNamed(const std::string& name, OffSheetLines off_sheet) {
  auto& lists = ReadLists();
  auto found = lists.find(name);
  if (found == lists.end()) {
    std::optional<std::vector<int16_t>> tiles;
    const std::string path = MapEditPath(name);
    try {
      if (FileExists(path)) tiles = ParseTileList(path, ReadWholeFile(path), off_sheet);
    } catch (const DataFileError& error) {
      MsgBox(AsSentence(error.what()), vbOKOnly);
    }
    found = lists.emplace(name, std::move(tiles)).first;
  }
  return found->second ? &*found->second : nullptr;
}

// True when terrain kind `neighbour` counts as `kind` in a pattern: the forest kinds (8 forest,
// 10 woods, 12 major river) count as one another; every other kind only as itself.
bool SameTerrainFamily(int kind, int neighbour) {
  const auto wooded = [](int k) { return k == 8 || k == 10 || k == 12; };
  return wooded(kind) ? wooded(neighbour) : neighbour == kind;
}

}  // namespace

std::string RandomListPath(int kind) { return MapEditPath(RandomListName(kind)); }
std::string PatternListPath(int kind, const std::string& key) { return MapEditPath(PatternListName(kind, key)); }

void DeleteTileList(const std::string& path) {
  DeleteFile(path);
  ForgetTileLists();
}

void ForgetTileLists() {
  ReadLists().clear();
  RandomListsByKind().fill(nullptr);
}

void BuildRndTables() {
  std::string flags;
  try {
    BinaryFile file(MapEditPath("randomtile.dat"));  // made empty when missing
    flags = file.GetBytes(1, static_cast<int64_t>(max_tile) + 1);
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()), vbOKOnly);
    flags.assign(static_cast<size_t>(max_tile) + 1, '\0');
  }
  MsgBox("Building Random table files", vbOKOnly);
  for (int kind = 0; kind <= ed_terrain_max; ++kind) {
    std::string list;
    for (int t = 0; t <= max_tile; ++t)
      if (tile_terrain(t) == kind && flags[t] == 1) list += Format(t, "000") + "\r\n";
    try {
      SaveFileAtomically(RandomListPath(kind), list);
    } catch (const DataFileError& error) {
      MsgBox(AsSentence(error.what()), vbOKOnly);
      break;  // the folder cannot be written: one message says it
    }
  }
  ForgetTileLists();
}

void randomtile() {
  if (current_tile < 0 || current_tile > max_tile) return;
  const int kind = tile_terrain(current_tile);
  const auto list_of_kind = [kind] { return ListNamed(RandomListName(kind), OffSheetLines::kLeaveOutAndReport); };
  const std::vector<int16_t>* tiles = nullptr;
  if (kind >= 0 && static_cast<size_t>(kind) < RandomListsByKind().size()) {
    const std::vector<int16_t>*& kept = RandomListsByKind()[static_cast<size_t>(kind)];
    if (!kept) kept = list_of_kind();
    if (!kept) kept = MissingList();
    tiles = kept;
  } else {
    tiles = list_of_kind();
  }
  if (!tiles || tiles->empty()) return;
  // The line is drawn in single precision, as the lists have always been drawn; a draw that rounds
  // up to the end of the list takes its last line rather than one past it.
  const int n = static_cast<int>(tiles->size());
  const int line = static_cast<int>(std::floor(static_cast<float>(n) * static_cast<float>(Rnd())));
  current_tile = (*tiles)[std::clamp(line, 0, n - 1)];
}

void TerrainPattern(int16_t x, int16_t y, int16_t& result) {
  const int kind = TerrainOfTile(current_tile);
  std::string key;
  for (int s = 1; s <= 6; ++s) {
    int16_t nx = x, ny = y;
    StepToNeighbourHex(nx, ny, static_cast<int16_t>(FileSideDirection(s)));
    const bool matches = HexOnMap(nx, ny) && SameTerrainFamily(kind, ed_terrain_map(nx, ny, 0));
    key += matches ? static_cast<char>('0' + s) : '0';
  }
  const std::vector<int16_t>* tiles = TerrainPatternList(kind, key);
  if (!tiles || tiles->empty()) return;
  result = (*tiles)[RandomListLine(static_cast<int>(tiles->size())) - 1];
}

const std::vector<int16_t>* TerrainPatternList(int kind, const std::string& key) {
  // The automatic choice reads these lists hex after hex: a line off the sheet gives no tile where it
  // is drawn, and says nothing.
  return ListNamed(PatternListName(kind, key), OffSheetLines::kKeepSilently);
}

int RandomListLine(int n) {
  // A draw that rounds up to n + 1 in single precision takes the last line rather than one past it.
  const int line = static_cast<int>(Int(static_cast<float>(Rnd()) * static_cast<float>(n) + 1.0f));
  return std::clamp(line, 1, n);
}

void BuildPatternFile(const std::string& list_path, const std::string& key) {
  const int kind = TerrainOfTile(current_tile);
  std::string auto_draw, marks;
  try {
    BinaryFile ptiles(MapEditPath("ptiles.dat"));
    BinaryFile patterns(MapEditPath("patterns.dat"));
    auto_draw = ptiles.GetBytes(1, static_cast<int64_t>(max_tile) + 1);
    marks = patterns.GetBytes(1, (static_cast<int64_t>(max_tile) + 1) * 6);
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()), vbOKOnly);
    return;
  }
  std::string list;
  for (int t = 0; t <= max_tile; ++t) {
    if (tile_terrain(t) != kind || auto_draw[t] != 1) continue;
    TileSides sides{};
    for (int s = 0; s < 6; ++s) sides[s] = static_cast<uint8_t>(marks[t * 6 + s]);
    if (PatternKey(sides) == key) list += Format(t, "000") + "\r\n";
  }
  try {
    if (list.empty()) {
      DeleteFile(list_path);
    } else {
      SaveFileAtomically(list_path, list);
    }
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()), vbOKOnly);
  }
  ForgetTileLists();
}

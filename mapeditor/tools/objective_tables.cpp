/*
 * Builds, stores and reads back a grid of step counts for each objective of the map. A build
 * floods outward from each objective in turn and writes the grids as equal blocks behind a header
 * that records the map size and the objective list. Reading compares that header with the current
 * map before it picks out one block, so tables built for another map size or list are refused.
 * Both directions depend on ed_objectives and the map limits staying unchanged while they run.
 */
#include "mapeditor/tools/objective_tables.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "mapeditor/document/hex_geometry.h"
#include "mapeditor/document/main_window.h"
#include "mapeditor/document/map_document.h"
#include "mapeditor/document/objective_list.h"
#include "mapeditor/tools/view_placement.h"
#include "platform/forms/constants.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/binary_file.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace {

constexpr char kTag[] = "DVAI";
constexpr int16_t kVersion = 1;
// Tag 4 bytes, version 2, the two map limits 2 each and the objective count 4.
constexpr int64_t kFixedHeaderBytes = 14;

int64_t HeaderBytes(int64_t count) { return kFixedHeaderBytes + 4 * count; }
// Two bytes a hex, with column 0 and row 0 included: limits of 9 and 4 give 2 * 10 * 5 = 100
// bytes.
int64_t BlockBytes() { return 2 * static_cast<int64_t>(ed_map_max_x + 1) * (ed_map_max_y + 1); }

void PutInt16(std::string& bytes, int value) {
  const auto stored = static_cast<uint16_t>(static_cast<int16_t>(value));
  bytes += static_cast<char>(stored & 0xFF);
  bytes += static_cast<char>(stored >> 8);
}

int16_t Int16At(const std::string& bytes, size_t at) {
  // Low byte first, as PutInt16 writes. Going through uint8_t keeps a byte above 127 from
  // spreading its sign into the high half.
  return static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

// The header of the tables for the current map and objective list.
std::string Header() {
  std::string bytes(kTag, 4);
  PutInt16(bytes, kVersion);
  PutInt16(bytes, ed_map_max_x);
  PutInt16(bytes, ed_map_max_y);
  const int32_t count = ed_objective_count;
  // The count goes out as two halves, low one first: 70000 is stored as 4464 and 1.
  PutInt16(bytes, count & 0xFFFF);
  PutInt16(bytes, count >> 16);
  for (int n = 1; n <= count; ++n) {
    PutInt16(bytes, ed_objectives(n, 0));
    PutInt16(bytes, ed_objectives(n, 1));
  }
  return bytes;
}

// The name less its ".map" (or whole, when it has no such ending).
std::string WithoutMapEnding(const std::string& name) {
  // Compared in lower case, so "A.MAP" loses its ending too.
  return LCase(LastCharacters(name, 4)) == ".map" ? WithoutLastCharacters(name, 4) : name;
}

}  // namespace

std::string ObjectiveTablesPath() {
  if (!map_path.empty()) return WithoutMapEnding(map_path) + ".ai";
  const std::string name = map_file_name.empty() ? "newmap" : WithoutMapEnding(map_file_name);
  return GamePath("\\" + name + ".ai");
}

void NameUnnamedMap() {
  if (!map_file_name.empty()) return;
  const size_t slash = map_path.find_last_of("/\\");
  // A path without a slash is already the bare name, so it is taken from position 0.
  map_file_name = map_path.empty() ? "newmap.map" : map_path.substr(slash == std::string::npos ? 0 : slash + 1);
  Form1->SetCaption("Main: editing " + map_file_name);
}

namespace {

// A hex waiting in the flood, its column kept beside its row so that no step divides to find it.
struct QueuedHex {
  int x, y;
};

// ComputeObjectiveSteps with the flood's queue lent by the caller, so that many floods share one.
void FloodObjectiveSteps(int ox, int oy, std::vector<int32_t>& steps, std::vector<QueuedHex>& queue) {
  const int columns = ed_map_max_x + 1, rows = ed_map_max_y + 1;
  // -1 marks a hex not reached and doubles as the "not yet visited" test of the flood.
  steps.assign(static_cast<size_t>(columns) * rows, -1);
  if (!HexOnMap(ox, oy)) return;
  steps[static_cast<size_t>(ox) * rows + oy] = 0;
  // Column 0 and row 0 take no steps and give none.
  if (ox < 1 || oy < 1) return;
  // Layer 0 of the terrain and the land masses, straight from their storage (x fastest).
  const uint8_t* terrain = ed_terrain_map.data();
  const int16_t* masses = ed_land_mass.data();
  const int16_t mass = ed_land_mass(ox, oy);
  // Each hex is queued once at most, so the queue never outgrows the map.
  queue.resize(steps.size());
  // The queue is worked in the order it was filled, so hexes come out by rising distance and the
  // first step count a hex receives is its smallest.
  size_t queued = 0;
  queue[queued++] = {ox, oy};
  for (size_t next = 0; next < queued; ++next) {
    const QueuedHex hex = queue[next];
    const int32_t onward = steps[static_cast<size_t>(hex.x) * rows + hex.y] + 1;
    // The neighbours' offsets depend on whether the column is even or odd.
    for (const NeighbourStep& step : kNeighbourSteps[hex.x % 2 == 0 ? 0 : 1]) {
      const int nx = hex.x + step.dx, ny = hex.y + step.dy;
      if (nx < 1 || nx >= columns || ny < 1 || ny >= rows) continue;
      const size_t neighbour = static_cast<size_t>(nx) * rows + ny;
      // The steps run row by row within a column, the map layers column by column within a row.
      // With 10 columns and 5 rows, hex (3, 2) is 3 * 5 + 2 = 17 in the steps and 2 * 10 + 3 = 23
      // in the layers.
      const size_t stored = static_cast<size_t>(ny) * columns + nx;
      // Passes over hexes already reached, those with terrain 0 and those of another land mass
      // than the objective's.
      if (steps[neighbour] >= 0 || terrain[stored] == 0 || masses[stored] != mass) continue;
      steps[neighbour] = onward;
      queue[queued++] = {nx, ny};
    }
  }
}

}  // namespace

void ComputeObjectiveSteps(int ox, int oy, std::vector<int32_t>& steps) {
  std::vector<QueuedHex> queue;
  FloodObjectiveSteps(ox, oy, steps, queue);
}

void WriteObjectiveTables(const std::string& path, const std::function<void(int n, int ox, int oy)>& objective_next) {
  const int rows = ed_map_max_y + 1;
  AtomicSave save(path);
  {
    // The inner block ends the file's life before Commit, and an exception on the way skips
    // Commit.
    BinaryFile file(save.TemporaryPath());
    const std::string header = Header();
    file.PutBytes(1, header);
    // File positions count from 1, so the first block starts one past the header's length.
    int64_t position = 1 + static_cast<int64_t>(header.size());
    std::vector<int32_t> steps;
    std::vector<QueuedHex> queue;
    // One block as it is stored: a table of 16-bit values in the block's order, written raw.
    VbTable<int16_t> block(static_cast<int>(BlockBytes() / 2) - 1);
    const int count = ed_objective_count;
    for (int n = 1; n <= count; ++n) {
      const int ox = ed_objectives(n, 0), oy = ed_objectives(n, 1);
      if (objective_next) objective_next(n, ox, oy);
      FloodObjectiveSteps(ox, oy, steps, queue);
      int16_t* values = block.data();
      for (size_t i = 0; i < steps.size(); ++i)
        values[i] = static_cast<int16_t>(std::clamp<int32_t>(steps[i], INT16_MIN, INT16_MAX));
      file.PutTable(position, block);
      position += BlockBytes();
      if (n == count) {
        // The last objective's grid is also kept in memory, each value one higher: unreached hexes
        // become 0 and the objective itself 1. With no objectives the grid is left alone.
        ed_objective_path.Redim(ed_map_max_x, ed_map_max_y);
        for (int x = 0; x <= ed_map_max_x; ++x)
          for (int y = 0; y < rows; ++y)
            ed_objective_path(x, y) = ClampToInt16(steps[static_cast<size_t>(x) * rows + y] + 1);
      }
    }
  }
  save.Commit();
}

void ReadObjectiveSteps(const std::string& path, int16_t x, int16_t y, VbTable<int16_t>& grid) {
  BinaryFile file(path);
  const int64_t length = file.Length();
  const std::string fixed = file.GetBytes(1, std::min<int64_t>(length, kFixedHeaderBytes));
  // The size is tested first, because Int16At reads its two bytes without checking that they
  // exist.
  if (fixed.size() < kFixedHeaderBytes || fixed.compare(0, 4, kTag) != 0 || Int16At(fixed, 4) != kVersion)
    throw DataFileError(path, "is not a file of objective tables");
  const int16_t built_x = Int16At(fixed, 6), built_y = Int16At(fixed, 8);
  // The low half must be widened without its sign, or a low half of 32768 or more would overwrite
  // the high half with ones.
  const int32_t count = static_cast<uint16_t>(Int16At(fixed, 10)) | static_cast<int32_t>(Int16At(fixed, 12)) << 16;
  if (built_x != ed_map_max_x || built_y != ed_map_max_y)
    throw DataFileError(path, "was built for a map of " + std::to_string(built_x + 1) + " x " +
                                  std::to_string(built_y + 1) + " hexes, and this map has " +
                                  std::to_string(ed_map_max_x + 1) + " x " + std::to_string(ed_map_max_y + 1));
  // The length is tested before the list is read, so the comparison below has all 4 * count bytes.
  bool same_list = count == ed_objective_count && length >= HeaderBytes(count);
  if (same_list) {
    const std::string list = file.GetBytes(kFixedHeaderBytes + 1, 4 * static_cast<int64_t>(count));
    for (int n = 1; n <= count && same_list; ++n)
      same_list = Int16At(list, 4 * (n - 1)) == ed_objectives(n, 0) && Int16At(list, 4 * (n - 1) + 2) == ed_objectives(n, 1);
  }
  if (!same_list) throw DataFileError(path, "was built for other objectives than this map's");
  const int64_t needed = HeaderBytes(count) + count * BlockBytes();
  if (length < needed)
    throw DataFileError(path, "holds " + std::to_string(length) + " bytes, fewer than the " + std::to_string(needed) +
                                  " of its tables");

  // The grid is touched only after every header and length check has passed, so a refused file
  // leaves the caller's grid as it was.
  grid.Redim(ed_map_max_x, ed_map_max_y);
  int n = 1;
  while (n <= count && (ed_objectives(n, 0) != x || ed_objectives(n, 1) != y)) ++n;
  // A hex that is no objective is not an error: the grid stays as Redim made it.
  if (n > count) return;
  // Block n follows n - 1 whole blocks. With 2 objectives and 100-byte blocks, the second starts
  // at 22 + 100 + 1 = 123.
  const std::string block = file.GetBytes(HeaderBytes(count) + (n - 1) * BlockBytes() + 1, BlockBytes());
  size_t at = 0;
  for (int column = 0; column <= ed_map_max_x; ++column)
    for (int row = 0; row <= ed_map_max_y; ++row, at += 2) grid(column, row) = Int16At(block, at);
}

void BuildObjectiveAITables() {
  MapEditorWindow& window = *Form1;
  NameUnnamedMap();
  // Must precede the writing, which takes its header and its floods from the objective list.
  BuildObjectiveList();
  const std::string path = ObjectiveTablesPath();
  try {
    // Runs before each objective's flood, so the view and the label show the one being worked on.
    WriteObjectiveTables(path, [&window](int n, int ox, int oy) {
      PlaceViewAt(ox, oy);  // the objective at the view's corner, as far as the bars go
      window.Label3->SetCaption("Processing Objective # " + std::to_string(n));
      window.Label3->Refresh();
    });
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()) + std::string(" The objective tables were not written."), vbOKOnly + vbExclamation);
    return;
  }
  window.Label3->SetCaption("Objective tables written");
}

void LoadObjectivePath(int16_t x, int16_t y) {
  const std::string path = ObjectiveTablesPath();
  // Tested apart from the reading, so that tables never built get their own message rather than a
  // file error.
  if (!FileExists(path)) {
    MsgBox("Create objective file then try again", vbOKOnly);
    return;
  }
  try {
    ReadObjectiveSteps(path, x, y, ed_objective_path);
  } catch (const DataFileError& error) {
    MsgBox(AsSentence(error.what()) + " Build the AI tables again.", vbOKOnly + vbExclamation);
  }
}

#include "game/data/tile_types.h"

#include "game/data/game_state.h"
#include "game/data/reference_reader.h"
#include "game/data/tables.h"
#include "platform/forms/message_box.h"
#include "platform/runtime/data_file_error.h"
#include "platform/runtime/file_system.h"
#include "platform/runtime/paths.h"

namespace {
constexpr int kAirfield = 6;
}  // namespace

VbTable<uint8_t> ReadHexDataFile(const std::string& path) {
  ReferenceReader file(path);
  const int count = file.Number("the number of tiles", 0, 32767);
  VbTable<uint8_t> kinds(count - 1);
  for (int t = 0; t < count; ++t) kinds(t) = file.Byte("a terrain kind");
  return kinds;
}

VbTable<uint8_t> ReadTileTypeFile(const std::string& path) {
  VbTable<uint8_t> kinds;
  if (!FileExists(path)) return kinds;
  const std::string bytes = ReadWholeFile(path);
  if (bytes.empty()) return kinds;
  kinds.Redim(static_cast<int>(bytes.size()) - 1);
  for (size_t t = 0; t < bytes.size(); ++t) kinds(static_cast<int>(t)) = static_cast<uint8_t>(bytes[t]);
  return kinds;
}

void FindHexDataIndex() {
  VbTable<uint8_t> kinds;
  try {
    kinds = ReadHexDataFile(GamePath("\\data\\hexdata.txt"));
  } catch (const DataFileError& error) {
    MsgBox(error.what());
    return;  // no tile is known to have the kind: the answer stays as it was
  }
  for (int t = 0; t <= kinds.Upper(); ++t)
    if (kinds(t) == dialog_answer) {
      dialog_answer = static_cast<int16_t>(t);
      return;
    }
}

void FixHexTerrainTypes() {
  const VbTable<uint8_t> tile_kind = ReadTileTypeFile(GamePath("\\mapedit\\tiletype.dat"));
  int airfield_tile = -1;
  for (int t = 0; t <= tile_kind.Upper() && airfield_tile < 0; ++t)
    if (tile_kind(t) == kAirfield) airfield_tile = t;
  if (airfield_tile < 0) return;  // no tile has the airfield kind: every hex keeps its tile
  for (int x = 0; x <= map_max_x; ++x)
    for (int y = 0; y <= map_max_y; ++y) {
      if (terrain_map(x, y, 0) != kAirfield) continue;
      // A tile number the table does not reach has no known kind, so it is not an airfield tile.
      const int tile = tile_map(x, y);
      const bool airfield_already = tile >= 0 && tile <= tile_kind.Upper() && tile_kind(tile) == kAirfield;
      if (!airfield_already) tile_map(x, y) = static_cast<int16_t>(airfield_tile);
    }
}
